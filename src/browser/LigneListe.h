#pragma once
// One row of the medicine list made from one kit row: its texts, its expiry and low-quantity
// marks, its tag.

#include <QDate>
#include <QFont>
#include <QVariant>

class DataSource;
class QTreeWidgetItem;

namespace LigneListe {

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

// The list row; its tag (data of column 0, Qt::UserRole) is the kit row's Index.
QTreeWidgetItem* creer(const Valeurs& valeurs, const Contexte& contexte);

} // namespace LigneListe
