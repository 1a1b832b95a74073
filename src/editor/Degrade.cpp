#include "editor/Degrade.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

void Dégradé(QWidget& forme) {
    QPainter peintre(&forme);
    // 256 bands share the inner height, so the whole scale always fills the window.
    const double hauteurBande = forme.height() / 256.0;
    for (int k = 0; k <= 255; ++k) {
        const int i = 255 - k;
        const QRectF bande(0, k * hauteurBande, forme.width(), hauteurBande + 1);
        peintre.fillRect(bande, QColor(std::min(2 * i, 255), i, i));
    }
}
