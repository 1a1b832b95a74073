#pragma once
// Carries the user's kit over into the empty database of a new version.

namespace Bolvane {

// Copies Bolvane.mdb (and the tree of an old Arbre.mdb) of the data folder into
// Bolvane_base.mdb, keeps the previous file as Ancien_Bolvane.mdb and puts the new one in its
// place as Bolvane.mdb. Tells the user how it went. When the copy or the renaming fails, the
// user's Bolvane.mdb stays in place unchanged, beside Bolvane_base.mdb, so that the next start
// tries again.
void MiseAJourBase();

} // namespace Bolvane
