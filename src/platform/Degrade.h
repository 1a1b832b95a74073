#pragma once
// Backgrounds painted as 256 horizontal bands on a vertical scale of 255 units for the window's
// inner height, whatever its size.

#include <QColor>
#include <functional>

class QWidget;

namespace platform {

// Paints `forme` from its paintEvent: band k (0 at the top, 255 at the bottom) runs from k to
// k + 2 units down and has the colour `couleur(k)`.
void peindreBandes(QWidget& forme, const std::function<QColor(int k)>& couleur);
// From pale yellow (255, 255, 100) at the top to dark blue (0, 0, 100) at the bottom.
QColor jauneVersBleu(int k);

} // namespace platform
