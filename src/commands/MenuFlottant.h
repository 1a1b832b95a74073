#pragma once
// The tree's mouse-up: remembers the selected node and, on the right button, opens the tree's
// context menu prepared for that node.

#include <Qt>

class FrmBolvane;
class QPoint;

namespace MenuFlottant {

// Any button: NoeudSel becomes the selected node's position and FrmOption's LblBM its name when
// it is a mother branch ("" otherwise). Right button: the context menu opens at `ou` (global
// position) with captions naming the node; the sub-branch and default-branch entries only on a
// mother branch. Nothing happens while no node is selected.
void TV_MouseUp(FrmBolvane& frm, Qt::MouseButton bouton, const QPoint& ou);

} // namespace MenuFlottant
