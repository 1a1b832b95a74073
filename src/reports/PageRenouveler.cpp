/*
 * Prints the restock list with a Plume. It writes a centred bold title, then the summary from
 * Renouvellement::resume for the date of printing. Each row follows as two lines built from
 * Renouvellement::cellules, and a footer sits at the bottom of the last page. Cells are read by
 * position through Colonne, so each enum value is used as a cell index.
 */
#include "reports/PageRenouveler.h"

#include "reports/Plume.h"

namespace PageRenouveler {

namespace {

const QString arial = QStringLiteral("Arial");
const QString titre = QStringLiteral("MÉDICAMENTS À RENOUVELER");
// Every line starts this far inside the printable area, in twips; the footer stands this far
// above its bottom.
const double marge = 400;

// The values 0 to 6 index the cells; Motif is 6, so every row's cell list is read up to its
// seventh entry.
enum Colonne { Produit, Forme, Unites, Groupe, Alerte, Peremption, Motif };

// Name and form in bold; below, why it is listed and the figures that say so.
void entree(Plume& plume, const QStringList& cellules) {
    // The figures are printed in this order, each only when its cell is not empty: a row with an
    // empty alert threshold simply skips it.
    static const std::pair<Colonne, QString> chiffres[] = {
        {Unites, QStringLiteral("Unités")},
        {Groupe, QStringLiteral("Total du groupe")},
        {Alerte, QStringLiteral("Seuil d'alerte")},
        {Peremption, QStringLiteral("Péremption")}};
    plume.gras(true);
    plume.ecrire(cellules[Produit]);
    plume.gras(false);
    // An empty form is skipped, so no trailing double blank follows the name.
    if (!cellules[Forme].isEmpty())
        plume.ecrire(QStringLiteral("  ") + cellules[Forme]);
    plume.finLigne();
    // The second line is indented by four blanks under the name.
    plume.ecrire(QStringLiteral("    "));
    plume.souligne(true);
    plume.ecrire(cellules[Motif]);
    plume.souligne(false);
    for (const auto& [colonne, libelle] : chiffres)
        if (!cellules[colonne].isEmpty())
            plume.ecrire(QStringLiteral("   ") + libelle + QStringLiteral(" : ") +
                         cellules[colonne]);
    plume.finLigne();
    plume.finLigne();
}

} // namespace

bool dessiner(QPainter& painter, QPrinter& imprimante,
              const QList<Renouvellement::ARenouveler>& lignes, int mois, const QDateTime& moment) {
    Plume plume(painter, imprimante, marge);
    plume.police(arial, 14);
    plume.gras(true);
    plume.ecrireCentre(titre);
    plume.finLigne();
    plume.finLigne();

    plume.police(arial, 10);
    // The summary and the footer both use this one date, taken from the moment of printing.
    const QDate jour = moment.date();
    plume.ecrire(Renouvellement::resume(mois, jour, lignes.size()));
    plume.finLigne();
    plume.finLigne();

    for (const auto& ligne : lignes)
        entree(plume, Renouvellement::cellules(ligne));

    plume.placerPied(marge);
    plume.police(arial, 8);
    // The footer shows hours and minutes only, with no seconds.
    plume.ecrire(QStringLiteral("Imprimé le %1 à %2")
                     .arg(jour.toString(QStringLiteral("dd/MM/yyyy")),
                          moment.time().toString(QStringLiteral("HH:mm"))));
    plume.finLigne();
    return plume.ok();
}

} // namespace PageRenouveler
