/*
 * Tests for the main window's commands: adding, modifying and deleting stock items, quitting, and
 * how equivalent items count together. Each test seeds the database through Kit, opens the window
 * with ouvrir(), and acts through the Bth buttons, mouse and keys. Bth[0] opens the editor for a
 * new item, Bth[1] opens it on the selected row, Bth[2] deletes and Bth[3] closes the window.
 * Dialogs are scripted: each answer must be queued on dialogs_ before the action that asks, and
 * each message shown is kept in dialogs_.affiches so its text and kind can be checked.
 */
#include "FixtureCommandes.h"

#include "editor/FrmAjuste.h"

#include <QTest>

using Genre = platform::ScriptedDialogs::Genre;

namespace {
// Shown by Bth[1] whenever no row is selected, and by Bth[2] when rows exist but none is selected.
const QString aucunSelectionne = QStringLiteral("Aucun médicament n'est sélectionné !");
// Shown by Bth[2] and by a right click when the table holds no row at all.
const QString listeVide = QStringLiteral("Aucun médicament n'est enregistré, la liste est vide !");
} // namespace

class CommandesTest : public FixtureCommandes {};

TEST_F(CommandesTest, AjouterEnregistreEtLaListeMontreLeNouvelArticle) {
    // One existing row lets the test select something first, so it can check that opening the
    // editor for a new item clears that state.
    Kit::ajouter(base_, {.nom = "EXISTANT", .quantite = 4});
    FrmBolvane& frm = ouvrir();
    frm.LstV->setCurrentItem(ligne(0));
    // Setting the label first proves that opening the editor empties it.
    frm.LblMed->setText(QStringLiteral("ancien texte"));
    avecEditeur(frm.Bth[0], [&](FrmNewMed& ed) {
        // Add mode is 0 here, while modify mode is 1 in the next test.
        EXPECT_EQ(Bolvane::Modif, 0);
        EXPECT_EQ(Bolvane::ListeGroupe, QStringLiteral("*"));
        EXPECT_EQ(frm.LblMed->text(), QString());
        EXPECT_TRUE(ed.CmdNouveau->isEnabled());
        // The answers are used in order by the prompts that CmdNouveau raises, so their order
        // matters. The last answer, "3,10", is read back from column 4 of the new row.
        for (const char* r : {"ventoline", "2", "", "1", "3,10"})
            dialogs_.repondreSaisie(QString::fromUtf8(r));
        ed.CmdNouveau->click();
        const int i = ed.CboForme->findText(QStringLiteral("Sirop"));
        ed.CboForme->setCurrentIndex(i);
        // QComboBox emits activated only on a user choice, not on setCurrentIndex, so the signal
        // is emitted by hand to run the same handler a click would.
        emit ed.CboForme->activated(i);
        ed.CmdEnr->click();
        // After a new item is saved the editor stays open, unlike in modify mode.
        EXPECT_TRUE(ed.isVisible());
    });
    // The name typed as "ventoline" is stored in upper case.
    EXPECT_EQ(produits(), QStringList({"EXISTANT", "VENTOLINE"}));
    EXPECT_TRUE(frm.LstV->selectedItems().isEmpty());
    EXPECT_EQ(ligne(1)->text(1), QStringLiteral("Sirop"));
    EXPECT_EQ(ligne(1)->text(4), QStringLiteral("3,10"));
}

// Modifying must fill the editor with the row's stored values, save the edited quantity into the
// group total, and then select the same row again.
TEST_F(CommandesTest, ModifierRemplitLEditeurEtRetrouveLaLigne) {
    Kit::ajouterBranche(base_, QStringLiteral("Toute la bolvane"), QStringLiteral(""));
    Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QStringLiteral(""));
    // "Cardio" is a prefix of "Cardiologie", so leaving it unchecked shows that categories are
    // matched by whole name.
    Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QStringLiteral("Cardio"));
    Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QStringLiteral("Cardiologie"));
    Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QStringLiteral("Divers"));
    Kit::ajouter(base_, {.nom = "AAA", .quantite = 1});
    // The stored values come back in the editor as text with a decimal comma: 0.5 is shown as
    // "0,5", and an alert of 2.0 is shown as "2".
    const qint64 b = Kit::ajouter(base_, {.nom = "BÊTA",
                                          .forme = "Gélule",
                                          .quantite = 0.5,
                                          .peremption = "01/09/2026",
                                          .categorie = "*Cardiologie*Divers*",
                                          .alerte = 2.0,
                                          .groupeQuantite = 7.5,
                                          .prix = "4,5"});
    Kit::ajouter(base_, {.nom = "CCC", .quantite = 1});
    FrmBolvane& frm = ouvrir();
    // The rows are AAA, BÊTA and CCC, so row 1 is BÊTA.
    frm.LstV->setCurrentItem(ligne(1));
    avecEditeur(frm.Bth[1], [&](FrmNewMed& ed) {
        QStringList cochees;
        for (int i = 0; i < ed.LstClasse->count(); ++i)
            if (ed.LstClasse->item(i)->checkState() == Qt::Checked)
                cochees << ed.LstClasse->item(i)->text();
        EXPECT_EQ(cochees, QStringList({"Cardiologie", "Divers"}));
        EXPECT_EQ(ed.CboForme->currentText(), QStringLiteral("Gélule"));
        EXPECT_EQ(ed.LblF->text(), QStringLiteral("Gélule"));
        EXPECT_EQ(ed.LblN->text(), QStringLiteral("BÊTA"));
        EXPECT_EQ(ed.LblQ->text(), QStringLiteral("0,5"));
        EXPECT_EQ(ed.LblDP->text(), QStringLiteral("01/09/2026"));
        EXPECT_EQ(ed.LblA->text(), QStringLiteral("2"));
        EXPECT_EQ(ed.LblPr->text(), QStringLiteral("4,5"));
        EXPECT_EQ(Bolvane::Modif, 1);
        EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 7); // 7,5 less the item's own 0,5
        // The new quantity of 3 plus the group's other 7 gives the 10 checked after saving.
        ed.LblQ->setText(QStringLiteral("3"));
        ed.CmdEnr->click();
        // In modify mode, saving closes the editor.
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_FLOAT_EQ(valeur("Quantite", b).toFloat(), 3);
    EXPECT_FLOAT_EQ(valeur("QuantiteGroupe", b).toFloat(), 10);
    EXPECT_EQ(valeur("Categorie", b).toString(), QStringLiteral("*Cardiologie*Divers*"));
    // Listed again by the activation, the same row is selected with its threshold shown.
    EXPECT_EQ(frm.LstV->selectedItems().value(0), ligne(1));
    EXPECT_EQ(ligne(1)->text(2), QStringLiteral("3"));
    EXPECT_EQ(
        frm.LblMed->text(),
        QStringLiteral("Nombre minimum d'unités restantes de BÊTA devant générer une alerte : 2"));
}

// Each case runs an action on an empty list, or on a list with no selected row. It expects the
// given information messages, no change to the data, and focus moved to the tree whenever a
// message was shown.
TEST_F(CommandesTest, ListeVideOuSansSelectionAnnonceeSansRienChanger) {
    struct Cas {
        bool avecLignes;
        std::function<void(FrmBolvane&)> action;
        QStringList messages;
    };
    // Makes an action that clicks button i.
    const auto bouton = [](int i) { return [i](FrmBolvane& f) { f.Bth[i]->click(); }; };
    const auto droit = [](FrmBolvane& f) {
        // Point (30, 5) is near the top of the viewport, where a first row would be.
        QTest::mouseClick(f.LstV->viewport(), Qt::RightButton, {}, QPoint(30, 5));
    };
    const auto double_ = [](FrmBolvane& f) {
        // On an empty list a double click shows nothing, as the case table expects.
        QTest::mouseDClick(f.LstV->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
    };
    const QList<Cas> cas = {
        {false, bouton(1), {aucunSelectionne}},
        {false, bouton(2), {listeVide}},
        {false, droit, {listeVide}},
        {false, double_, {}},
        {true, bouton(1), {aucunSelectionne}},
        {true, bouton(2), {aucunSelectionne}},
    };
    for (const Cas& c : cas) {
        // Emptying the table gives every case the same starting content.
        Kit::requete(base_, QStringLiteral("DELETE FROM Bolvane"));
        if (c.avecLignes)
            Kit::ajouter(base_, {.nom = "SEUL", .quantite = 1});
        FrmBolvane& frm = ouvrir();
        // Clearing the current item leaves no selection, even when a row exists.
        frm.LstV->setCurrentItem(nullptr);
        frm.LstV->setFocus();
        // Messages from opening the window are dropped, so only those caused by the action are
        // compared.
        dialogs_.affiches.clear();
        c.action(frm);
        EXPECT_EQ(dialogs_.textes(), c.messages);
        for (const auto& a : dialogs_.affiches)
            EXPECT_EQ(a.genre, Genre::Information);
        // An unchanged row count shows that the action deleted nothing.
        EXPECT_EQ(
            Kit::requete(base_, QStringLiteral("SELECT count(*) FROM Bolvane")).value(0).toInt(),
            c.avecLignes ? 1 : 0);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(frm.focusWidget(), frm.TV);
        }
    }
}

// A and B form one group: each Groupe lists both indexes, and their QuantiteGroupe of 7 is 2 + 5.
// SEUL and C are outside that group.
class SuppressionTest : public FixtureCommandes {
protected:
    void SetUp() override {
        FixtureCommandes::SetUp();
        a_ = Kit::ajouter(base_, {.nom = "A", .quantite = 2, .groupeQuantite = 7.0});
        seul_ = Kit::ajouter(base_, {.nom = "SEUL", .quantite = 4});
        b_ = Kit::ajouter(base_, {.nom = "B", .quantite = 5, .groupeQuantite = 7.0});
        // Another group whose list contains A's Index only as part of a longer number.
        c_ = Kit::ajouter(base_, {.nom = "C", .quantite = 1, .groupeQuantite = 1.0});
        Kit::requete(base_, QStringLiteral("UPDATE Bolvane SET Groupe='*%1*%2*' WHERE \"Index\" "
                                           "IN (%1, %2)")
                                .arg(a_)
                                .arg(b_));
    }
    // Sorted indexes of the rows still present, used to see exactly which rows a deletion removed.
    QVariantList index() const {
        return Kit::requete(base_, QStringLiteral("SELECT \"Index\" FROM Bolvane ORDER BY 1"));
    }
    qint64 a_ = 0, seul_ = 0, b_ = 0, c_ = 0;
};

TEST_F(SuppressionTest, SupprimerUnMembreLeRetireDuGroupeDesAutres) {
    FrmBolvane& frm = ouvrir();
    frm.LstV->setCurrentItem(ligne(0));
    frm.LblMed->setText(QStringLiteral("seuil"));
    // The yes answer is queued first because the confirmation is asked during the click.
    dialogs_.repondreOui();
    frm.Bth[2]->click();
    EXPECT_EQ(dialogs_.textes(), QStringList{"Supprimer A ?"});
    EXPECT_EQ(index(), QVariantList({seul_, b_, c_}));
    // With A gone, B's group holds only B, and its total drops from 7 to 7 − 2 = 5.
    EXPECT_EQ(valeur("Groupe", b_).toString(), QStringLiteral("*%1*").arg(b_));
    EXPECT_FLOAT_EQ(valeur("QuantiteGroupe", b_).toFloat(), 5);
    EXPECT_EQ(valeur("Groupe", seul_).toString(), QStringLiteral("*%1*").arg(seul_));
    EXPECT_FLOAT_EQ(valeur("QuantiteGroupe", seul_).toFloat(), 4);
    EXPECT_EQ(produits(), QStringList({"SEUL", "B", "C"}));
    // After the deletion the window is reset: no selection, an empty label, and focus on the tree.
    EXPECT_TRUE(frm.LstV->selectedItems().isEmpty());
    EXPECT_EQ(frm.LblMed->text(), QString());
    EXPECT_EQ(frm.focusWidget(), frm.TV);
}

TEST_F(SuppressionTest, UnArticleSeulSupprimeNeToucheAucuneAutreLigne) {
    FrmBolvane& frm = ouvrir();
    // The right button selects the row it is on, then asks.
    const QRect rect = frm.LstV->visualItemRect(ligne(1));
    dialogs_.repondreOui();
    QTest::mouseClick(frm.LstV->viewport(), Qt::RightButton, {}, rect.center());
    EXPECT_EQ(dialogs_.textes(), QStringList{"Supprimer SEUL ?"});
    EXPECT_EQ(index(), QVariantList({a_, b_, c_}));
    // Deleting an item outside any group leaves the A/B group's list and total as they were.
    for (qint64 membre : {a_, b_}) {
        EXPECT_FLOAT_EQ(valeur("QuantiteGroupe", membre).toFloat(), 7);
        EXPECT_EQ(valeur("Groupe", membre).toString(), QStringLiteral("*%1*%2*").arg(a_).arg(b_));
    }
}

// A "no" answer keeps every row, but the selection and label are still cleared.
TEST_F(SuppressionTest, RepondreNonNeChangeRienMaisRemetLaFenetreEnEtat) {
    FrmBolvane& frm = ouvrir();
    frm.LstV->setCurrentItem(ligne(0));
    frm.LblMed->setText(QStringLiteral("seuil"));
    dialogs_.repondreNon();
    frm.Bth[2]->click();
    EXPECT_EQ(index(), QVariantList({a_, seul_, b_, c_}));
    EXPECT_FLOAT_EQ(valeur("QuantiteGroupe", b_).toFloat(), 7);
    EXPECT_EQ(produits().size(), 4);
    EXPECT_TRUE(frm.LstV->selectedItems().isEmpty());
    EXPECT_EQ(frm.LblMed->text(), QString());
}

TEST_F(SuppressionTest, UnePanneLaisseLeGroupeEtLaLigneCommeAvant) {
    // The trigger makes every DELETE on Bolvane fail, standing for a write error.
    Kit::requete(base_, QStringLiteral("CREATE TRIGGER panne BEFORE DELETE ON Bolvane BEGIN "
                                       "SELECT RAISE(ABORT, 'disque plein'); END"));
    FrmBolvane& frm = ouvrir();
    frm.LstV->setCurrentItem(ligne(0));
    dialogs_.repondreOui();
    frm.Bth[2]->click();
    // Two messages are expected: the confirmation, then the critical error.
    ASSERT_EQ(dialogs_.affiches.size(), 2);
    EXPECT_EQ(dialogs_.affiches[1].genre, Genre::Critique);
    EXPECT_EQ(index(), QVariantList({a_, seul_, b_, c_}));
    EXPECT_FLOAT_EQ(valeur("QuantiteGroupe", b_).toFloat(), 7);
    // B's group list and total are also left as before, not only A's row.
    EXPECT_EQ(valeur("Groupe", b_).toString(), QStringLiteral("*%1*%2*").arg(a_).arg(b_));
    EXPECT_EQ(produits().first(), QStringLiteral("A"));
}

// The arrow keys refresh the threshold label, and Enter or a double click opens the editor on the
// current row.
TEST_F(SuppressionTest, FlechesMontrentLeSeuilEtEntreeOuvreLEditeur) {
    Kit::requete(
        base_,
        QStringLiteral("UPDATE Bolvane SET QuantiteAlerte=1.5 WHERE \"Index\"=%1").arg(seul_));
    FrmBolvane& frm = ouvrir();
    frm.LstV->setFocus();
    frm.LstV->setCurrentItem(ligne(0));
    QTest::keyClick(frm.LstV, Qt::Key_Down);
    // SEUL's threshold of 1.5 is shown as "1,5", while A, left at its default, shows 0.
    EXPECT_EQ(frm.LblMed->text(),
              QStringLiteral(
                  "Nombre minimum d'unités restantes de SEUL devant générer une alerte : 1,5"));
    QTest::keyClick(frm.LstV, Qt::Key_Up);
    EXPECT_EQ(
        frm.LblMed->text(),
        QStringLiteral("Nombre minimum d'unités restantes de A devant générer une alerte : 0"));

    bool ouvert = false;
    // keyClick does not return while the modal editor is open, so a zero-delay timer does the
    // checks and the cancel inside the editor's event loop.
    QTimer::singleShot(0, [&] {
        auto* ed = qobject_cast<FrmNewMed*>(QApplication::activeModalWidget());
        ASSERT_NE(ed, nullptr);
        ouvert = true;
        EXPECT_EQ(ed->LblN->text(), QStringLiteral("A"));
        ed->CmdAnnule->click();
    });
    QTest::keyClick(frm.LstV, Qt::Key_Return);
    // The flag proves that the timer ran, so the editor really opened.
    EXPECT_TRUE(ouvert);

    // A double-click opens it too: its first click selects the row.
    const QPoint surB = frm.LstV->visualItemRect(ligne(2)).center();
    QTest::mouseClick(frm.LstV->viewport(), Qt::LeftButton, {}, surB);
    ouvert = false;
    QTimer::singleShot(0, [&] {
        auto* ed = qobject_cast<FrmNewMed*>(QApplication::activeModalWidget());
        ASSERT_NE(ed, nullptr);
        ouvert = true;
        EXPECT_EQ(ed->LblN->text(), QStringLiteral("B"));
        ed->CmdAnnule->click();
    });
    QTest::mouseDClick(frm.LstV->viewport(), Qt::LeftButton, {}, surB);
    EXPECT_TRUE(ouvert);
}

TEST_F(CommandesTest, QuitterFermeLaFenetre) {
    FrmBolvane& frm = ouvrir();
    // Bth[3] closes the window.
    frm.Bth[3]->click();
    EXPECT_FALSE(frm.isVisible());
}

TEST_F(CommandesTest, LesEquivalentsComptentEnsembleDansLaListeEtLAlerte) {
    // X alone is low (2 <= 3); with a new equivalent of 2 the group holds 4 and is not.
    const qint64 x =
        Kit::ajouter(base_, {.nom = "X", .quantite = 2, .peremption = "01/12/2030", .alerte = 3.0});
    FrmBolvane& frm = ouvrir();
    // This orange text in column 2 marks a row that is low on stock.
    const QColor orange(238, 148, 26);
    EXPECT_EQ(ligne(0)->foreground(2).color(), orange);
    // Alerte() shows LblAlerte while some item is low.
    frm.Alerte();
    EXPECT_FALSE(frm.LblAlerte->isHidden());

    avecEditeur(frm.Bth[0], [&](FrmNewMed& ed) {
        // The new item "x bis" has 2 units, the amount that lifts X's group from 2 to 4.
        for (const char* r : {"x bis", "2", "12/2030", "0", ""})
            dialogs_.repondreSaisie(QString::fromUtf8(r));
        ed.CmdNouveau->click();
        const int i = ed.CboForme->findText(QStringLiteral("Gélule"));
        ed.CboForme->setCurrentIndex(i);
        emit ed.CboForme->activated(i);
        // CmdAjuste opens FrmAjuste modally. The timer checks its first row, X, to link the two
        // items as equivalents, then saves.
        QTimer::singleShot(0, [&] {
            auto* aj = qobject_cast<FrmAjuste*>(QApplication::activeModalWidget());
            ASSERT_NE(aj, nullptr);
            aj->LstAj->item(0)->setCheckState(Qt::Checked);
            aj->CmdEnregistre->click();
        });
        ed.CmdAjuste->click();
        ed.CmdEnr->click();
    });
    // X's group total is now 2 + 2 = 4, above its threshold of 3, so both the orange colour and
    // the alert go away.
    EXPECT_FLOAT_EQ(valeur("QuantiteGroupe", x).toFloat(), 4);
    EXPECT_EQ(produits(), QStringList({"X", "X BIS"}));
    EXPECT_NE(ligne(0)->foreground(2).color(), orange);
    EXPECT_TRUE(frm.LblAlerte->isHidden());
}
