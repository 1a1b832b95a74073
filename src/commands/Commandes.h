#pragma once
// Command buttons of the main window and the medicine list's clicks, keys and mouse.

#include <QtGlobal>

class FrmBolvane;

namespace Commandes {

// Bth: 0 add, 1 modify, 2 delete, 3 quit; any other index does nothing.
void Bth_Click(FrmBolvane& frm, int index);
void LstV_Click(FrmBolvane& frm);
void LstV_DblClick(FrmBolvane& frm);
// touche: the Windows key code (13 Enter, 38 up arrow, 40 down arrow).
void LstV_KeyDown(FrmBolvane& frm, int touche);
void LstV_KeyUp(FrmBolvane& frm, int touche);
// bouton: 1 left, 2 right (as Qt::MouseButton values 1 and 2).
void LstV_MouseUp(FrmBolvane& frm, int bouton);

} // namespace Commandes
