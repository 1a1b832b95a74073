/*
 * Tests the editor window for one article: its form combo box backed by the Forme table, its
 * category list built from the Arbre table, and which buttons are enabled in new and modification
 * modes. It also covers the lowering of Bolvane::QteGroupe on opening and the painted background.
 * The fixture opens the editor on a base it owns and scripts the message boxes. The helpers here
 * read back the combo entries, the list lines and the stored forms, so that each test can compare
 * the window with the tables.
 */
#include "FixtureEditeur.h"

#include "editor/FrmAjuste.h"
#include "support/Accessibilite.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Collects the combo's entries in order, so that what is offered can be compared with what is
// stored.
QStringList entrees(const QComboBox* combo) {
    QStringList t;
    for (int i = 0; i < combo->count(); ++i)
        t << combo->itemText(i);
    return t;
}

QStringList lignes(const QListWidget* liste) {
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

} // namespace

class FrmNewMedTest : public FixtureEditeur {
protected:
    // Reads the stored forms in insertion order, which the tests compare with the combo's order.
    QStringList formesStockees() const {
        QStringList t;
        for (const QVariant& v : Kit::requete(
                 base_,
                 QStringLiteral("SELECT \"Forme pharmaceutique\" FROM Forme ORDER BY rowid")))
            t << v.toString();
        return t;
    }
};

TEST_F(FrmNewMedTest, PremiereOuvertureRemplitLesFormesParDefautEtNeProposeQueLaSaisie) {
    const QStringList attendues = {"Comprimé",      "Gélule",        "Comprimé effervescent",
                                   "Sachet",        "Sirop",         "Suppositoire",
                                   "Injectable SC", "Pommade",       "Comprimé à sucer",
                                   "Injectable IM", "Injectable IV", "Poudre",
                                   "Comprimé lyoc", "Matériel"};
    // The first opening writes these fourteen forms to the table and offers them in the same
    // order, with nothing picked yet.
    auto ed = ouvrirNouveau();
    EXPECT_EQ(controlesSansNom(*ed), QStringList());
    EXPECT_EQ(formesStockees(), attendues);
    EXPECT_EQ(entrees(ed->CboForme), attendues);
    EXPECT_EQ(ed->CboForme->currentText(), QString());
    EXPECT_EQ(ed->windowTitle(),
              QStringLiteral("    Nouveau médicament dans la bolvane d'urgence"));
    EXPECT_TRUE(ed->CmdNouveau->isEnabled());
    EXPECT_FALSE(ed->CmdEnr->isEnabled());
    EXPECT_FALSE(ed->CmdAjuste->isEnabled());
    EXPECT_EQ(ed->CmdAjuste->text(),
              QStringLiteral("Ajuster les produits équivalents\npour alerte de quantité restante"));

    // Materiel is always offered, without being written to a table that lacks it.
    auto ed2 = ouvrirNouveau();
    EXPECT_EQ(entrees(ed2->CboForme).count(QStringLiteral("Matériel")), 1);
    // Keeping only rowids 1 and 2 shows that a later opening does not refill the defaults into a
    // table that still has rows. The combo offers the two stored forms plus Matériel, while the
    // table keeps only two.
    Kit::requete(base_, QStringLiteral("DELETE FROM Forme WHERE rowid > 2"));
    auto ed3 = ouvrirNouveau();
    EXPECT_EQ(entrees(ed3->CboForme), QStringList({"Comprimé", "Gélule", "Matériel"}));
    EXPECT_EQ(formesStockees(), QStringList({"Comprimé", "Gélule"}));
}

TEST_F(FrmNewMedTest, CategoriesSansDoublonDeCasseEtMaterielDiversUneFois) {
    struct Cas {
        QList<std::pair<QString, QString>> arbre;
        QStringList lignes;
    };
    const QList<Cas> cas = {
        {{{"Par discipline", ""},
          {"Par discipline", "Cardiologie"},
          {"Urgences", "CARDIOLOGIE"},
          {"Par discipline", "Pédiatrie"},
          {"Urgences", "PÉDIATRIE"},
          {"Urgences", ""}},
         {"Cardiologie", "Pédiatrie", "Matériel divers"}},
        {{{"Matériel divers", ""}, {"Soins", "matériel DIVERS"}, {"Soins", "Pansements"}},
         {"matériel DIVERS", "Pansements"}},
        {{}, {}},
    };
    // Each case replaces the whole Arbre table. In the first case, CARDIOLOGIE and PÉDIATRIE
    // repeat earlier children in other letter case and are dropped, keeping the first spelling;
    // rows with an empty child give no line; Matériel divers is appended. In the second case,
    // matériel DIVERS already matches regardless of case, so nothing is appended and it keeps its
    // place and spelling. An empty tree gives an empty list, without Matériel divers.
    for (const Cas& c : cas) {
        Kit::requete(base_, QStringLiteral("DELETE FROM Arbre"));
        for (const auto& [parent, enfant] : c.arbre)
            Kit::ajouterBranche(base_, parent, enfant);
        auto ed = ouvrirNouveau();
        EXPECT_EQ(lignes(ed->LstClasse), c.lignes);
        for (int i = 0; i < ed->LstClasse->count(); ++i)
            EXPECT_EQ(ed->LstClasse->item(i)->checkState(), Qt::Unchecked);
        EXPECT_EQ(ed->LstClasse->currentRow(), -1);
    }
}

TEST_F(FrmNewMedTest, FormeTapeeAjouteeALOuvertureDeLaListePuisChoisie) {
    auto ed = ouvrirNouveau();
    // Typing alone neither sets the chosen form nor stores it.
    ed->CboForme->setEditText(QStringLiteral("Spray nasal"));
    EXPECT_EQ(ed->LblF->text(), QString());
    EXPECT_FALSE(formesStockees().contains(QStringLiteral("Spray nasal")));

    // Opening the list is what adds the typed text, at the end of both the combo and the table.
    ed->CboForme->showPopup();
    ed->CboForme->hidePopup();
    EXPECT_EQ(entrees(ed->CboForme).last(), QStringLiteral("Spray nasal"));
    EXPECT_EQ(formesStockees().last(), QStringLiteral("Spray nasal"));
    // Opening the list again with the same text adds nothing more.
    ed->CboForme->showPopup();
    ed->CboForme->hidePopup();
    EXPECT_EQ(formesStockees().count(QStringLiteral("Spray nasal")), 1);

    choisirForme(*ed, QStringLiteral("Spray nasal"));
    EXPECT_EQ(ed->LblF->text(), QStringLiteral("Spray nasal"));
}

TEST_F(FrmNewMedTest, EffacerLaFormeChoisieProposeDeLaSupprimer) {
    auto ed = ouvrirNouveau();
    choisirForme(*ed, QStringLiteral("Sirop"));
    // The answer is queued before the edit, because clearing the text asks the question at once.
    dialogs_.repondreOui();
    ed->CboForme->setEditText(QString());
    EXPECT_EQ(dialogs_.textes().last(), QStringLiteral("Supprimer Sirop de la liste ?"));
    EXPECT_FALSE(entrees(ed->CboForme).contains(QStringLiteral("Sirop")));
    EXPECT_FALSE(formesStockees().contains(QStringLiteral("Sirop")));
    EXPECT_EQ(ed->CboForme->currentText(), QString());
    EXPECT_EQ(ed->LblF->text(), QString());
    // Fourteen default forms less Sirop leave 13.
    EXPECT_EQ(formesStockees().size(), 13);

    choisirForme(*ed, QStringLiteral("Pommade"));
    // Refusing keeps Pommade offered and stored, but the chosen form is cleared all the same.
    dialogs_.repondreNon();
    ed->CboForme->setEditText(QString());
    EXPECT_TRUE(entrees(ed->CboForme).contains(QStringLiteral("Pommade")));
    EXPECT_TRUE(formesStockees().contains(QStringLiteral("Pommade")));
    EXPECT_EQ(ed->LblF->text(), QString());
}

TEST_F(FrmNewMedTest, EffacerSansFormeSupprimableNeDemandeRienEtNeRetireRien) {
    // With a row already in the table, the defaults are not written, so the combo offers only
    // Sirop and Matériel.
    Kit::ajouterForme(base_, QStringLiteral("Sirop"));
    auto ed = ouvrirNouveau();
    // Nothing picked yet.
    ed->CboForme->setEditText(QStringLiteral("Sirop"));
    // Clearing text that was only typed, not picked, asks nothing.
    ed->CboForme->setEditText(QString());
    // Matériel is offered but not in the table.
    choisirForme(*ed, QStringLiteral("Matériel"));
    ed->CboForme->setEditText(QString());
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
    EXPECT_EQ(entrees(ed->CboForme), QStringList({"Sirop", "Matériel"}));
    EXPECT_EQ(formesStockees(), QStringList({"Sirop"}));
}

TEST_F(FrmNewMedTest, LaCaseDeFermetureEtEchapNeFermentPas) {
    auto ed = ouvrirNouveau();
    // The close box and Escape are both ignored; only the cancel button closes the window,
    // rejecting the dialog.
    ed->close();
    EXPECT_TRUE(ed->isVisible());
    QTest::keyClick(ed.get(), Qt::Key_Escape);
    EXPECT_TRUE(ed->isVisible());
    ed->CmdAnnule->click();
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(ed->result(), QDialog::Rejected);
}

TEST_F(FrmNewMedTest, ChoisirUneFormeAvecUnNomRendLEnregistrementDisponible) {
    Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), QStringLiteral("Cardiologie"));
    auto ed = ouvrirNouveau();
    choisirForme(*ed, QStringLiteral("Sirop"));
    // A form picked while the name is empty leaves saving and the equivalents button disabled.
    EXPECT_FALSE(ed->CmdEnr->isEnabled());
    EXPECT_FALSE(ed->CmdAjuste->isEnabled());
    ed->LblN->setText(QStringLiteral("DOLIPRANE"));
    // Ticking alone does nothing; picking a form calls Quitte.
    cocher(*ed, QStringLiteral("Cardiologie"));
    EXPECT_FALSE(ed->CmdEnr->isEnabled());
    choisirForme(*ed, QStringLiteral("Gélule"));
    EXPECT_TRUE(ed->CmdEnr->isEnabled());
    EXPECT_TRUE(ed->CmdAjuste->isEnabled());
    EXPECT_EQ(ed->LblF->text(), QStringLiteral("Gélule"));
}

TEST_F(FrmNewMedTest, ModeModificationAbaisseQteGroupeUneSeuleFoisParOuverture) {
    // The caller hands over a group quantity of 6 and the article holds 1, so opening lowers
    // QteGroupe to 6 − 1 = 5.
    const qint64 a = Kit::ajouter(base_, {.nom = "A", .quantite = 1, .groupeQuantite = 6.0});
    auto ed = ouvrirSur(a);
    EXPECT_FALSE(ed->CmdNouveau->isEnabled());
    EXPECT_TRUE(ed->CmdEnr->isEnabled());
    EXPECT_TRUE(ed->CmdAjuste->isEnabled());
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 5);
    EXPECT_EQ(ed->focusWidget(), ed->LblN);
    EXPECT_EQ(ed->LblN->selectedText(), QStringLiteral("A"));

    // Back from the equivalent products: activated again, not lowered again.
    QTimer::singleShot(0, [] {
        // FrmAjuste runs modally inside the click below, so the zero timer finds it as the active
        // modal widget and quits it, which lets the click return.
        auto* aj = qobject_cast<FrmAjuste*>(QApplication::activeModalWidget());
        ASSERT_NE(aj, nullptr);
        aj->CmdQuitte->click();
    });
    ed->CmdAjuste->click();
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 5);

    // A new opening lowers it again from what the caller hands over.
    auto ed2 = ouvrirSur(a);
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 5);
}

TEST_F(FrmNewMedTest, FondEnDegradeDuBlancAuNoirParLeRouge) {
    auto ed = ouvrirNouveau();
    // Pixels are sampled in column 2, at the top, middle, quarter and last rows of the grabbed
    // image.
    const QImage image = ed->grab().toImage();
    const int h = image.height();
    const QColor haut = image.pixelColor(2, 0);
    const QColor milieu = image.pixelColor(2, h / 2);
    const QColor bas = image.pixelColor(2, h - 1);
    EXPECT_EQ(haut, QColor(255, 255, 255));
    EXPECT_EQ(bas, QColor(0, 0, 0));
    // The red component is twice the others, limited to 255.
    EXPECT_NEAR(milieu.green(), 128, 2);
    EXPECT_EQ(milieu.green(), milieu.blue());
    EXPECT_NEAR(milieu.red(), 2 * milieu.green(), 2);
    // A quarter of the way down, green has only fallen to about 191 of 255. Twice that would be
    // 382, so red is held at 255.
    const QColor quart = image.pixelColor(2, h / 4);
    EXPECT_EQ(quart.red(), 255);
    EXPECT_NEAR(quart.green(), 191, 2);
}
