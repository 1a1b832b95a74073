#pragma once
// The display options: bold list, position memory and zero quantity when expired (Options menu),
// and the default branch (tree's context menu). Each changes one setting, refreshes what it
// affects and writes all four settings to Arbre.cfg.

class FrmBolvane;

namespace OptionsAffichage {

void mnuGras_Click(FrmBolvane& frm);
void mnuMemorise_Click(FrmBolvane& frm);
void mnuMAZ_Click(FrmBolvane& frm);
void mnuDef_Click(FrmBolvane& frm);

} // namespace OptionsAffichage
