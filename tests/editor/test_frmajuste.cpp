/*
 * Tests the dialog that lists the kit's articles with tick boxes and, on saving, writes the ticked
 * articles' star list and their summed quantity to the Bolvane globals. Each test fills the base
 * through Kit::ajouter, whose returned index the list keeps in each line's Qt::UserRole. It then
 * sets the globals the dialog reads, drives the list and the buttons, and checks the globals and
 * the scripted message boxes.
 */
#include "editor/FrmAjuste.h"

#include "common/Bolvane.h"
#include "support/Accessibilite.h"
#include "support/Environnement.h"
#include "support/Kit.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QTimer>

using Genre = platform::ScriptedDialogs::Genre;

class FrmAjusteTest : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
    }

    // Finds a line by the article index kept in its UserRole rather than by row, so a test does
    // not depend on display order. Returns nullptr when no line holds that index.
    static QListWidgetItem* ligneDe(FrmAjuste& aj, qint64 index) {
        for (int i = 0; i < aj.LstAj->count(); ++i)
            if (aj.LstAj->item(i)->data(Qt::UserRole).toLongLong() == index)
                return aj.LstAj->item(i);
        return nullptr;
    }
    // Returns the indexes of the ticked lines in row order, which is the order the saved list is
    // expected in.
    static QList<qint64> cochees(const FrmAjuste& aj) {
        QList<qint64> t;
        for (int i = 0; i < aj.LstAj->count(); ++i)
            if (aj.LstAj->item(i)->checkState() == Qt::Checked)
                t << aj.LstAj->item(i)->data(Qt::UserRole).toLongLong();
        return t;
    }

    // Path of the base created for each test in SetUp.
    QString base_;
};

TEST_F(FrmAjusteTest, UneLigneDeCinquanteSixCaracteresParArticle) {
    Kit::ajouter(base_, {.nom = "PARACETAMOL CODEINE 500",
                         .forme = "Comprimé effervescent",
                         .quantite = 100.25,
                         .peremption = "01/06/2024"});
    Kit::ajouter(base_, {.nom = "GAZE", .forme = "Matériel", .quantite = 3});
    FrmAjuste aj(QStringLiteral("NOUVEAU"), std::nullopt);
    EXPECT_EQ(controlesSansNom(aj), QStringList());
    aj.show();
    ASSERT_EQ(aj.LstAj->count(), 2);
    // The fields are 15+2, 15+2, 12+5 and 5 characters, so 17+17+17+5 = 56. The name and the form
    // are cut to 15 characters, and 100,25 is cut to its first five.
    EXPECT_EQ(aj.LstAj->item(0)->text(),
              QStringLiteral("PARACETAMOL COD  Comprimé efferv  (01/06/2024)     100,2"));
    // Without a date, the 17-character date field is blank and the quantity stays left-aligned in
    // its five characters.
    EXPECT_EQ(aj.LstAj->item(1)->text(),
              QStringLiteral("GAZE             Matériel                          3    "));
    EXPECT_EQ(aj.LstAj->item(1)->text().size(), 56);
    EXPECT_TRUE(QFontInfo(aj.LstAj->font()).fixedPitch());
    EXPECT_EQ(aj.LblNM->text(), QStringLiteral("NOUVEAU"));
    EXPECT_EQ(aj.LstAj->currentRow(), -1);
    EXPECT_TRUE(cochees(aj).isEmpty());
}

TEST_F(FrmAjusteTest, EnNouveauLesLignesCocheesDonnentTotalEtListe) {
    const qint64 a = Kit::ajouter(base_, {.nom = "A", .quantite = 2});
    const qint64 b = Kit::ajouter(base_, {.nom = "B", .quantite = 100.25});
    const qint64 c = Kit::ajouter(base_, {.nom = "C", .quantite = 3});
    Bolvane::Modif = 0;
    // In new mode the list handed in is not ticked on opening, as the next check shows.
    Bolvane::ListeGroupe = QStringLiteral("*%1*").arg(a);
    FrmAjuste aj(QStringLiteral("N"), std::nullopt);
    aj.show();
    EXPECT_TRUE(cochees(aj).isEmpty());
    // Ticking c, b and a and then unticking a leaves b and c. The saved list follows row order,
    // not the order of ticking.
    for (qint64 i : {c, b, a})
        ligneDe(aj, i)->setCheckState(Qt::Checked);
    ligneDe(aj, a)->setCheckState(Qt::Unchecked);
    aj.CmdEnregistre->click();

    EXPECT_EQ(Bolvane::ListeGroupe, QStringLiteral("*%1*%2*").arg(b).arg(c));
    // The stored 100,25, not the five characters "100,2" the line shows.
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 103.25f);
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Information);
    EXPECT_EQ(dialogs_.affiches[0].texte,
              QStringLiteral("Choix de liste enregistré.\n\nPensez à confirmer l'enregistrement "
                             "dans la feuille suivante."));
    EXPECT_FALSE(aj.isVisible());
}

TEST_F(FrmAjusteTest, KitVideDonneUneListeVide) {
    // Values left from before are overwritten rather than kept: an empty kit yields the bare star
    // list and a zero total.
    Bolvane::QteGroupe = 4;
    Bolvane::ListeGroupe = QStringLiteral("*9*");
    FrmAjuste aj(QStringLiteral("N"), std::nullopt);
    aj.show();
    EXPECT_EQ(aj.LstAj->count(), 0);
    aj.CmdEnregistre->click();
    EXPECT_EQ(Bolvane::ListeGroupe, QStringLiteral("*"));
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 0);
}

TEST_F(FrmAjusteTest, EnModificationLeGroupeEstCocheEtLaLigneDeLArticleResteCochee) {
    const qint64 autre = Kit::ajouter(base_, {.nom = "AUTRE", .quantite = 8});
    const qint64 moi = Kit::ajouter(base_, {.nom = "MOI", .quantite = 1});
    const qint64 equivalent = Kit::ajouter(base_, {.nom = "EQUIVALENT", .quantite = 3});
    Bolvane::Modif = 1;
    Bolvane::QteGroupe = 3;
    Bolvane::ListeGroupe = QStringLiteral("*%1*%2*").arg(moi).arg(equivalent);
    // Opens the dialog on the article moi in modification mode. The lines named in ListeGroupe are
    // ticked on opening.
    FrmAjuste aj(QStringLiteral("MOI"), moi);
    aj.show();
    EXPECT_EQ(cochees(aj), QList<qint64>({moi, equivalent}));

    // The edited article's own line refuses to be unticked, so the list saved still holds it.
    ligneDe(aj, moi)->setCheckState(Qt::Unchecked);
    ligneDe(aj, autre)->setCheckState(Qt::Checked);
    ligneDe(aj, autre)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(cochees(aj), QList<qint64>({moi, equivalent}));
    aj.CmdEnregistre->click();
    // The other members' stored quantities: saving adds the editor's own.
    EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 3);
    EXPECT_EQ(Bolvane::ListeGroupe, QStringLiteral("*%1*%2*").arg(moi).arg(equivalent));
}

TEST_F(FrmAjusteTest, QuitterLaisseTotalEtListeEtNAfficheRien) {
    const qint64 a = Kit::ajouter(base_, {.nom = "A", .quantite = 2});
    Bolvane::QteGroupe = 7;
    Bolvane::ListeGroupe = QStringLiteral("*42*");
    // Tries both the Quit button and the window's close box. A line is ticked first, to show that
    // nothing ticked is saved.
    for (bool parLaCase : {false, true}) {
        FrmAjuste aj(QStringLiteral("N"), std::nullopt);
        aj.show();
        ligneDe(aj, a)->setCheckState(Qt::Checked);
        parLaCase ? (void)aj.close() : aj.CmdQuitte->click();
        EXPECT_FALSE(aj.isVisible());
        EXPECT_FLOAT_EQ(Bolvane::QteGroupe, 7);
        EXPECT_EQ(Bolvane::ListeGroupe, QStringLiteral("*42*"));
    }
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
}

TEST_F(FrmAjusteTest, SOuvreSansLigneCouranteEtEspaceNeCocheRien) {
    const qint64 a = Kit::ajouter(base_, {.nom = "A", .quantite = 2});
    Kit::ajouter(base_, {.nom = "B", .quantite = 3});
    Bolvane::Modif = 0;
    FrmAjuste aj(QStringLiteral("N"), std::nullopt);
    // Shown modally as the editor does: the list gets the focus when the window is activated.
    QTimer::singleShot(0, [&] {
        // The zero timer fires once exec has started its event loop, so the checks run while the
        // dialog is modal. The inner lambda gives a failed ASSERT a function to return from, so
        // the Quit click below still runs and exec returns instead of hanging.
        [&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return aj.LstAj->hasFocus(); }));
            EXPECT_EQ(aj.LstAj->currentRow(), -1);
            // With no current row, Space has no line to tick.
            QTest::keyClick(aj.LstAj, Qt::Key_Space);
            EXPECT_TRUE(cochees(aj).isEmpty());
            // A line the user makes current is then ticked by the Space as usual.
            aj.LstAj->setCurrentRow(0);
            QTest::keyClick(aj.LstAj, Qt::Key_Space);
            EXPECT_EQ(cochees(aj), QList<qint64>({a}));
        }();
        aj.CmdQuitte->click();
    });
    aj.exec();
}
