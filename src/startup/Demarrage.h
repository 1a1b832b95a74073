#pragma once
// What the splash window settles before it is shown: the data folder and the kit database.

class QWidget;

namespace Demarrage {

enum class Suite { Continuer, Arreter };

// Reads the data folder from CheminData.cfg, or has the user choose it when the file is
// missing, names no DataBolvane folder or names one that no longer exists. Then moves the empty
// database brought by a new build into the data folder, where it becomes Bolvane.mdb on a first
// installation or receives the user's kit through the upgrade; an upgrade that did not complete
// ends the program, the next start trying again. Finally checks that Bolvane.mdb can be opened
// as a kit database of this version. Arreter: the program must end at once (the user was told).
Suite PreparerDonnees(QWidget* proprietaire);

} // namespace Demarrage
