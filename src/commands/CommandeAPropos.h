#pragma once
// The main window's about command.

class FrmBolvane;

// Shows the about window FrmAP modally over the main window, until the user closes it; the main
// window is then activated again, as after every modal window.
void commandeAPropos(FrmBolvane& frm);
