/*
 * Tests the editor's save command in new and modify modes against a fresh kit database. Each test
 * opens the editor through the fixture, fills it (guided entry, form, categories), may change the
 * equivalence group through the equivalents window, then clicks save or cancel. It then reads the
 * rows back. A group is stored as a "*i*j*" list of Index values, and QuantiteGroupe must equal
 * the sum of its members' quantities on each member. Rejected input and failed writes must leave
 * every row as it was.
 */
#include "FixtureEditeur.h"

#include "editor/FrmAjuste.h"

#include <QApplication>
#include <QTimer>

using Genre = platform::ScriptedDialogs::Genre;

class EnregistrementTest : public FixtureEditeur {
protected:
    // Adds "Par discipline" entries to the database before each test; cocher later requires
    // "Cardiologie" and "Pneumologie" to appear exactly once in the category list.
    void SetUp() override {
        FixtureEditeur::SetUp();
        Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QString());
        Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QStringLiteral("Cardiologie"));
        Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QStringLiteral("Pneumologie"));
    }

    // Ticks or unticks lines of the equivalent products window, in order, and saves the choice.
    static void ajuster(FrmNewMed& ed, const QList<std::pair<qint64, bool>>& coches) {
        // A click on a disabled button would leave the step below to fire in a later test.
        ASSERT_TRUE(ed.CmdAjuste->isEnabled());
        // The equivalents window is opened by the click below, so this step is queued first and
        // runs from the event loop once that window is the active modal widget. An ASSERT failure
        // here only leaves the lambda, not the test.
        QTimer::singleShot(0, [coches] {
            auto* aj = qobject_cast<FrmAjuste*>(QApplication::activeModalWidget());
            ASSERT_NE(aj, nullptr);
            // Pairs are applied in order, so a later pair for the same Index overrides an earlier
            // one, e.g. {autre, true} then {autre, false} leaves it unticked.
            for (const auto& [index, coche] : coches)
                for (int i = 0; i < aj->LstAj->count(); ++i)
                    if (aj->LstAj->item(i)->data(Qt::UserRole).toLongLong() == index)
                        aj->LstAj->item(i)->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
            // Saving closes the window, so the click below returns and the test can read
            // Bolvane::QteGroupe at once.
            aj->CmdEnregistre->click();
        });
        ed.CmdAjuste->click();
    }

    // Returns the raw Groupe list of one row, e.g. "*4*7*" for a two-member group.
    QString groupe(qint64 index) const {
        return Kit::requete(
                   base_,
                   QStringLiteral("SELECT Groupe FROM Bolvane WHERE \"Index\"=%1").arg(index))
            .value(0)
            .toString();
    }
    // Makes the rows one equivalence group (their totals are set by the test).
    void grouper(const QList<qint64>& membres) const {
        // The list starts with "*" and each member adds "Index*", so {4, 7} gives "*4*7*". The
        // members appear in the order given.
        QString liste = QStringLiteral("*");
        for (qint64 m : membres)
            liste += QString::number(m) + QLatin1Char('*');
        // Every member gets the same list; QuantiteGroupe is left untouched.
        for (qint64 m : membres)
            Kit::requete(base_, QStringLiteral("UPDATE Bolvane SET Groupe='%1' WHERE \"Index\"=%2")
                                    .arg(liste)
                                    .arg(m));
    }
    // Reads QuantiteGroupe, the group total stored on the row.
    float total(qint64 index) const {
        return Kit::requete(base_,
                            QStringLiteral("SELECT QuantiteGroupe FROM Bolvane WHERE \"Index\"=%1")
                                .arg(index))
            .value(0)
            .toFloat();
    }
};

// A new item with no equivalents forms a group of one. The name is upper-cased with quotes and
// stars kept, "06/2025" becomes "01/06/2025", the empty alert becomes 0, and "4.20" is stored as
// "4,20".
TEST_F(EnregistrementTest, NouvelArticleSeulPuisEditeurPretPourLeSuivant) {
    auto ed = ouvrirNouveau();
    saisir(*ed, QStringLiteral("l'aspirine \"500\" *fort*"), QStringLiteral("3"),
           {QStringLiteral("06/2025")}, QString(), QStringLiteral("4.20"));
    choisirForme(*ed, QStringLiteral("Comprimé"));
    // Ticked in the other order than the list's: stored in the list's order.
    cocher(*ed, QStringLiteral("Matériel divers"));
    cocher(*ed, QStringLiteral("Cardiologie"));
    // Counts dialogs before saving, so the test can check that saving shows none.
    const int questions = dialogs_.affiches.size();
    ed->CmdEnr->click();

    ASSERT_EQ(colonne("\"Index\"").size(), 1);
    const qint64 n = colonne("\"Index\"").value(0).toLongLong();
    EXPECT_EQ(colonne("Medicament").value(0).toString(),
              QStringLiteral("L'ASPIRINE \"500\" *FORT*"));
    EXPECT_EQ(colonne("FormePharma").value(0).toString(), QStringLiteral("Comprimé"));
    EXPECT_FLOAT_EQ(colonne("Quantite").value(0).toFloat(), 3);
    EXPECT_EQ(colonne("Peremption").value(0).toString(), QStringLiteral("01/06/2025"));
    EXPECT_EQ(colonne("Categorie").value(0).toString(),
              QStringLiteral("*Cardiologie*Matériel divers*"));
    EXPECT_FLOAT_EQ(colonne("QuantiteAlerte").value(0).toFloat(), 0);
    EXPECT_FLOAT_EQ(total(n), 3);
    // The group list holds only the new row and its total is its own quantity, 3.
    EXPECT_EQ(groupe(n), QStringLiteral("*%1*").arg(n));
    EXPECT_EQ(colonne("Prix").value(0).toString(), QStringLiteral("4,20"));

    // In new mode the editor stays open and resets its boxes, buttons and the shared group globals
    // for the next item.
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(dialogs_.affiches.size(), questions);
    for (QLineEdit* b : {ed->LblN, ed->LblDP, ed->LblPr})
        EXPECT_EQ(b->text(), QString());
    EXPECT_EQ(ed->LblQ->text(), QStringLiteral("0"));
    EXPECT_EQ(ed->LblA->text(), QStringLiteral("0"));
    EXPECT_EQ(ed->LblF->text(), QString());
    EXPECT_EQ(ed->CboForme->currentText(), QString());
    for (int i = 0; i < ed->LstClasse->count(); ++i)
        EXPECT_EQ(ed->LstClasse->item(i)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(ed->CmdEnr->isEnabled());
    EXPECT_FALSE(ed->CmdAjuste->isEnabled());
    EXPECT_TRUE(ed->CmdNouveau->isEnabled());
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 0);
    EXPECT_EQ(Bolvane::ListeGroupe, QStringLiteral("*"));

    // The next item starts alone again; "0,50" is stored as a half, no category as "*".
    saisir(*ed, QStringLiteral("compresses"), QStringLiteral("1/2"), {QString()}, QString(),
           QString());
    ed->CmdEnr->click();
    // value(1) is the second row in Index order, the one just added.
    const qint64 m = colonne("\"Index\"").value(1).toLongLong();
    EXPECT_FLOAT_EQ(colonne("Quantite").value(1).toFloat(), 0.5f);
    EXPECT_EQ(colonne("Categorie").value(1).toString(), QStringLiteral("*"));
    EXPECT_EQ(groupe(m), QStringLiteral("*%1*").arg(m));
    // Adding the second item leaves the first item's group alone.
    EXPECT_EQ(groupe(n), QStringLiteral("*%1*").arg(n));
}

// X (2) and Y (3) are ticked and the selected item Z is ticked then unticked. The new item N (1)
// makes a group of 2 + 3 + 1 = 6.
TEST_F(EnregistrementTest, NouvelArticleAvecDeuxEquivalentsFormeUnGroupeDeSix) {
    const qint64 x = Kit::ajouter(base_, {.nom = "X", .quantite = 2});
    const qint64 y = Kit::ajouter(base_, {.nom = "Y", .quantite = 3});
    const qint64 autre = Kit::ajouter(base_, {.nom = "Z", .quantite = 7});
    // The main window's selected item is unrelated to the new one: it can be unticked.
    auto ed = ouvrirNouveau(autre);
    saisir(*ed, QStringLiteral("N"), QStringLiteral("1"), {QString()}, QStringLiteral("1"),
           QString());
    choisirForme(*ed, QStringLiteral("Sirop"));
    ajuster(*ed, {{autre, true}, {x, true}, {y, true}, {autre, false}});
    // Before saving, the running total holds only the ticked rows, 2 + 3; the new item's quantity
    // is added on save.
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 5);
    ed->CmdEnr->click();

    const qint64 n = colonne("\"Index\"").last().toLongLong();
    const QString liste = QStringLiteral("*%1*%2*%3*").arg(x).arg(y).arg(n);
    for (qint64 membre : {x, y, n}) {
        EXPECT_FLOAT_EQ(total(membre), 6);
        EXPECT_EQ(groupe(membre), liste);
    }
    EXPECT_FLOAT_EQ(total(autre), 7);
    // Z keeps its own quantity and a list of itself.
    EXPECT_EQ(groupe(autre), QStringLiteral("*%1*").arg(autre));
}

// The total uses the quantity in the box at save time, 5, not the stored 0.5: 5 + 100,25 = 105,25.
TEST_F(EnregistrementTest, QuantiteChangeeAvantLesEquivalentsCompteDansLeTotal) {
    // A (0,5 stored) set to 5, then the equivalents window kept as it is: 5 + 100,25.
    const qint64 a = Kit::ajouter(base_, {.nom = "A", .quantite = 0.5, .groupeQuantite = 100.75});
    const qint64 b =
        Kit::ajouter(base_, {.nom = "B", .quantite = 100.25, .groupeQuantite = 100.75});
    grouper({a, b});
    auto ed = ouvrirSur(a);
    ed->LblQ->setText(QStringLiteral("5"));
    ajuster(*ed, {});
    ed->CmdEnr->click();
    for (qint64 membre : {a, b}) {
        EXPECT_FLOAT_EQ(total(membre), 105.25f);
        EXPECT_EQ(groupe(membre), QStringLiteral("*%1*%2*").arg(a).arg(b));
    }
}

// N (1) takes X (2) and P (1), so the new group totals 4. Each group the members came from is
// recounted without them.
TEST_F(EnregistrementTest, UnArticlePrisDansUnAutreGroupeLeQuitte) {
    // Two groups: X, Z (2 + 3) and P, Q, R (1 + 4 + 6). The new item N takes X and P.
    const qint64 x = Kit::ajouter(base_, {.nom = "X", .quantite = 2, .groupeQuantite = 5.0});
    const qint64 z = Kit::ajouter(base_, {.nom = "Z", .quantite = 3, .groupeQuantite = 5.0});
    const qint64 p = Kit::ajouter(base_, {.nom = "P", .quantite = 1, .groupeQuantite = 11.0});
    const qint64 q = Kit::ajouter(base_, {.nom = "Q", .quantite = 4, .groupeQuantite = 11.0});
    const qint64 r = Kit::ajouter(base_, {.nom = "R", .quantite = 6, .groupeQuantite = 11.0});
    grouper({x, z});
    grouper({p, q, r});
    auto ed = ouvrirNouveau();
    saisir(*ed, QStringLiteral("N"), QStringLiteral("1"), {QString()}, QString(), QString());
    choisirForme(*ed, QStringLiteral("Sirop"));
    ajuster(*ed, {{x, true}, {p, true}});
    ed->CmdEnr->click();

    const qint64 n = colonne("\"Index\"").last().toLongLong();
    for (qint64 membre : {x, p, n}) {
        EXPECT_FLOAT_EQ(total(membre), 4);
        EXPECT_EQ(groupe(membre), QStringLiteral("*%1*%2*%3*").arg(x).arg(p).arg(n));
    }
    // Z, left alone, is a group of one again; Q and R keep each other without P.
    EXPECT_FLOAT_EQ(total(z), 3);
    EXPECT_EQ(groupe(z), QStringLiteral("*%1*").arg(z));
    for (qint64 membre : {q, r}) {
        EXPECT_FLOAT_EQ(total(membre), 10);
        EXPECT_EQ(groupe(membre), QStringLiteral("*%1*%2*").arg(q).arg(r));
    }
}

// The box shows the quantity with a decimal comma. Saving without edits must store the exact
// doubles back, checked with EXPECT_EQ rather than a near comparison.
TEST_F(EnregistrementTest, OuvrirEtEnregistrerSansRienToucherGardeLesValeursExactes) {
    const qint64 a = Kit::ajouter(
        base_,
        {.nom = "A", .quantite = 123456.75, .alerte = 1234.125, .groupeQuantite = 123456.75});
    auto ed = ouvrirSur(a);
    EXPECT_EQ(ed->LblQ->text(), QStringLiteral("123456,75"));
    ed->CmdEnr->click();
    EXPECT_EQ(colonne("Quantite").value(0).toDouble(), 123456.75);
    EXPECT_EQ(colonne("QuantiteAlerte").value(0).toDouble(), 1234.125);
    EXPECT_EQ(total(a), 123456.75f);
}

// A (1), B (2) and C (3) form one group totalling 6, while D (5) stays alone.
class GroupeDeTrois : public EnregistrementTest {
protected:
    void SetUp() override {
        EnregistrementTest::SetUp();
        a_ = Kit::ajouter(base_, {.nom = "A", .quantite = 1, .groupeQuantite = 6.0});
        b_ = Kit::ajouter(base_, {.nom = "B", .quantite = 2, .groupeQuantite = 6.0});
        c_ = Kit::ajouter(base_, {.nom = "C", .quantite = 3, .groupeQuantite = 6.0});
        seul_ = Kit::ajouter(base_, {.nom = "D", .quantite = 5});
        liste_ = QStringLiteral("*%1*%2*%3*").arg(a_).arg(b_).arg(c_);
        // At this point the four kit rows are the only ones, so every row but D gets the
        // three-member list.
        Kit::requete(base_, QStringLiteral("UPDATE Bolvane SET Groupe='%1' WHERE \"Index\"<>%2")
                                .arg(liste_)
                                .arg(seul_));
    }
    qint64 a_ = 0, b_ = 0, c_ = 0, seul_ = 0;
    QString liste_;
};

// A goes from 1 to 4, so every member's total becomes 4 + 2 + 3 = 9. In modify mode the editor
// closes with Accepted.
TEST_F(GroupeDeTrois, ChangerLaQuantiteDUnMembreDonneLeNouveauTotalATous) {
    auto ed = ouvrirSur(a_);
    ed->LblQ->setText(QStringLiteral("4"));
    cocher(*ed, QStringLiteral("Pneumologie"));
    ed->CmdEnr->click();
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(ed->result(), QDialog::Accepted);
    for (qint64 membre : {a_, b_, c_}) {
        EXPECT_FLOAT_EQ(total(membre), 9);
        EXPECT_EQ(groupe(membre), liste_);
    }
    EXPECT_FLOAT_EQ(colonne("Quantite").value(0).toFloat(), 4);
    // The newly ticked category replaces the stored ones; row 0 is A.
    EXPECT_EQ(colonne("Categorie").value(0).toString(), QStringLiteral("*Pneumologie*"));
    EXPECT_FLOAT_EQ(total(seul_), 5);
}

// Unticking B makes B a group of one (2) and leaves A and C with 1 + 3 = 4.
TEST_F(GroupeDeTrois, UnMembreRetireRedevientSeulEtLesAutresSeRecomptent) {
    auto ed = ouvrirSur(a_);
    ajuster(*ed, {{b_, false}});
    ed->CmdEnr->click();
    EXPECT_FLOAT_EQ(total(b_), 2);
    EXPECT_EQ(groupe(b_), QStringLiteral("*%1*").arg(b_));
    const QString reste = QStringLiteral("*%1*%2*").arg(a_).arg(c_);
    for (qint64 membre : {a_, c_}) {
        EXPECT_FLOAT_EQ(total(membre), 4);
        EXPECT_EQ(groupe(membre), reste);
    }
}

// After the choice the running total is B + C + D = 2 + 3 + 5 = 10, without A. Saving adds A's box
// value 2, giving 12 on all four rows.
TEST_F(GroupeDeTrois, UnArticleQuiRejointLeGroupeEnModification) {
    // D (5) joins; the editor's quantity of A changes to 2 after the choice was made.
    auto ed = ouvrirSur(a_);
    ajuster(*ed, {{seul_, true}});
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 10);
    ed->LblQ->setText(QStringLiteral("2"));
    ed->CmdEnr->click();
    const QString liste = QStringLiteral("*%1*%2*%3*%4*").arg(a_).arg(b_).arg(c_).arg(seul_);
    for (qint64 membre : {a_, b_, c_, seul_}) {
        EXPECT_FLOAT_EQ(total(membre), 12);
        EXPECT_EQ(groupe(membre), liste);
    }
}

// A takes E (5), so the group is 1 + 2 + 3 + 5 = 11. F, left behind, keeps only its own quantity,
// 6.
TEST_F(GroupeDeTrois, UnMembreDUnAutreGroupeRejointEnModification) {
    // E and F (5 + 6) are a group; A takes E, and F is left alone.
    const qint64 e = Kit::ajouter(base_, {.nom = "E", .quantite = 5, .groupeQuantite = 11.0});
    const qint64 f = Kit::ajouter(base_, {.nom = "F", .quantite = 6, .groupeQuantite = 11.0});
    grouper({e, f});
    auto ed = ouvrirSur(a_);
    ajuster(*ed, {{e, true}});
    ed->CmdEnr->click();
    const QString liste = QStringLiteral("*%1*%2*%3*%4*").arg(a_).arg(b_).arg(c_).arg(e);
    for (qint64 membre : {a_, b_, c_, e}) {
        EXPECT_FLOAT_EQ(total(membre), 11);
        EXPECT_EQ(groupe(membre), liste);
    }
    EXPECT_FLOAT_EQ(total(f), 6);
    EXPECT_EQ(groupe(f), QStringLiteral("*%1*").arg(f));
}

// Cancel discards the quantity edit and the equivalents choice; rows, lists and totals keep the
// fixture's values.
TEST_F(GroupeDeTrois, AnnulerNEcritRienMemeApresUnChoixDEquivalents) {
    auto ed = ouvrirSur(a_);
    ed->LblQ->setText(QStringLiteral("8"));
    ajuster(*ed, {{b_, false}});
    ed->CmdAnnule->click();
    EXPECT_FALSE(ed->isVisible());
    for (qint64 membre : {a_, b_, c_}) {
        EXPECT_FLOAT_EQ(total(membre), 6);
        EXPECT_EQ(groupe(membre), liste_);
    }
    EXPECT_FLOAT_EQ(colonne("Quantite").value(0).toFloat(), 1);
}

// Each case edits one box of a fresh editor on A and saves. One exclamation message naming the box
// must appear, and the editor must stay open with the text kept. No column may change.
TEST_F(GroupeDeTrois, ValeursIllisiblesRefuseesSansRienEcrire) {
    struct Cas {
        // Pointer to the FrmNewMed box under test, applied with .* below.
        QLineEdit* FrmNewMed::*boite;
        QString texte;
        QString message;
    };
    const QList<Cas> cas = {
        {&FrmNewMed::LblQ, "abc",
         "Quantité : « abc » n'est pas un nombre.\nCorrigez-la avant d'enregistrer."},
        {&FrmNewMed::LblQ, "2.5",
         "Quantité : « 2.5 » n'est pas un nombre.\nCorrigez-la avant d'enregistrer."},
        {&FrmNewMed::LblA, "1/2",
         "Quantité devant générer alerte : « 1/2 » n'est pas un nombre.\nCorrigez-la avant "
         "d'enregistrer."},
        {&FrmNewMed::LblDP, "01/13/2025",
         "Date de péremption : « 13/2025 » n'est pas un mois au format mm/aaaa.\nCorrigez-la "
         "avant d'enregistrer."},
        {&FrmNewMed::LblDP, "01/6/2025",
         "Date de péremption : « 6/2025 » n'est pas un mois au format mm/aaaa.\nCorrigez-la "
         "avant d'enregistrer."},
    };
    // Each iteration opens its own editor; the previous one is destroyed when its unique_ptr
    // leaves scope.
    for (const Cas& c : cas) {
        auto ed = ouvrirSur(a_);
        // Clears recorded dialogs so only this case's message is compared.
        dialogs_.affiches.clear();
        ((*ed).*c.boite)->setText(c.texte);
        ed->CmdEnr->click();
        // The expiry messages quote only the text after the first "/", e.g. "13/2025" from
        // "01/13/2025". The alert box rejects "1/2", which the guided entry accepted for a
        // quantity.
        EXPECT_EQ(dialogs_.textes(), QStringList{c.message});
        EXPECT_EQ(dialogs_.affiches.value(0).genre, Genre::Exclamation);
        EXPECT_TRUE(ed->isVisible());
        EXPECT_EQ(((*ed).*c.boite)->text(), c.texte);
        // All four quantities keep their Index order and values.
        EXPECT_EQ(colonne("Quantite"), QVariantList({1.0, 2.0, 3.0, 5.0}));
        EXPECT_EQ(colonne("Peremption").value(0).toString(), QString());
        EXPECT_FLOAT_EQ(total(a_), 6);
    }
}

// The trigger aborts any update of C's row with the message "disque plein".
TEST_F(GroupeDeTrois, UnePanneAuMilieuDuGroupeLaisseLaBolvaneCommeAvant) {
    // The update of C fails after A was written: everything goes back.
    Kit::requete(base_, QStringLiteral("CREATE TRIGGER panne BEFORE UPDATE ON Bolvane WHEN "
                                       "NEW.\"Index\"=%1 BEGIN SELECT RAISE(ABORT, 'disque "
                                       "plein'); END")
                            .arg(c_));
    auto ed = ouvrirSur(a_);
    ed->LblQ->setText(QStringLiteral("4"));
    ed->CmdEnr->click();
    // Exactly one critical message is shown, and it carries the database's error text. The editor
    // stays open.
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Critique);
    EXPECT_TRUE(dialogs_.affiches[0].texte.contains(QLatin1String("disque plein")));
    EXPECT_TRUE(ed->isVisible());
    // A's new quantity and every total are back to their fixture values.
    EXPECT_EQ(colonne("Quantite"), QVariantList({1.0, 2.0, 3.0, 5.0}));
    for (qint64 membre : {a_, b_, c_})
        EXPECT_FLOAT_EQ(total(membre), 6);

    // In new mode the added row goes back too.
    auto nouveau = ouvrirNouveau();
    saisir(*nouveau, QStringLiteral("N"), QStringLiteral("1"), {QString()}, QString(), QString());
    choisirForme(*nouveau, QStringLiteral("Sirop"));
    ajuster(*nouveau, {{c_, true}});
    nouveau->CmdEnr->click();
    // Still four rows: the inserted N was undone along with the failed update of C.
    EXPECT_EQ(colonne("\"Index\"").size(), 4);
    // After a failed save in new mode the boxes are not reset, unlike after a successful one.
    EXPECT_EQ(nouveau->LblN->text(), QStringLiteral("N"));
}
