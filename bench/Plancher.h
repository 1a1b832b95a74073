#pragma once
// The floor of the benchmarks: the same queries and the same list as the programs, written the
// plain way with Qt and QtSql alone. What the programs cost beyond it is their own overhead.

#include <QString>

class QWidget;

namespace Plancher {

// Bolvane's start on the kit `base`: its tree, its alert scan, and a window listing the whole
// kit, shown. The caller owns the window.
QWidget* demarrerBolvane(const QString& base);
// Alerte's two scans on the kit `base`; the question's text, or "" when nothing is to report.
QString verifierAlerte(const QString& base);

} // namespace Plancher
