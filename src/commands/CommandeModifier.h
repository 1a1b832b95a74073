#pragma once
// Opens the medicine editor on the row selected in the main window's list.

class FrmBolvane;

void commandeModifier(FrmBolvane& frm);
