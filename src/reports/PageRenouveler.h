#pragma once
// The printed restock list: its title, the date and the months looked ahead, one entry per row
// in the list's order, and the moment of printing at the bottom of the last page.

#include "reports/Renouvellement.h"

#include <QDateTime>

class QPainter;
class QPrinter;

namespace PageRenouveler {

// Lays the rows out on as many pages as they need; false when a page could not be started.
bool dessiner(QPainter& painter, QPrinter& imprimante,
              const QList<Renouvellement::ARenouveler>& lignes, int mois, const QDateTime& moment);

} // namespace PageRenouveler
