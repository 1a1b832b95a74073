#pragma once
// The tree's context menu entries that open FrmOption to add a mother branch or sub-branches.

class FrmBolvane;

namespace CommandeAjouterBranche {

void mnuBM_Click(FrmBolvane& frm);
// The mother branch is the one named in FrmOption's LblBM at the last mouse-up on the tree.
void mnuSB_Click(FrmBolvane& frm);

} // namespace CommandeAjouterBranche
