/*
 * Tests for the Options menu toggles (bold list, remembered position, zero quantity when expired)
 * and for the default branch. Each change is written to Arbre.cfg as four comma-separated numbers
 * ending in CRLF. The second, third and fourth numbers follow the bold, position and
 * zero-when-expired checks, and the first changes when a default branch is chosen. redemarrer()
 * clears the settings and reopens the window to check what a new run reads back from the files.
 */
#include "FixtureArbre.h"

#include <QAction>
#include <QDir>
#include <QScreen>

using Genre = platform::ScriptedDialogs::Genre;

namespace {
const QString gras = QStringLiteral("Afficher en gras la liste des médicaments");
const QString memorise = QStringLiteral("Mémoriser la position en quittant");
const QString maz = QStringLiteral("Mettre quantité à zéro si périmé");
} // namespace

class OptionsTest : public FixtureArbre {
protected:
    // VIEUX has an expiry date in the past, so the zero-when-expired option changes how its
    // quantity is shown.
    void SetUp() override {
        FixtureArbre::SetUp();
        Kit::ajouter(base_, {.nom = "FRAIS", .quantite = 5, .alerte = 0.0});
        Kit::ajouter(base_, {.nom = "VIEUX",
                             .quantite = 3,
                             .peremption = QStringLiteral("01/01/2020"),
                             .alerte = -1.0});
    }
    // The checks in the same order as the last three numbers in Arbre.cfg: bold, position,
    // zero-when-expired.
    std::array<bool, 3> coches() const {
        return {frm_->mnuGras->isChecked(), frm_->mnuMemorise->isChecked(),
                frm_->mnuMAZ->isChecked()};
    }
    // A new run of the program: the settings start at 0 and the window loads again.
    FrmBolvane& redemarrer() {
        // Destroying the old window first makes ouvrir() build a new one.
        frm_.reset();
        Bolvane::BrancheDefaut = 0;
        Bolvane::ListeGras = Bolvane::MemoPosition = Bolvane::ZeroPerime = 0;
        Bolvane::NoeudSel = 0;
        return ouvrir();
    }
};

TEST_F(OptionsTest, ChaqueOptionBasculeSaCocheRafraichitEtEcritLeFichierEntier) {
    FrmBolvane& frm = ouvrir();
    EXPECT_EQ(coches(), (std::array<bool, 3>{false, false, false}));
    ASSERT_EQ(produits(), (QStringList{"FRAIS", "VIEUX"}));
    // The cases run in sequence, and each one starts from the state the previous one left. With
    // the zero option on, VIEUX shows "0". Only bold and zero-when-expired relist the items,
    // clearing the selection, and only bold rebuilds the tree, which collapses Matériel divers.
    const struct {
        const QString& entree;
        const char* arbreCfg;
        std::array<bool, 3> coches;
        bool listeGrasse;
        const char* quantiteVieux;
        bool relistee;
        bool arbreRebati;
    } cas[] = {
        {gras, "3,1,0,0\r\n", {true, false, false}, true, "3 [ne plus utiliser]", true, true},
        {maz, "3,1,0,1\r\n", {true, false, true}, true, "0", true, false},
        {memorise, "3,1,1,1\r\n", {true, true, true}, true, "0", false, false},
        {gras, "3,0,1,1\r\n", {false, true, true}, false, "0", true, true},
        {maz, "3,0,1,0\r\n", {false, true, false}, false, "3 [ne plus utiliser]", true, false},
        {memorise,
         "3,0,0,0\r\n",
         {false, false, false},
         false,
         "3 [ne plus utiliser]",
         false,
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arbreCfg);
        const QPoint position = frm.pos();
        // Selecting a row and expanding a branch before each toggle lets the checks see whether
        // the list or the tree was rebuilt.
        frm.LstV->setCurrentItem(ligne(0));
        noeud(QStringLiteral("Matériel divers"))->setExpanded(true);
        ASSERT_TRUE(activerEntree(frm, c.entree));
        EXPECT_EQ(lireApp(QStringLiteral("Arbre.cfg")), QByteArray(c.arbreCfg));
        EXPECT_EQ(coches(), c.coches);
        EXPECT_EQ(ligne(0)->font(0).bold(), c.listeGrasse);
        EXPECT_EQ(ligne(1)->text(2), QString::fromUtf8(c.quantiteVieux));
        EXPECT_EQ(frm.LstV->selectedItems().isEmpty(), c.relistee);
        EXPECT_EQ(noeud(QStringLiteral("Matériel divers"))->isExpanded(), !c.arbreRebati);
        EXPECT_TRUE(noeud(QStringLiteral("Par discipline"))->isExpanded());
        // A toggle keeps the current node and the window's position.
        EXPECT_EQ(frm.TV->currentItem(), frm.noeud(1));
        EXPECT_EQ(frm.pos(), position);
    }
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
    // The zero option changes only what is shown; the stored quantities stay 3 and 5.
    EXPECT_EQ(Kit::requete(base_, QStringLiteral("SELECT Quantite FROM Bolvane ORDER BY 1")),
              QVariantList({3.0, 5.0}))
        << "the kit is never changed";
}

TEST_F(OptionsTest, LesCochesSuiventLeFichierLuEtToutAutreQueZeroCompte) {
    // The 2s are not 0, so they count as checked. Toggling bold writes 0 in its place and leaves
    // the other 2 as it was read.
    ecrireApp(QStringLiteral("Arbre.cfg"), "3,2,1,2\r\n");
    FrmBolvane& frm = ouvrir();
    EXPECT_EQ(coches(), (std::array<bool, 3>{true, true, true}));
    frm.mnuGras->trigger();
    EXPECT_EQ(lireApp(QStringLiteral("Arbre.cfg")), QByteArray("3,0,1,2\r\n"));
    frm.mnuMAZ->trigger();
    EXPECT_EQ(lireApp(QStringLiteral("Arbre.cfg")), QByteArray("3,0,1,0\r\n"));
    EXPECT_EQ(coches(), (std::array<bool, 3>{false, true, false}));
}

TEST_F(OptionsTest, BrancheParDefautAnnonceeDeployeeEtRetrouveeAuDemarrageSuivant) {
    Kit::ajouter(base_, {.nom = "ADRÉNALINE", .quantite = 2, .categorie = "*Choc*"});
    FrmBolvane& frm = ouvrir();
    Kit::ajouterBranche(base_, QStringLiteral("Urgences"), QString(""));
    Kit::ajouterBranche(base_, QStringLiteral("Urgences"), QStringLiteral("Choc"));
    Kit::ajouterBranche(base_, QStringLiteral("Après"), QString(""));
    Kit::ajouterBranche(base_, QStringLiteral("Après"), QStringLiteral("Suite"));
    frm.reconstruireArbre();
    noeud(QStringLiteral("Matériel divers"))->setExpanded(true);
    clicDroit(QStringLiteral("Urgences"), [&](QMenu& m) {
        choisir(m, QStringLiteral("Branche \"Urgences\" déployée par défaut ?"));
    });
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches.at(0).genre, Genre::Information);
    EXPECT_EQ(dialogs_.affiches.at(0).texte,
              QStringLiteral("La branche \"Urgences\" sera déployée par défaut à l'ouverture du "
                             "programme."));
    // Choosing Urgences as the default branch makes the first number 4.
    EXPECT_EQ(lireApp(QStringLiteral("Arbre.cfg")), QByteArray("4,0,0,0\r\n"));
    EXPECT_TRUE(noeud(QStringLiteral("Urgences"))->isExpanded());
    EXPECT_FALSE(noeud(QStringLiteral("Par discipline"))->isExpanded());
    EXPECT_FALSE(noeud(QStringLiteral("Matériel divers"))->isExpanded());
    EXPECT_EQ(frm.TV->currentItem()->text(0), QStringLiteral("Urgences"));
    EXPECT_EQ(produits(), QStringList{"ADRÉNALINE"});

    // On the next run Urgences is expanded, but the current node is Toute la bolvane.
    redemarrer();
    EXPECT_TRUE(noeud(QStringLiteral("Urgences"))->isExpanded());
    EXPECT_FALSE(noeud(QStringLiteral("Par discipline"))->isExpanded());
    EXPECT_EQ(frm_->TV->currentItem()->text(0), QStringLiteral("Toute la bolvane"));

    // Kept as a position: once a mother branch before it is gone, the next one takes its place.
    dialogs_.repondreOui();
    // Deleting Par discipline moves Après to the saved position, so Après is expanded instead of
    // Urgences.
    commande(QStringLiteral("Par discipline"), QStringLiteral("Supprimer \"Par discipline\""));
    EXPECT_TRUE(noeud(QStringLiteral("Après"))->isExpanded());
    EXPECT_FALSE(noeud(QStringLiteral("Urgences"))->isExpanded());
}

TEST_F(OptionsTest, LeDemarrageSuivantRetrouveListeGrasseEtPosition) {
    FrmBolvane& frm = ouvrir();
    ASSERT_TRUE(activerEntree(frm, gras));
    ASSERT_TRUE(activerEntree(frm, memorise));
    frm.move(30, 45);
    frm.close();
    // Pos.ini depends on the screen's DPI, so 96 is asserted. At 96 DPI each pixel is written as
    // 15 units: 30 × 15 = 450 and 45 × 15 = 675.
    ASSERT_EQ(frm.screen()->logicalDotsPerInchX(), 96);
    EXPECT_EQ(lireApp(QStringLiteral("Pos.ini")), QByteArray("450,675\r\n"));

    // The bold and position checks and the position itself are read back, while the zero option
    // stays off.
    FrmBolvane& suivante = redemarrer();
    EXPECT_EQ(coches(), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(suivante.pos(), QPoint(30, 45));
    EXPECT_TRUE(ligne(0)->font(0).bold());
}

TEST_F(OptionsTest, UnFichierImpossibleAEcrireLaisseLeReglagePourLaSessionEtLeDit) {
    // A directory with the file's name makes writing Arbre.cfg fail.
    ASSERT_TRUE(QDir().mkpath(app(QStringLiteral("Arbre.cfg"))));
    FrmBolvane& frm = ouvrir();
    ASSERT_TRUE(activerEntree(frm, gras));
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches.at(0).genre, Genre::Exclamation);
    EXPECT_EQ(dialogs_.affiches.at(0).texte,
              QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : ce réglage vaudra "
                             "jusqu'à la fermeture du programme, mais il ne sera pas conservé.")
                  .arg(app(QStringLiteral("Arbre.cfg"))));
    // The setting still holds for this session even though the file could not be written.
    EXPECT_EQ(Bolvane::ListeGras, 1);
    EXPECT_TRUE(frm.mnuGras->isChecked());
    EXPECT_TRUE(ligne(0)->font(0).bold());
}
