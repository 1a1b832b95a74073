#pragma once
// The main window's about command.

class QWidget;

// Shows the about window FrmAP modally over `principale`, until the user closes it.
void commandeAPropos(QWidget* principale);
