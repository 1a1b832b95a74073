#pragma once
// The main window's position kept in Pos.ini, in twips, while position memory is on.

class QWidget;

namespace PositionFenetre {

// Moves the window to the position kept in Pos.ini when position memory is 1 and the file holds
// a position a window can take, storing it in gauche and haut; false when the window is to be
// centred instead.
bool restaurer(QWidget& fenetre, float& gauche, float& haut);
// Centres the window on its screen.
void centrer(QWidget& fenetre);
// When position memory is 1, stores the window's position in gauche and haut and writes it to
// Pos.ini; a file that cannot be written is reported.
void memoriser(const QWidget& fenetre, float& gauche, float& haut);

} // namespace PositionFenetre
