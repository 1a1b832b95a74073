/*
 * Tests Module1's tooltip bubbles: CreerInfobulle prepares one for a window, AjouterInfobulle
 * attaches text, colours and a width to a widget, and DetruireInfobulles deletes them. A bubble is
 * located as a visible top-level QLabel with exactly its text. Bubbles are shown and hidden by
 * sending Enter and Leave events straight to the button.
 */
#include "browser/Module1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns the visible top-level labels whose text matches exactly; the tests hold no pointer to a
// bubble, so they find it this way.
QList<QLabel*> bullesVisibles(const QString& texte) {
    QList<QLabel*> visibles;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisible() && l->text() == texte)
            visibles << l;
    return visibles;
}

} // namespace

TEST(Infobulles, SeulLaDerniereAttacheeApparaitAuSurvolPuisToutesSontDetruites) {
    QWidget fenetre;
    auto* bouton = new QPushButton(QStringLiteral("B"), &fenetre);
    fenetre.show();
    const QString texte = QStringLiteral("Ajouter\r\nmédicament");
    // Attaching three times to the same button must still give a single bubble on hover.
    for (int activation = 0; activation < 3; ++activation) {
        Module1::CreerInfobulle(&fenetre, true);
        Module1::AjouterInfobulle(bouton, texte, QColor(160, 20, 20), Qt::white, 80, 10, 5000,
                                  true);
    }
    QEvent entree(QEvent::Enter);
    QApplication::sendEvent(bouton, &entree);
    // The bubble may not show at once, so the count is polled until it reaches 1.
    QTRY_COMPARE(bullesVisibles(texte).size(), 1);
    QLabel* bulle = bullesVisibles(texte).first();
    // 160,20,20 is a0,14,14 in hex, so the first colour must appear in the style sheet.
    EXPECT_TRUE(bulle->styleSheet().contains(QStringLiteral("#a01414")));

    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(bouton, &sortie);
    EXPECT_TRUE(bullesVisibles(texte).isEmpty());

    // QPointer becomes null when the label is deleted, which proves DetruireInfobulles deleted it;
    // a later Enter then shows nothing.
    QPointer<QLabel> gardee(bulle);
    Module1::DetruireInfobulles();
    EXPECT_TRUE(gardee.isNull());
    QApplication::sendEvent(bouton, &entree);
    QTest::qWait(50);
    EXPECT_TRUE(bullesVisibles(texte).isEmpty());
}

TEST(Infobulles, LaLargeurCoupeLesLignesJamaisLeTexte) {
    QWidget fenetre;
    auto* bouton = new QPushButton(QStringLiteral("B"), &fenetre);
    fenetre.show();
    struct Cas {
        QString texte;
        int largeur;
        bool plusieursLignes; // the width makes the text wrap beyond its own lines
    };
    // The first three texts have explicit CRLF breaks and must not wrap further, even at the
    // narrow width 30. The last text has no breaks and must wrap to at least two lines within 120.
    const QList<Cas> cas = {
        {QStringLiteral("Ajouter\r\nmédicament"), 80, false},
        {QStringLiteral("Supprimer\r\nmédicament"), 30, false},
        {QStringLiteral("Quitter\r\nle programme"), 200, false},
        {QStringLiteral("Ajouter un médicament à la bolvane d'urgence"), 120, true},
    };
    for (const Cas& c : cas) {
        Module1::CreerInfobulle(&fenetre, true);
        Module1::AjouterInfobulle(bouton, c.texte, QColor(160, 20, 20), Qt::white, c.largeur, 0,
                                  5000, true);
        QEvent entree(QEvent::Enter);
        QApplication::sendEvent(bouton, &entree);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bullesVisibles(c.texte).size() == 1; }));
        QLabel* bulle = bullesVisibles(c.texte).first();
        const QFontMetrics fm(bulle->font());
        // Text area: the contents rectangle minus the label's margin on every side.
        const QRect zone = bulle->contentsRect().marginsRemoved(
            QMargins(bulle->margin(), bulle->margin(), bulle->margin(), bulle->margin()));
        // Every word fits on its line, and every line fits in the height.
        for (const QString& mot : c.texte.split(QRegularExpression(QStringLiteral("\\s+"))))
            EXPECT_LE(fm.horizontalAdvance(mot), zone.width()) << mot.toStdString();
        // "\r\n" holds one '\n', so a two-line text counts 2.
        const int lignes = c.texte.count(QLatin1Char('\n')) + 1;
        EXPECT_GE(zone.height(), lignes * fm.height()) << c.texte.toStdString();
        if (c.plusieursLignes) {
            EXPECT_LE(bulle->width(), c.largeur);
            EXPECT_GE(zone.height(), 2 * fm.height());
        } else {
            // The height leaves no room for an extra line, so the text kept only its own breaks.
            EXPECT_LT(zone.height(), (lignes + 1) * fm.height()) << c.texte.toStdString();
        }
        QEvent sortie(QEvent::Leave);
        QApplication::sendEvent(bouton, &sortie);
    }
    Module1::DetruireInfobulles();
}
