#pragma once
// The two tests on a kit row shared by the listing and both alerts.

#include <QDate>
#include <QVariant>

namespace TestsKit {

// Peremption holds a date strictly earlier than today (empty, null or not a date: false).
bool estPerime(const QVariant& peremption, const QDate& aujourdhui);
// QuantiteGroupe <= QuantiteAlerte, compared in single precision; a null column gives false.
bool estInsuffisant(const QVariant& quantiteGroupe, const QVariant& quantiteAlerte);

} // namespace TestsKit
