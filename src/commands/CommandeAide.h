#pragma once
// The main window's help command.

class QWidget;

// Opens the help window on the start of the user guide (the application's help file), or
// brings it forward when it is open already; tells the user in French when the guide is missing
// or unreadable. The window belongs to `principale` and closes with it.
void commandeAide(QWidget* principale);
