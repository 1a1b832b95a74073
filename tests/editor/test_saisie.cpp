/*
 * Tests the editor's guided entry, started by the new-article button, which asks five questions
 * through scripted input boxes and fills the name, quantity, expiry, alert and price boxes. It
 * also tests the boxes' own handlers that run when they gain and lose focus. The fixture's saisir
 * queues one answer per question, with a list of answers for the expiry so that refused dates are
 * retried. dialogs_ records every box shown, with its kind, text and default.
 */
#include "FixtureEditeur.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Genre = platform::ScriptedDialogs::Genre;

class SaisieTest : public FixtureEditeur {
protected:
    // Moves the keyboard focus as the Tab key does, so that the boxes' handlers run.
    static void donnerFocus(QWidget* w) {
        // Focus is only given to a widget of the active window, so the window is activated first.
        // The assert stops a test whose focus handlers would otherwise not run.
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
    }
};

TEST_F(SaisieTest, LesCinqQuestionsDansLOrdreAvecLeursValeursParDefaut) {
    auto ed = ouvrirNouveau();
    ed->LblN->setText(QStringLiteral("ANCIEN"));
    ed->LblQ->setText(QStringLiteral("7"));
    ed->LblDP->setText(QStringLiteral("01/03/2026"));
    ed->LblA->setText(QStringLiteral("4"));
    // The empty expiry answer stands for keeping the current date.
    saisir(*ed, QStringLiteral("élixir parégorique"), QStringLiteral("2.5"), {QStringLiteral("")},
           QStringLiteral("1"), QStringLiteral("12.50"));

    // Each question offers the box's current value, with the expiry shown as month/year without
    // its day. The alert question offers 1 although the box held 4, and the price question offers
    // nothing.
    const QList<std::pair<QString, QString>> attendu = {
        {"Nom du médicament ?", "ANCIEN"},
        {"Nombre d'unités dans la bolvane ?", "7"},
        {"Date de péremption ?\nFormat mm/aaaa", "03/2026"},
        {"Quantité restante devant générer une alerte ?", "1"},
        {"Prix ?", ""}};
    ASSERT_EQ(dialogs_.affiches.size(), attendu.size());
    for (int i = 0; i < attendu.size(); ++i) {
        EXPECT_EQ(dialogs_.affiches[i].genre, Genre::Saisie);
        EXPECT_EQ(dialogs_.affiches[i].texte, attendu[i].first);
        EXPECT_EQ(dialogs_.affiches[i].defaut, attendu[i].second);
    }
    // The name comes out in capitals, accents included, and each decimal point becomes a comma.
    EXPECT_EQ(ed->LblN->text(), QStringLiteral("ÉLIXIR PARÉGORIQUE"));
    EXPECT_EQ(ed->LblQ->text(), QStringLiteral("2,5"));
    EXPECT_EQ(ed->LblDP->text(), QStringLiteral("01/03/2026")); // empty answer keeps it
    EXPECT_EQ(ed->LblA->text(), QStringLiteral("1"));
    EXPECT_EQ(ed->LblPr->text(), QStringLiteral("12,50"));
    EXPECT_TRUE(ed->CmdEnr->isEnabled());
    // The guided entry leaves the equivalents button and the form alone.
    EXPECT_FALSE(ed->CmdAjuste->isEnabled());
    EXPECT_EQ(ed->LblF->text(), QString());
}

TEST_F(SaisieTest, FractionsVirgulesEtReponsesVides) {
    struct Cas {
        QString quantite, quantiteAttendue, alerte, alerteAttendue;
    };
    // Only halves, quarters and three-quarters become decimals, so 1/2 gives 0,50. Any other
    // fraction, or one after a space, is kept as typed, with its point turned into a comma. An
    // empty answer gives 0.
    const QList<Cas> cas = {
        {"1/2", "0,50", "", "0"},   {"1/4", "0,25", "3/4", "0,75"}, {"3/4", "0,75", "1/2", "0,50"},
        {"", "0", "0.5", "0,5"},    {"1/3", "1/3", "1/4", "0,25"},  {"1.5/2", "1,5/2", "2", "2"},
        {" 1/2", " 1/2", "7", "7"},
    };
    auto ed = ouvrirNouveau();
    for (const Cas& c : cas) {
        saisir(*ed, QStringLiteral("X"), c.quantite, {QString()}, c.alerte, QString());
        EXPECT_EQ(ed->LblQ->text(), c.quantiteAttendue) << c.quantite.toStdString();
        EXPECT_EQ(ed->LblA->text(), c.alerteAttendue) << c.alerte.toStdString();
    }
}

TEST_F(SaisieTest, LaPeremptionEstRedemandeeJusquaUnMoisValide) {
    auto ed = ouvrirNouveau();
    // 6/2025 has a one-digit month, 13 and 00 are not months, and ab/cdef is not made of digits.
    // Those four answers are refused before 12/2025 is kept as the first of December.
    saisir(*ed, QStringLiteral("X"), QStringLiteral("1"),
           {"6/2025", "13/2025", "00/2025", "ab/cdef", "12/2025"}, QStringLiteral("1"), QString());
    EXPECT_EQ(ed->LblDP->text(), QStringLiteral("01/12/2025"));
    int refus = 0;
    for (const auto& a : dialogs_.affiches) {
        if (a.genre == Genre::Critique) {
            EXPECT_EQ(a.texte, QStringLiteral("Mauvais format de date !\n\nmm/aaaa !!!"));
            ++refus;
        }
        if (a.texte.startsWith(QLatin1String("Date de péremption"))) {
            EXPECT_EQ(a.defaut, QString());
        }
    }
    EXPECT_EQ(refus, 4);
    // No queued answer is left over, so each refusal led to exactly one new question.
    EXPECT_EQ(dialogs_.reponsesRestantes(), 0u);
}

TEST_F(SaisieTest, AnnulerLeNomVideLaBoiteEtArreteTout) {
    auto ed = ouvrirNouveau();
    ed->LblN->setText(QStringLiteral("AVANT"));
    ed->LblQ->setText(QStringLiteral("3"));
    // The empty answer to the name question cancels the whole entry.
    dialogs_.repondreSaisie(QString());
    ed->CmdNouveau->click();
    EXPECT_EQ(ed->LblN->text(), QString());
    EXPECT_EQ(ed->LblQ->text(), QStringLiteral("3"));
    EXPECT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_FALSE(ed->CmdEnr->isEnabled());
}

TEST_F(SaisieTest, BoitesDeQuantiteJamaisVidesEtNomEnMajusculesEnSortant) {
    auto ed = ouvrirNouveau();
    // Focus selects the whole text, so Backspace empties the box, which then puts 0 back.
    for (QLineEdit* b : {ed->LblQ, ed->LblA}) {
        b->setText(QStringLiteral("12"));
        donnerFocus(b);
        EXPECT_EQ(b->selectedText(), QStringLiteral("12"));
        QTest::keyClick(b, Qt::Key_Backspace);
        EXPECT_EQ(b->text(), QStringLiteral("0"));
    }
    donnerFocus(ed->LblN);
    // The name is uppercased only when the box loses focus, with the quotes and the star kept.
    ed->LblN->insert(QStringLiteral("sérum l'\"X\"*"));
    EXPECT_EQ(ed->LblN->text(), QStringLiteral("sérum l'\"X\"*"));
    donnerFocus(ed->LblPr);
    EXPECT_EQ(ed->LblN->text(), QStringLiteral("SÉRUM L'\"X\"*"));
}

TEST_F(SaisieTest, LaPeremptionSEditeSansPrefixeEtLeRetrouveEnSortant) {
    struct Cas {
        QString avant, pendant, tape, apres;
        bool avertit;
    };
    // On entering the box, the 01/ prefix is dropped and the rest is selected; on leaving, the
    // prefix is put back before whatever was typed. A text that is not a two-digit month with a
    // four-digit year still gets the prefix, so 6/2025 becomes 01/6/2025, but a warning is shown.
    // An empty box stays empty, without a warning.
    const QList<Cas> cas = {
        {"01/06/2024", "06/2024", "", "01/06/2024", false},
        {"01/06/2024", "06/2024", "07/2025", "01/07/2025", false},
        {"", "", "6/2025", "01/6/2025", true},
        {"01/06/2024", "06/2024", "13/2025", "01/13/2025", true},
        {"", "", "", "", false},
    };
    auto ed = ouvrirNouveau();
    for (const Cas& c : cas) {
        dialogs_.affiches.clear();
        ed->LblDP->setText(c.avant);
        donnerFocus(ed->LblDP);
        EXPECT_EQ(ed->LblDP->text(), c.pendant);
        EXPECT_EQ(ed->LblDP->selectedText(), c.pendant);
        if (!c.tape.isEmpty()) {
            ed->LblDP->selectAll();
            QTest::keyClicks(ed->LblDP, c.tape);
        }
        donnerFocus(ed->LblPr);
        EXPECT_EQ(ed->LblDP->text(), c.apres) << c.tape.toStdString();
        EXPECT_EQ(dialogs_.textes(), c.avertit
                                         ? QStringList{"Mauvais format de date !\n\nmm/aaaa !!!"}
                                         : QStringList{});
    }
}
