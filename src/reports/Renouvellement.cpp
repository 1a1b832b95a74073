/*
 * Builds the restock list from the kit table. lireKit reads every Bolvane row into Produit values.
 * liste marks each row expired, expiring or low through LigneListe::marques and perimeDans, keeps
 * the marked rows and orders them by urgency. resume, entetes and cellules then turn the result
 * into a caption, a header and one row of cells per entry. peremption parses each row's expiry
 * date once, and ARenouveler::date carries it so that the sort and motif reuse it.
 */
#include "reports/Renouvellement.h"

#include "common/Francais.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"

#include <QCollator>
#include <algorithm>

namespace Renouvellement {

namespace {

// Puts months on one scale so that month gaps cross years: June 2024 gives 2024*12+6 = 24294 and
// August 2024 gives 24296, a gap of 2.
int rangMois(const QDate& date) {
    return date.year() * 12 + date.month();
}

// Expired, expiring, low stock alone.
int rang(const ARenouveler& ligne) {
    // If both flags were set, expired would win; liste never sets both, since bientotPerime
    // requires !perime.
    return ligne.perime ? 0 : ligne.bientotPerime ? 1 : 2;
}

} // namespace

QList<Produit> lireKit(const QString& fichier) {
    // setLectureSeule, setDatabase and setRecordSource are all called before refresh, which loads
    // the whole Bolvane table into this local source.
    DataSource Data;
    Data.setLectureSeule(true);
    Data.setDatabase(fichier);
    Data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    Data.refresh();
    QList<Produit> kit;
    // Each row is read whole into LigneListe values plus the two star-list columns that TableKit
    // splits; the list keeps the table's order.
    for (Data.moveFirst(); !Data.eof(); Data.moveNext())
        kit << Produit{LigneListe::lire(Data), Data.column(ColBolvane::Categorie),
                       Data.column(ColBolvane::Groupe)};
    return kit;
}

std::optional<QDate> peremption(const Produit& produit) {
    const QVariant& colonne = produit.valeurs.peremption;
    // A null column gives no date without parsing; any other value is read as text through
    // Francais::lireDate, which may also give none.
    return colonne.isNull() ? std::nullopt : Francais::lireDate(colonne.toString());
}

QString textePeremption(const Produit& produit) {
    const auto date = peremption(produit);
    // Without a readable date the stored text is shown as typed.
    return date ? date->toString(QStringLiteral("dd/MM/yyyy"))
                : Francais::texte(produit.valeurs.peremption);
}

bool perimeDans(const QDate& date, int mois, const QDate& aujourdhui) {
    // Dates before today are left to the expired test. Months are compared, not days: on
    // 15/06/2024 with mois 2, 31/08/2024 gives 24296 - 24294 = 2 and counts, while 01/09/2024
    // gives 3 and does not.
    return date >= aujourdhui && rangMois(date) - rangMois(aujourdhui) <= mois;
}

QString ARenouveler::motif() const {
    QStringList motifs;
    if (perime)
        motifs << QStringLiteral("périmé");
    if (bientotPerime)
        motifs << QStringLiteral("périme le ") + date->toString(QStringLiteral("MM/yyyy"));
    if (insuffisant)
        motifs << QStringLiteral("quantité insuffisante");
    // The reasons follow the order expired, expiring, low; an expiring row with low stock gives
    // "périme le 08/2024, quantité insuffisante".
    return motifs.join(QStringLiteral(", "));
}

QList<ARenouveler> liste(const QList<Produit>& kit, int mois, const QDate& aujourdhui,
                         bool zeroPerime) {
    QList<ARenouveler> lignes;
    for (const Produit& produit : kit) {
        // The expired and low flags come from the listing's own test, with zeroPerime passed
        // through; only the expiring flag is decided here.
        const LigneListe::Marques marques =
            LigneListe::marques(produit.valeurs, aujourdhui, zeroPerime);
        const auto date = peremption(produit);
        // A row already expired is never also marked expiring, so each row falls in a single rank.
        ARenouveler ligne{produit, date, marques.perime,
                          !marques.perime && date && perimeDans(*date, mois, aujourdhui),
                          marques.bas};
        // Rows with no reason are dropped, so an empty kit or a kit in good order gives an empty
        // list.
        if (ligne.perime || ligne.bientotPerime || ligne.insuffisant)
            lignes << ligne;
    }
    // Names are compared by the French locale's collation, with case ignored.
    QCollator collation(Francais::locale());
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    const auto avant = [&](const ARenouveler& a, const ARenouveler& b) {
        if (rang(a) != rang(b))
            return rang(a) < rang(b);
        // Only in the expired and expiring ranks do dates count, the earlier first; low-stock rows
        // go straight to the name.
        if (rang(a) < 2 && *a.date != *b.date)
            return *a.date < *b.date;
        const int noms = collation.compare(Francais::texte(a.produit.valeurs.medicament),
                                           Francais::texte(b.produit.valeurs.medicament));
        if (noms != 0)
            return noms < 0;
        // Rows with the same name are ordered by their index as a number.
        return a.produit.valeurs.index.toLongLong() < b.produit.valeurs.index.toLongLong();
    };
    // stable_sort keeps the kit's order for rows the comparison does not separate.
    std::stable_sort(lignes.begin(), lignes.end(), avant);
    return lignes;
}

QString resume(int mois, const QDate& jour, qsizetype nombre) {
    // 0 and 1 have their own wording; from 2 on the count is inserted, so 3 gives "3 produits à
    // renouveler".
    const QString produits = nombre == 0   ? QStringLiteral("aucun produit à renouveler")
                             : nombre == 1 ? QStringLiteral("1 produit à renouveler")
                                           : QStringLiteral("%1 produits à renouveler").arg(nombre);
    // The end month is jour plus mois: 15/06/2024 with 2 gives 08/2024, the last month perimeDans
    // counts.
    return QStringLiteral("Au %1, péremptions jusqu'à %2 incluses : %3.")
        .arg(jour.toString(QStringLiteral("dd/MM/yyyy")),
             jour.addMonths(mois).toString(QStringLiteral("MM/yyyy")), produits);
}

// Seven headings, in the order cellules fills its seven cells; the two lists must change together.
QStringList entetes() {
    return {QStringLiteral("Produit"),
            QStringLiteral("Forme utilisable"),
            QStringLiteral("Nombre d'unités"),
            QStringLiteral("Quantité du groupe"),
            QStringLiteral("Quantité d'alerte"),
            QStringLiteral("Date de péremption"),
            QStringLiteral("Motif")};
}

QStringList cellules(const ARenouveler& ligne) {
    const LigneListe::Valeurs& v = ligne.produit.valeurs;
    // Every value goes through Francais::texte, except the expiry, which goes through
    // textePeremption and so shows as dd/MM/yyyy when it can be read.
    return {Francais::texte(v.medicament),
            Francais::texte(v.forme),
            Francais::texte(v.quantite),
            Francais::texte(v.quantiteGroupe),
            Francais::texte(v.quantiteAlerte),
            textePeremption(ligne.produit),
            ligne.motif()};
}

} // namespace Renouvellement
