#pragma once
// Coloured tool-tips of the main window's buttons. Every tool-tip window made is recorded until
// DetruireInfobulles() destroys them all.

#include <QColor>
#include <QString>

class QWidget;

namespace Module1 {

// Makes a new tool-tip window owned by the given window; the next AjouterInfobulle() uses it.
void CreerInfobulle(QWidget* proprietaire, bool ballon);
// Attaches a control to the tool-tip window made last: its text shows after the initial delay
// (ms) when the mouse rests on the control, for the display time (ms), at most largeurMax pixels
// wide, centred below the control when centre is true.
void AjouterInfobulle(QWidget* controle, const QString& texte, const QColor& fond,
                      const QColor& couleurTexte, int largeurMax, int delaiInitial, int duree,
                      bool centre);
// Destroys every tool-tip window made so far.
void DetruireInfobulles();

} // namespace Module1
