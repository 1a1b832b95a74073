#pragma once
// The empty database that each version brings into the application folder, on its way to the
// data folder. From a writable application folder it is moved, so a start sees it once. An
// installed, read-only application folder keeps it: it is copied, and the version put in place
// is remembered in the user's settings folder, so each new version is put in place once.

#include <QString>

namespace BaseLivree {

// Its name, in the application folder and in the data folder.
inline const QString nomBaseNeuve = QStringLiteral("Bolvane_base.mdb");

// Whether the delivered database has still to be brought to the data folder: it is in the
// application folder and, when it stays there, the kit is missing or the version put in place
// for this user is not this one.
bool aPlacer();
// Brings it to `cible` in the data folder: moved, or copied when the application folder is
// read-only. Never replaces an existing file; false when it could not (the user was told).
bool amener(const QString& cible);
// Once this start has put it in place (the kit is there and no Bolvane_base.mdb is left beside
// it), remembers this version for a read-only application folder; does nothing otherwise.
void retenirSiPlacee();

} // namespace BaseLivree
