#pragma once
// Renames the tree's selected branch (a mother branch with its sub-branches), then rebuilds the
// tree and lists the node at position NoeudSel again.

class FrmBolvane;

void mnuRenomme_Click(FrmBolvane& frm);
