#pragma once

#include <QString>

namespace KitSchema {

// Creates the empty database of this version (tables Bolvane, Arbre and Forme, no rows).
// Throws DataError when the file exists already or cannot be written.
void creerBaseVide(const QString& fichier);

// Checks that the file can be used as the kit of this version: each of its three tables is
// there with every column the program reads by ordinal, so a kit of an older layout that was
// never upgraded is refused. Reads no row. Throws DataError saying what is wrong.
void verifierKit(const QString& fichier);

} // namespace KitSchema
