#pragma once
// Menu command "Médicaments à renouveler" of the main window.

class FrmBolvane;

namespace CommandeRenouveler {

// Reads the kit once, read-only, and shows the restock list modally; a kit that cannot be read
// is reported and no list is shown.
void mnuRenouveler_Click(FrmBolvane& frm);

} // namespace CommandeRenouveler
