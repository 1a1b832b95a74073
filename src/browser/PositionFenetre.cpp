/*
 * Converts the window position between the twips kept in Pos.ini and screen pixels, using the
 * screen's logical DPI, and reads or writes it only while MemoPosition is exactly 1. gauche and
 * haut are the caller's twip values, updated on a successful restore or on a save.
 */
#include "browser/PositionFenetre.h"

#include "browser/Reglages.h"
#include "common/Bolvane.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace PositionFenetre {

bool restaurer(QWidget& fenetre, float& gauche, float& haut) {
    const QScreen* ecran = fenetre.screen();
    const double dpiX = ecran->logicalDotsPerInchX();
    const double dpiY = ecran->logicalDotsPerInchY();
    // At 96 dpi, 1440 twips give 96 pixels and 2520 twips give 168.
    const auto enPixels = [](float twips, double dpi) { return twips * dpi / 1440.0; };
    std::optional<Reglages::Position> lue;
    if (Bolvane::MemoPosition == 1 &&
        QFile::exists(platform::app().cheminReglage(QStringLiteral("Pos.ini"))))
        lue = Reglages::lirePosIni();
    // A position no window can take reads like an unreadable file.
    if (!lue || std::abs(enPixels(lue->gauche, dpiX)) >= QWIDGETSIZE_MAX ||
        std::abs(enPixels(lue->haut, dpiY)) >= QWIDGETSIZE_MAX)
        return false;
    gauche = lue->gauche;
    haut = lue->haut;
    fenetre.move(qRound(enPixels(gauche, dpiX)), qRound(enPixels(haut, dpiY)));
    return true;
}

void centrer(QWidget& fenetre) {
    // Uses the whole screen geometry, and the frame size so that the title bar is counted.
    const QRect surface = fenetre.screen()->geometry();
    fenetre.move(surface.x() + surface.width() / 2 - fenetre.frameGeometry().width() / 2,
                 surface.y() + surface.height() / 2 - fenetre.frameGeometry().height() / 2);
}

void memoriser(const QWidget& fenetre, float& gauche, float& haut) {
    if (Bolvane::MemoPosition != 1)
        return;
    // Pos.ini keeps twips, 1440 to the inch.
    const auto enTwips = [](int pixels, double dpi) {
        // Example at 96 dpi: an x of 168 pixels becomes 2520 twips.
        return static_cast<float>(pixels * 1440.0 / dpi);
    };
    gauche = enTwips(fenetre.x(), fenetre.screen()->logicalDotsPerInchX());
    haut = enTwips(fenetre.y(), fenetre.screen()->logicalDotsPerInchY());
    // gauche and haut are already updated even when writing the file fails.
    if (!Reglages::ecrirePosIni({gauche, haut}))
        platform::dialogs().message(
            platform::Icone::Exclamation,
            QStringLiteral("La position de la fenêtre n'a pas pu être enregistrée dans "
                           "le fichier « %1 ».")
                .arg(platform::app().cheminReglage(QStringLiteral("Pos.ini"))));
}

} // namespace PositionFenetre
