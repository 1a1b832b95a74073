#pragma once
// The items to renew before the next check of the kit: expired, expiring within the months
// looked ahead, or whose equivalence group has fallen to its alert quantity.

#include "browser/LigneListe.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

namespace Renouvellement {

// A kit row as the restock list and the exports read it.
struct Produit {
    LigneListe::Valeurs valeurs;
    QVariant categorie;
    QVariant groupe;
};
// Every row of the kit database `fichier`, in the table's order, read once through a read-only
// data source of its own. Throws DataError.
QList<Produit> lireKit(const QString& fichier);

// The expiry date of a row; none when Peremption is empty, null or not a date.
std::optional<QDate> peremption(const Produit& produit);
// "dd/mm/yyyy" for a readable expiry date, the stored text otherwise.
QString textePeremption(const Produit& produit);

// Not expired yet, and its expiry month comes at most `mois` calendar months after the current
// one: on 15 June with 2 months, June (expired after its first day), July and August, not
// September.
bool perimeDans(const QDate& peremption, int mois, const QDate& aujourdhui);

struct ARenouveler {
    Produit produit;
    // Its expiry date, read once; set for every expired or expiring row.
    std::optional<QDate> date;
    bool perime = false;
    bool bientotPerime = false;
    bool insuffisant = false;
    // "périmé", "périme le mm/aaaa", "quantité insuffisante", several joined by ", ".
    QString motif() const;
};

// The rows to renew, most urgent first: expired (oldest month first), then expiring (soonest
// month first), then low stock alone; by name within a rank. The expiry and low-stock tests are
// the listing's; the low stock of a row is judged on its group's total.
QList<ARenouveler> liste(const QList<Produit>& kit, int mois, const QDate& aujourdhui,
                         bool zeroPerime);

// What a list of `nombre` rows made on `jour` covers: "Au 15/06/2024, péremptions jusqu'à
// 08/2024 incluses : 3 produits à renouveler."
QString resume(int mois, const QDate& jour, qsizetype nombre);

// The columns of the restock list, shown, printed and exported alike.
QStringList entetes();
QStringList cellules(const ARenouveler& ligne);

} // namespace Renouvellement
