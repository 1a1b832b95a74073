/*
 * Turns one kit row into a line of the medicine list. lire copies the row's columns out of the
 * data source. marques decides, from the group quantity, the expiry date and the settings, whether
 * the row is expired or low. creer builds the item with those marks in colour and bold. Contexte
 * holds what stays the same across one listing: the bold font, today's date and the two settings.
 */
#include "browser/LigneListe.h"

#include "common/Bolvane.h"
#include "common/Francais.h"
#include "common/Tests.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"
#include "platform/Horloge.h"

#include <QTreeWidgetItem>
#include <cmath>
#include <optional>

namespace LigneListe {

namespace {

// The column order matches the list's headers in FrmBolvane.
enum Colonne { Produit, Forme, Unites, Peremption, Prix };

const QColor orange(238, 148, 26);

// The group quantity as a whole number, a value exactly halfway going to the even neighbour.
// No range limit: an out-of-range total is still listed, rounded the same way.
std::optional<double> quantiteArrondie(const QVariant& quantiteGroupe) {
    bool ok = false;
    // The value is read as a float, so it is rounded with float precision before nearbyint; a
    // null, non-numeric or infinite value gives no quantity.
    const float valeur = quantiteGroupe.toFloat(&ok);
    if (quantiteGroupe.isNull() || !ok || !std::isfinite(valeur))
        return std::nullopt;
    return std::nearbyint(static_cast<double>(valeur));
}

bool estBas(const std::optional<double>& q, const QVariant& quantiteAlerte) {
    bool ok = false;
    const float alerte = quantiteAlerte.toFloat(&ok);
    // A row with no quantity or no readable alert quantity is never low.
    return q && !quantiteAlerte.isNull() && ok && *q <= static_cast<double>(alerte);
}

void marquer(QTreeWidgetItem& ligne, Colonne colonne, const QColor& couleur, const QFont* gras) {
    ligne.setForeground(colonne, couleur);
    if (gras)
        ligne.setFont(colonne, *gras);
}

} // namespace

Valeurs lire(const DataSource& Data) {
    return {Data.column(ColBolvane::Index),          Data.column(ColBolvane::Medicament),
            Data.column(ColBolvane::FormePharma),    Data.column(ColBolvane::Quantite),
            Data.column(ColBolvane::Peremption),     Data.column(ColBolvane::QuantiteAlerte),
            Data.column(ColBolvane::QuantiteGroupe), Data.column(ColBolvane::Prix)};
}

Contexte::Contexte(const QFont& police)
    : gras(police), aujourdhui(platform::aujourdhui()), listeGras(Bolvane::ListeGras == 1),
      zeroPerime(Bolvane::ZeroPerime != 0) {
    gras.setBold(true);
}

Marques marques(const Valeurs& v, const QDate& aujourdhui, bool zeroPerime) {
    Marques m;
    m.quantite = quantiteArrondie(v.quantiteGroupe);
    m.perime = TestsKit::estPerime(v.peremption, aujourdhui);
    // With the option set, an expired row counts as 0 units. For example, group 5 and alert 2 give
    // 0 ≤ 2, so the row also shows as low.
    if (m.perime && zeroPerime)
        m.quantite = 0;
    m.bas = estBas(m.quantite, v.quantiteAlerte);
    return m;
}

QTreeWidgetItem* creer(const Valeurs& v, const Contexte& contexte) {
    auto* ligne = new QTreeWidgetItem(QStringList{
        Francais::texte(v.medicament), Francais::texte(v.forme), Francais::texte(v.quantite),
        Francais::texte(v.peremption), Francais::texte(v.prix)});
    ligne->setTextAlignment(Unites, Qt::AlignCenter);
    ligne->setTextAlignment(Peremption, Qt::AlignCenter);
    if (contexte.listeGras)
        ligne->setFont(Produit, contexte.gras);

    const Marques m = marques(v, contexte.aujourdhui, contexte.zeroPerime);
    if (m.perime) {
        marquer(*ligne, Produit, rouge, &contexte.gras);
        marquer(*ligne, Unites, rouge, nullptr);
        marquer(*ligne, Peremption, rouge, &contexte.gras);
        const QString unites =
            contexte.zeroPerime ? QStringLiteral("0") : Francais::texte(v.quantite);
        // The suffix is added only when the rounded quantity is not 0. With zeroPerime the
        // quantity is 0, so the suffix never shows.
        ligne->setText(Unites, m.quantite && *m.quantite != 0
                                   ? unites + QStringLiteral(" [ne plus utiliser]")
                                   : unites);
        ligne->setText(Peremption, Francais::texte(v.peremption) + QStringLiteral("  [périmé]"));
    }
    // The low marks are applied after the expired ones, so the Unites column of a row that is both
    // expired and low ends up orange and bold.
    if (m.bas) {
        marquer(*ligne, Produit, rouge, &contexte.gras);
        marquer(*ligne, Unites, orange, &contexte.gras);
    }
    // The kit Index is stored as a qint64 on the first column, where FrmBolvane's list expects it.
    ligne->setData(Produit, Qt::UserRole, v.index.toLongLong());
    return ligne;
}

} // namespace LigneListe
