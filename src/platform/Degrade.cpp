/*
 * Paints overlapping horizontal bands, each coloured by the caller's function.
 */
#include "platform/Degrade.h"

#include <QPainter>
#include <QWidget>

namespace platform {

void peindreBandes(QWidget& forme, const std::function<QColor(int k)>& couleur) {
    QPainter p(&forme);
    // A height of 510 gives 2 pixels per unit, so band k covers pixels 2k to 2k+4 and the next
    // band paints over its lower half.
    const double unite = forme.height() / 255.0;
    for (int k = 0; k <= 255; ++k)
        p.fillRect(QRectF(0, k * unite, forme.width(), 2 * unite), couleur(k));
}

QColor jauneVersBleu(int k) {
    const int c = 255 - k;
    return QColor(c, c, 100);
}

} // namespace platform
