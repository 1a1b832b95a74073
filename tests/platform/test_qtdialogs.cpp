/*
 * Drives the real Qt boxes of platform::QtDialogs without a user by answering each modal box from
 * a zero-delay timer. The timer fires inside the box's own event loop, while the box is the active
 * modal widget. Each test first queues its check and answer with surLaProchaineBoite, then makes
 * the blocking call and checks the value it returns. The checks cover the title, text, icon,
 * buttons and text format of question boxes, and the title, label, initial value and accept or
 * reject result of input boxes.
 */
#include "platform/AppInfo.h"
#include "platform/Programme.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the check on the modal box the next call opens, then answers it with the given button.
template <typename Boite, typename Action> void surLaProchaineBoite(Action action) {
    // The timer must be started before the blocking call, because its zero timeout only fires once
    // the modal box's event loop is running.
    QTimer::singleShot(0, [action] {
        auto* boite = qobject_cast<Boite*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        action(*boite);
    });
}

QStringList textesDesBoutons(const QMessageBox& boite) {
    QStringList textes;
    // Ampersands are removed and the list is sorted, so the check holds whatever mnemonics or
    // button order the style uses.
    for (QAbstractButton* b : boite.buttons())
        textes << b->text().remove(QLatin1Char('&'));
    textes.sort();
    return textes;
}

} // namespace

class QtDialogsTest : public ::testing::Test {
protected:
    // Boxes opened without a title of their own take this program name, as the tests check.
    void SetUp() override { platform::preparerProgramme(QStringLiteral("Bolvane d'urgence")); }
    platform::QtDialogs dialogs_;
};

TEST_F(QtDialogsTest, QuestionEnFrancaisAvecLeTitreDuProgramme) {
    surLaProchaineBoite<QMessageBox>([](QMessageBox& boite) {
        EXPECT_EQ(boite.windowTitle(), QStringLiteral("Bolvane d'urgence"));
        EXPECT_EQ(boite.text(), QStringLiteral("Supprimer X ?"));
        EXPECT_EQ(boite.icon(), QMessageBox::Question);
        EXPECT_EQ(textesDesBoutons(boite), QStringList({"Non", "Oui"}));
        boite.button(QMessageBox::Yes)->click();
    });
    // The Yes click makes question return true, and the No click in the next exchange makes it
    // return false.
    EXPECT_TRUE(dialogs_.question(QStringLiteral("Supprimer X ?")));

    surLaProchaineBoite<QMessageBox>(
        [](QMessageBox& boite) { boite.button(QMessageBox::No)->click(); });
    EXPECT_FALSE(dialogs_.question(QStringLiteral("Supprimer X ?")));
}

TEST_F(QtDialogsTest, QuestionAvecUneAutreIconeEtSaisieAvecSonPropreTitre) {
    surLaProchaineBoite<QMessageBox>([](QMessageBox& boite) {
        EXPECT_EQ(boite.icon(), QMessageBox::Information);
        // The plain text format means tags in a message are shown as typed, not interpreted.
        EXPECT_EQ(boite.textFormat(), Qt::PlainText);
        boite.button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(dialogs_.question(QStringLiteral("Continuer ?"), platform::Icone::Information));

    surLaProchaineBoite<QInputDialog>([](QInputDialog& boite) {
        // The third argument of saisie replaces the program name as the title, and the initial
        // value keeps its tags.
        EXPECT_EQ(boite.windowTitle(), QStringLiteral("Renommer"));
        EXPECT_EQ(boite.textValue(), QStringLiteral("<b>A</b>"));
        boite.accept();
    });
    EXPECT_EQ(dialogs_.saisie(QStringLiteral("Renommer <b>A</b> ?"), QStringLiteral("<b>A</b>"),
                              QStringLiteral("Renommer")),
              QStringLiteral("<b>A</b>"));
}

TEST_F(QtDialogsTest, SaisieRendLeTexteOuRienSiAnnulee) {
    surLaProchaineBoite<QInputDialog>([](QInputDialog& boite) {
        EXPECT_EQ(boite.windowTitle(), QStringLiteral("Bolvane d'urgence"));
        EXPECT_EQ(boite.labelText(), QStringLiteral("Prix ?"));
        EXPECT_EQ(boite.textValue(), QStringLiteral("3,5"));
        boite.setTextValue(QStringLiteral("4"));
        boite.accept();
    });
    EXPECT_EQ(dialogs_.saisie(QStringLiteral("Prix ?"), QStringLiteral("3,5")),
              QStringLiteral("4"));

    surLaProchaineBoite<QInputDialog>([](QInputDialog& boite) {
        boite.setTextValue(QStringLiteral("tapé puis annulé"));
        boite.reject();
    });
    // After reject, saisie returns an empty QString even though text was typed.
    EXPECT_EQ(dialogs_.saisie(QStringLiteral("Prix ?"), QString()), QString());
}
