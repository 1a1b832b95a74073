#pragma once
// Copy of a kit database of any older layout into the empty database of this version.

#include <QString>

namespace MiseAJour {

// Copies the forms, the kit rows and the tree rows of `ancienne` (the tree from `arbre` instead
// when it is not empty) into `neuve`, converting old encodings on the way. A kit without tree
// table and without `arbre` leaves the tree of `neuve` empty. The old files are only
// read. The copy is one transaction: `neuve` receives all of it or nothing, and rows left there
// by an earlier run are replaced, so a run cut short can simply be made again.
// Throws DataError.
void copier(const QString& ancienne, const QString& arbre, const QString& neuve);

} // namespace MiseAJour
