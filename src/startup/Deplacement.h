#pragma once
// Moving the kit files between the application folder and the data folder.

#include <QString>

namespace Deplacement {

// Moves (renames) `source` to `cible`, never replacing an existing file. When it cannot, tells
// the user, keeps both files as they are and returns false.
bool DeplacerFichier(const QString& source, const QString& cible);

} // namespace Deplacement
