#pragma once
// One row of the medicine list made from one kit row: its texts, its expiry and low-quantity
// marks, its tag.

#include <QColor>
#include <QDate>
#include <QFont>
#include <QVariant>
#include <optional>

class DataSource;
class QTreeWidgetItem;

namespace LigneListe {

// The red of expired and low rows, wherever the kit is listed.
inline const QColor rouge(255, 0, 0);

// The columns of a kit row that the list shows or tests.
struct Valeurs {
    QVariant index;
    QVariant medicament;
    QVariant forme;
    QVariant quantite;
    QVariant peremption;
    QVariant quantiteAlerte;
    QVariant quantiteGroupe;
    QVariant prix;
};
// The current row of Data.
Valeurs lire(const DataSource& Data);

// What every row of one listing shares: the settings and the date it is tested against.
struct Contexte {
    explicit Contexte(const QFont& police);
    QFont gras;
    QDate aujourdhui;
    bool listeGras;
    bool zeroPerime;
};

// The marks a listing gives a kit row.
struct Marques {
    bool perime = false;
    // At or below the alert quantity: the group quantity rounded to a whole number (halfway to
    // the even neighbour), 0 for an expired row when expired rows count as 0.
    bool bas = false;
    // That whole group quantity; none when the column is not a number.
    std::optional<double> quantite;
};
Marques marques(const Valeurs& valeurs, const QDate& aujourdhui, bool zeroPerime);

// The list row; its tag (data of column 0, Qt::UserRole) is the kit row's Index.
QTreeWidgetItem* creer(const Valeurs& valeurs, const Contexte& contexte);

} // namespace LigneListe
