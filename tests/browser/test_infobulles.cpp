#include "browser/Module1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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
    for (int activation = 0; activation < 3; ++activation) {
        Module1::CreerInfobulle(&fenetre, true);
        Module1::AjouterInfobulle(bouton, texte, QColor(160, 20, 20), Qt::white, 80, 10, 5000,
                                  true);
    }
    QEvent entree(QEvent::Enter);
    QApplication::sendEvent(bouton, &entree);
    QTRY_COMPARE(bullesVisibles(texte).size(), 1);
    QLabel* bulle = bullesVisibles(texte).first();
    EXPECT_LE(bulle->width(), 80);
    EXPECT_TRUE(bulle->styleSheet().contains(QStringLiteral("#a01414")));

    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(bouton, &sortie);
    EXPECT_TRUE(bullesVisibles(texte).isEmpty());

    QPointer<QLabel> gardee(bulle);
    Module1::DetruireInfobulles();
    EXPECT_TRUE(gardee.isNull());
    QApplication::sendEvent(bouton, &entree);
    QTest::qWait(50);
    EXPECT_TRUE(bullesVisibles(texte).isEmpty());
}
