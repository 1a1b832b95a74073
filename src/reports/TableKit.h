#pragma once
// The whole kit as a table for a spreadsheet: a header row, then one row per kit row.

#include "reports/Renouvellement.h"

namespace TableKit {

// Categories as "Cardiologie, Matériel divers"; equivalent products as the names of the other
// members of the row's group.
QList<QStringList> lignes(const QList<Renouvellement::Produit>& kit);

} // namespace TableKit
