#pragma once
// The main window's menu bar and the tree's context menu.

class FrmBolvane;

namespace MenusBolvane {

// Creates the entries in the order of the menu bar, each wired to its command.
void creer(FrmBolvane& frm);
// Check marks of the Options menu: any setting other than 0 shows as checked.
void cocherOptions(FrmBolvane& frm);

} // namespace MenusBolvane
