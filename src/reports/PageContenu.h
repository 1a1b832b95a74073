#pragma once
// The printed list of the kit's contents: a centred title, one line per row of the medicine
// list, and the moment of printing at the bottom of the last page.

#include <QDateTime>
#include <QList>
#include <QString>

class QPainter;
class QPrinter;
class QTreeWidget;

namespace PageContenu {

// The texts of one row of the medicine list that are printed; the price is not.
struct Ligne {
    QString produit;
    QString forme;
    QString quantite;
    QString peremption; // expiry date, followed by "  [périmé]" when expired
};

// The rows of the medicine list, in the list's order.
QList<Ligne> lignes(const QTreeWidget& LstV);

// Lays the rows out on as many pages as they need; false when a page could not be started.
bool dessiner(QPainter& painter, QPrinter& imprimante, const QList<Ligne>& lignes,
              const QDateTime& moment);

} // namespace PageContenu
