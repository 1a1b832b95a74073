#pragma once
// Carries the user's kit over into the empty database of a new version.

#include <QString>
#include <functional>

namespace Bolvane {

// Copies Bolvane.mdb (and the tree of an old Arbre.mdb) of the data folder into
// Bolvane_base.mdb, keeps the previous file as Ancien_Bolvane.mdb and puts the new one in its
// place as Bolvane.mdb. Tells the user how it went. When the copy or the renaming fails, the
// user's Bolvane.mdb stays in place unchanged, beside Bolvane_base.mdb, so that the next start
// tries again; the message names the file that holds the user's data. Returns whether the new
// database is in place.
[[nodiscard]] bool MiseAJourBase();

} // namespace Bolvane

namespace MiseAJour {

// How the upgrade renames its files; an empty function restores QFile::rename. Lets tests put a
// failure in the way of one renaming.
using Renommage = std::function<bool(const QString& de, const QString& vers)>;
void installerRenommage(Renommage renommage);

} // namespace MiseAJour
