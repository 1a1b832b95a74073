/*
 * Turns the kit rows read by Renouvellement::lireKit into a table of strings: a header row of nine
 * titles, then one row per kit row. Each row holds the row's values, its categories split from
 * their star list, and the names of the other members of its group. A first pass maps each row's
 * index text to its product name so that the second pass can name those equivalents.
 */
#include "reports/TableKit.h"

#include "common/Francais.h"
#include "common/ListeEtoiles.h"

#include <QHash>

namespace TableKit {

namespace {

const QString virgule = QStringLiteral(", ");

// Splits a star-delimited column, read as text, into its items.
QStringList elements(const QVariant& listeEtoiles) {
    return ListeEtoiles::elements(Francais::texte(listeEtoiles));
}

} // namespace

QList<QStringList> lignes(const QList<Renouvellement::Produit>& kit) {
    // If two rows share an index, the later name replaces the earlier one.
    QHash<QString, QString> noms;
    for (const auto& p : kit)
        noms.insert(Francais::texte(p.valeurs.index), Francais::texte(p.valeurs.medicament));

    QList<QStringList> table{{QStringLiteral("Produit"), QStringLiteral("Forme utilisable"),
                              QStringLiteral("Nombre d'unités"),
                              QStringLiteral("Date de péremption"), QStringLiteral("Catégories"),
                              QStringLiteral("Quantité d'alerte"),
                              QStringLiteral("Quantité du groupe"),
                              QStringLiteral("Produits équivalents"), QStringLiteral("Prix")}};
    for (const auto& p : kit) {
        const LigneListe::Valeurs& v = p.valeurs;
        const QString soi = Francais::texte(v.index);
        QStringList equivalents;
        // A member equal to the row itself, or whose index names no kit row, is left out; a group
        // holding the row's own index and one other gives just the other's name.
        for (const QString& membre : elements(p.groupe))
            if (membre != soi && noms.contains(membre))
                equivalents << noms.value(membre);
        // Cells follow the header's order; the nine must stay aligned.
        table << QStringList{Francais::texte(v.medicament),
                             Francais::texte(v.forme),
                             Francais::texte(v.quantite),
                             Renouvellement::textePeremption(p),
                             elements(p.categorie).join(virgule),
                             Francais::texte(v.quantiteAlerte),
                             Francais::texte(v.quantiteGroupe),
                             equivalents.join(virgule),
                             Francais::texte(v.prix)};
    }
    return table;
}

} // namespace TableKit
