#pragma once
// Whether the kit needs the user's attention: an expired row, or a group at or below its alert
// quantity.

class DataSource;

namespace EvaluationAlerte {

// Scans the kit table through Data and stops at the first row that raises the alert, leaving
// Data on it (or after the last row). Rows whose Peremption is not a date are not considered at
// all; quantities are compared as stored, without rounding. Throws DataError.
bool kitEnAlerte(DataSource& Data);

} // namespace EvaluationAlerte
