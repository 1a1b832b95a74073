#pragma once
// The medicine editor's look: its controls with their captions and colours, laid out in two
// columns, the window sized and centred. The editor wires them to its handlers itself.

class FrmNewMed;

void disposerControles(FrmNewMed& fenetre);
