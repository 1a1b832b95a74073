#pragma once
// The menu entry that registers or removes the alert program at the start of the session. Its
// caption names what it will do and is the record of the state while the program runs.

#include <QString>

class QAction;

namespace CommandeAlerte {

// The caption when the alert program is registered (true) or not (false).
QString caption(bool active);
void mnuAlerte_Click(QAction* mnuAlerte);

} // namespace CommandeAlerte
