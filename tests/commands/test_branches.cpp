/*
 * Tests the rename and delete commands of the main window's branch tree, driven through its
 * context menu. Each test first queues answers with dialogs_.repondreSaisie, repondreOui or
 * repondreNon, then runs commande on a node found by its text. It then compares the Arbre rows
 * read by arbre(), the shown nodes, the selected node with Bolvane::NoeudSel, and the listed
 * products. A mother branch is a row with an empty Enfant, and each sub-branch is a row that names
 * its mother as Parent.
 */
#include "FixtureArbre.h"

using Genre = platform::ScriptedDialogs::Genre;

namespace {

// The confirmation shown before rows change; its text is compared exactly.
const QString avertissement = QStringLiteral(
    "Attention, action irréversible,\nvous risquez de perdre des informations !\n\nContinuer ?");

// Menu captions carry the branch name in double quotes, so the entry for a node is built from the
// node's text.
QString renommer(const QString& n) {
    return QStringLiteral("Renommer \"") + n + QLatin1Char('"');
}
QString supprimer(const QString& n) {
    return QStringLiteral("Supprimer \"") + n + QLatin1Char('"');
}

} // namespace

class BranchesTest : public FixtureArbre {
protected:
    // A mother branch with three sub-branches, after the standard tree.
    void ajouterUrgences() {
        // The row with an empty child makes Urgences a mother branch, and the three other rows
        // hang under it. The rows go into the base directly, so the tree is rebuilt to show them.
        Kit::ajouterBranche(base_, QStringLiteral("Urgences"), QString(""));
        for (const char* enfant : {"Un", "Deux", "Trois"})
            Kit::ajouterBranche(base_, QStringLiteral("Urgences"), QString::fromUtf8(enfant));
        frm_->reconstruireArbre();
    }
};

TEST_F(BranchesTest, LesBranchesProtegeesSontRefuseesSansRienDemander) {
    ouvrir();
    // Adds a sub-branch named "Matériel divers" under "Par discipline", for the final check of
    // this test.
    Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QStringLiteral("Matériel divers"));
    frm_->reconstruireArbre();
    const QStringList avant = arbre();
    const QString renommage = QStringLiteral("Cette branche ne peut pas être renommée!");
    const QString suppression = QStringLiteral("Impossible de supprimer cette branche !");
    const struct {
        const char* noeud;
        QString (*entree)(const QString&);
        QString refus;
    } cas[] = {
        {"Toute la bolvane", renommer, renommage},
        {"Toute la bolvane", supprimer, suppression},
        {"Matériel divers", renommer, renommage},
        {"Matériel divers", supprimer, suppression},
    };
    // Each refusal is a single Information message: no name is asked for and no confirmation is
    // shown.
    for (const auto& c : cas) {
        const QString n = QString::fromUtf8(c.noeud);
        dialogs_.affiches.clear();
        commande(n, c.entree(n));
        ASSERT_EQ(dialogs_.affiches.size(), 1) << c.noeud;
        EXPECT_EQ(dialogs_.affiches.at(0).genre, Genre::Information);
        EXPECT_EQ(dialogs_.affiches.at(0).texte, c.refus);
    }
    // A sub-branch of that name is refused as well, since the test is on the text alone.
    QTreeWidgetItem* homonyme = noeud(QStringLiteral("Par discipline"))->child(0);
    for (int i = 0; homonyme->text(0) != QStringLiteral("Matériel divers"); ++i)
        homonyme = noeud(QStringLiteral("Par discipline"))->child(i);
    frm_->TV->setCurrentItem(homonyme);
    dialogs_.affiches.clear();
    frm_->mnuSupB->trigger();
    EXPECT_EQ(dialogs_.textes(), QStringList{suppression});
    EXPECT_EQ(arbre(), avant);
}

TEST_F(BranchesTest, RenommerUneBrancheMereEmporteSesSousBranches) {
    Kit::ajouter(base_, {.nom = "COEUR", .categorie = "*Cardiologie*"});
    FrmBolvane& frm = ouvrir();
    const QStringList disciplines = enfants(QStringLiteral("Par discipline"));
    // Answers are queued in the order the command asks for them: the new name first, then Yes to
    // the warning.
    dialogs_.repondreSaisie(QStringLiteral("Spécialités d'urgence"));
    dialogs_.repondreOui();
    commande(QStringLiteral("Par discipline"), renommer(QStringLiteral("Par discipline")));
    ASSERT_EQ(dialogs_.affiches.size(), 2);
    const auto& saisie = dialogs_.affiches.at(0);
    EXPECT_EQ(saisie.genre, Genre::Saisie);
    EXPECT_EQ(saisie.texte, QStringLiteral("Renommer Par discipline ?"));
    EXPECT_EQ(saisie.defaut, QStringLiteral("Par discipline"));
    EXPECT_EQ(saisie.titre, QStringLiteral("Renommer"));
    const auto& question = dialogs_.affiches.at(1);
    EXPECT_EQ(question.genre, Genre::Question);
    EXPECT_EQ(question.icone, platform::Icone::Information);
    EXPECT_EQ(question.texte, avertissement);

    const QStringList lignes = arbre();
    // Eleven rows now carry the new name as Parent and none keeps the old name, so the mother row
    // and all its sub-branches were renamed together.
    EXPECT_EQ(lignes.filter(QStringLiteral("Spécialités d'urgence|")).size(), 11);
    EXPECT_TRUE(lignes.filter(QStringLiteral("Par discipline")).isEmpty());
    EXPECT_EQ(enfants(QStringLiteral("Spécialités d'urgence")), disciplines);
    // The renamed mother stays selected at position 3. COEUR, filed under one of its sub-branches,
    // is still listed for it.
    EXPECT_EQ(Bolvane::NoeudSel, 3);
    EXPECT_EQ(frm.TV->currentItem()->text(0), QStringLiteral("Spécialités d'urgence"));
    EXPECT_EQ(produits(), QStringList{"COEUR"});
}

TEST_F(BranchesTest, RenommerUneSousBrancheNeChangeQueSaLigne) {
    Kit::ajouter(base_, {.nom = "COEUR", .categorie = "*Cardiologie*"});
    FrmBolvane& frm = ouvrir();
    const QStringList avant = arbre();
    dialogs_.repondreSaisie(QStringLiteral("Cardio 'adulte'"));
    dialogs_.repondreOui();
    commande(QStringLiteral("Cardiologie"), renommer(QStringLiteral("Cardiologie")));
    QStringList attendu = avant;
    attendu.replace(avant.indexOf(QStringLiteral("Par discipline|Cardiologie")),
                    QStringLiteral("Par discipline|Cardio 'adulte'"));
    EXPECT_EQ(arbre(), attendu);
    EXPECT_EQ(frm.TV->currentItem()->text(0), QStringLiteral("Cardio 'adulte'"));
    EXPECT_EQ(produits(), QStringList()) << "the medicine still holds the former name";
}

TEST_F(BranchesTest, UnNomVideOuUnRefusNeChangentRien) {
    FrmBolvane& frm = ouvrir();
    const QStringList avant = arbre();
    // The row goes into the base without a rebuild, so it shows in the tree only once a command
    // rebuilds the tree.
    Kit::ajouterBranche(base_, QStringLiteral("Venue d'ailleurs"), QString(""));
    // An empty, blank or cancelled name ends the command at once: no warning, no rebuild.
    for (const char* nom : {"", "   "}) {
        dialogs_.affiches.clear();
        dialogs_.repondreSaisie(QString::fromUtf8(nom));
        commande(QStringLiteral("Algologie"), renommer(QStringLiteral("Algologie")));
        // Only the name input is shown. The node staying absent shows that no rebuild took place.
        EXPECT_EQ(dialogs_.affiches.size(), 1) << nom;
        EXPECT_FALSE(noeuds().contains(QStringLiteral("Venue d'ailleurs"))) << nom;
    }
    // A No changes nothing, but the tree is rebuilt and the node listed again.
    dialogs_.repondreSaisie(QStringLiteral("Autre"));
    dialogs_.repondreNon();
    commande(QStringLiteral("Algologie"), renommer(QStringLiteral("Algologie")));
    dialogs_.repondreNon();
    commande(QStringLiteral("Par discipline"), supprimer(QStringLiteral("Par discipline")));
    // Both queued No answers were used, so both the rename and the delete did ask before doing
    // nothing.
    EXPECT_EQ(dialogs_.reponsesRestantes(), 0u);
    // The rows are unchanged apart from the one added directly, which the rebuild now shows. The
    // refused delete leaves its node selected.
    EXPECT_EQ(arbre(), avant + QStringList{"Venue d'ailleurs|"});
    EXPECT_TRUE(noeuds().contains(QStringLiteral("Venue d'ailleurs")));
    EXPECT_EQ(frm.TV->currentItem()->text(0), QStringLiteral("Par discipline"));
}

TEST_F(BranchesTest, SupprimerUneMereEnleveSesLignesEtReselectionneLaPosition) {
    Kit::ajouter(base_, {.nom = "DOULEUR", .categorie = "*Algologie*"});
    FrmBolvane& frm = ouvrir();
    ajouterUrgences();
    const QStringList avant = arbre();
    dialogs_.repondreOui();
    commande(QStringLiteral("Urgences"), supprimer(QStringLiteral("Urgences")));
    EXPECT_EQ(dialogs_.textes(), QStringList{avertissement});
    // The four Urgences rows came after the thirteen standard ones, so only the first thirteen
    // remain.
    EXPECT_EQ(arbre(), avant.mid(0, 13));
    EXPECT_EQ(noeuds().size(), 13);
    // The node that moved into the deleted one's position is selected and listed.
    EXPECT_EQ(Bolvane::NoeudSel, 4);
    EXPECT_EQ(frm.TV->currentItem()->text(0), QStringLiteral("Algologie"));
    EXPECT_EQ(produits(), QStringList{"DOULEUR"});

    // The last node deleted: the one before it is selected.
    dialogs_.repondreOui();
    commande(QStringLiteral("Rhumatologie"), supprimer(QStringLiteral("Rhumatologie")));
    EXPECT_FALSE(arbre().contains(QStringLiteral("Par discipline|Rhumatologie")));
    EXPECT_EQ(Bolvane::NoeudSel, 12);
    EXPECT_EQ(frm.TV->currentItem()->text(0), QStringLiteral("Réanimation"));

    dialogs_.repondreOui();
    commande(QStringLiteral("Par discipline"), supprimer(QStringLiteral("Par discipline")));
    // Deleting Par discipline removes all its sub-branches too, leaving the two top rows, and the
    // selection falls back to position 2.
    EXPECT_EQ(arbre(), (QStringList{"Toute la bolvane|", "Matériel divers|"}));
    EXPECT_EQ(Bolvane::NoeudSel, 2);
    EXPECT_EQ(frm.TV->currentItem()->text(0), QStringLiteral("Matériel divers"));
}

TEST_F(BranchesTest, LesNomsSontPrisTelsQuilsSontTapes) {
    ouvrir();
    // Quotes and the characters % * _ carry meaning in SQL string literals and match patterns. The
    // rename and deletes must therefore treat each name as plain text and leave neighbours such as
    // "Dose" and "Dose_" untouched.
    const QStringList meres{"Dose \"x\"", "Dose", "Dose%", "Dose*", "Dose_"};
    for (const QString& m : meres) {
        Kit::ajouterBranche(base_, m, QString(""));
        Kit::ajouterBranche(base_, m, QStringLiteral("sous ") + m);
    }
    frm_->reconstruireArbre();
    const QStringList avant = arbre();
    dialogs_.repondreSaisie(QStringLiteral("Dose \"y\" 'z'"));
    dialogs_.repondreOui();
    commande(QStringLiteral("Dose \"x\""), renommer(QStringLiteral("Dose \"x\"")));
    dialogs_.repondreOui();
    commande(QStringLiteral("Dose%"), supprimer(QStringLiteral("Dose%")));
    dialogs_.repondreOui();
    // Deleting a sub-branch removes only its own row; the mother row "Dose*|" stays.
    commande(QStringLiteral("sous Dose*"), supprimer(QStringLiteral("sous Dose*")));

    // The expected rows are derived from the rows taken before. The renamed mother and its child's
    // Parent change in place, and the deleted rows are removed.
    QStringList attendu = avant;
    attendu.replace(avant.indexOf(QStringLiteral("Dose \"x\"|")),
                    QStringLiteral("Dose \"y\" 'z'|"));
    attendu.replace(avant.indexOf(QStringLiteral("Dose \"x\"|sous Dose \"x\"")),
                    QStringLiteral("Dose \"y\" 'z'|sous Dose \"x\""));
    attendu.removeAll(QStringLiteral("Dose%|"));
    attendu.removeAll(QStringLiteral("Dose%|sous Dose%"));
    attendu.removeAll(QStringLiteral("Dose*|sous Dose*"));
    EXPECT_EQ(arbre(), attendu);
    EXPECT_EQ(enfants(QStringLiteral("Dose \"y\" 'z'")), QStringList{"sous Dose \"x\""});
    EXPECT_EQ(enfants(QStringLiteral("Dose")), QStringList{"sous Dose"});
    EXPECT_EQ(enfants(QStringLiteral("Dose_")), QStringList{"sous Dose_"});
}

TEST_F(BranchesTest, UnePanneEnCoursLaisseToutesLesLignesCommeAvant) {
    ouvrir();
    ajouterUrgences();
    // Two triggers make any DELETE or UPDATE of the row whose Enfant is Trois fail, so both
    // commands fail partway through the Urgences rows.
    for (const char* quand : {"DELETE", "UPDATE"})
        Kit::requete(base_, QStringLiteral("CREATE TRIGGER panne_%1 BEFORE %1 ON Arbre WHEN "
                                           "old.Enfant = 'Trois' BEGIN SELECT RAISE(ABORT, "
                                           "'disque plein'); END")
                                .arg(QLatin1String(quand)));
    const QStringList avant = arbre();
    dialogs_.repondreOui();
    commande(QStringLiteral("Urgences"), supprimer(QStringLiteral("Urgences")));
    dialogs_.repondreSaisie(QStringLiteral("Urgences vitales"));
    dialogs_.repondreOui();
    commande(QStringLiteral("Urgences"), renommer(QStringLiteral("Urgences")));
    // No row may stay changed: rows handled before the failure must also be as they were.
    EXPECT_EQ(arbre(), avant);
    // The sub-branches are shown in alphabetical order (Deux, Trois, Un), not in the order they
    // were added.
    EXPECT_EQ(enfants(QStringLiteral("Urgences")), (QStringList{"Deux", "Trois", "Un"}));
    int erreurs = 0;
    for (const auto& a : dialogs_.affiches)
        erreurs += a.genre == Genre::Critique;
    // Each failed command reports one Critique message, two in all.
    EXPECT_EQ(erreurs, 2);
}
