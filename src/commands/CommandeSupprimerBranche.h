#pragma once
// Deletes the tree's selected branch (a mother branch with its sub-branches), then rebuilds the
// tree and lists the node at position NoeudSel, or the one before when that was the last.

class FrmBolvane;

void mnuSupB_Click(FrmBolvane& frm);
