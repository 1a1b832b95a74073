#pragma once

#include <QString>

namespace KitSchema {

// Creates the empty database of this version (tables Bolvane, Arbre and Forme, no rows).
// Throws DataError when the file exists already or cannot be written.
void creerBaseVide(const QString& fichier);

} // namespace KitSchema
