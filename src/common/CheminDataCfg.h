#pragma once
// CheminData.cfg: one record, the data folder between double quotes, then CR LF.

#include <QString>
#include <optional>

namespace CheminDataCfg {

// The first field of the file, or nullopt when the file is missing or cannot be read, or when
// its first line is longer than the settings files are read (FichierReglage).
std::optional<QString> lire(const QString& fichier);
// The first field of one line: leading blanks skipped; a quoted field runs to the next quote,
// an unquoted one to the first comma or the end of the line.
QString premierChamp(const QString& ligne);
// Writes the path quoted, replacing the file whole; false when it cannot be written.
bool ecrire(const QString& fichier, const QString& chemin);

} // namespace CheminDataCfg
