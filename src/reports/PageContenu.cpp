/*
 * Prints the kit list. lignes copies the first four columns of each top-level row of a tree into
 * Ligne records. dessiner lays those records out with a Plume: a leading empty line, a centred
 * bold underlined title, four blank lines, then one Courier entry per record. A two-line footer
 * goes at the bottom, placed by placerPied. The result is Plume::ok, which is false once a page
 * could not be started.
 */
#include "reports/PageContenu.h"

#include "platform/AppInfo.h"
#include "reports/Plume.h"

#include <QTreeWidget>

namespace PageContenu {

namespace {

const QString arial = QStringLiteral("Arial");
const QString courier = QStringLiteral("Courier New");
const QString titre = QStringLiteral("CONTENU DE LA BOLVANE D'URGENCE");
// Every line starts this far inside the printable area, in twips; the footer stands this far
// above its bottom.
const double marge = 400;

// Each piece sets its own style and resets bold and underline afterwards, so the next piece starts
// plain.
void morceau(Plume& plume, const QString& texte, bool gras, bool souligne) {
    plume.gras(gras);
    plume.souligne(souligne);
    plume.ecrire(texte);
    plume.gras(false);
    plume.souligne(false);
}

void ligneDuKit(Plume& plume, const Ligne& l) {
    morceau(plume, l.produit, true, true);
    morceau(plume, QStringLiteral("  ") + l.forme, false, false);
    morceau(plume, QStringLiteral("  Quantité : "), true, false);
    // The quantity is underlined only when the expiry text contains "périmé".
    morceau(plume, l.quantite, false, l.peremption.contains(QStringLiteral("périmé")));
    morceau(plume, QStringLiteral("  Périmé le "), true, false);
    // Keeps only the first ten characters of the expiry text, so anything after them, such as the
    // expiry marker, is not printed.
    morceau(plume, l.peremption.left(10), false, false);
    plume.finLigne();
    // The second end of line leaves a blank line between entries.
    plume.finLigne();
}

} // namespace

QList<Ligne> lignes(const QTreeWidget& LstV) {
    QList<Ligne> resultat;
    for (int i = 0; i < LstV.topLevelItemCount(); ++i) {
        const QTreeWidgetItem& l = *LstV.topLevelItem(i);
        // Only columns 0 to 3 are copied; any later column is left out.
        resultat.append({l.text(0), l.text(1), l.text(2), l.text(3)});
    }
    return resultat;
}

bool dessiner(QPainter& painter, QPrinter& imprimante, const QList<Ligne>& lignes,
              const QDateTime& moment) {
    Plume plume(painter, imprimante, marge);
    // The leading empty line, in the font a printer starts with.
    plume.police(arial, 10);
    plume.finLigne();

    plume.police(arial, 14);
    plume.gras(true);
    plume.souligne(true);
    plume.ecrireCentre(titre);
    // The title's own line, then four blank lines below it.
    plume.finLigne();
    for (int i = 0; i < 4; ++i)
        plume.finLigne();

    plume.police(courier, 10);
    for (const Ligne& l : lignes)
        ligneDuKit(plume, l);

    // Jumps to the footer's line, 400 twips above the bottom of the printable area, and onto a new
    // page if the entries already reach below it.
    plume.placerPied(marge);
    plume.police(arial, 8);
    plume.ecrire(QStringLiteral("Imprimé le  ") +
                 moment.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  à  ") +
                 moment.time().toString(QStringLiteral("HH:mm:ss")));
    plume.finLigne();
    plume.ecrire(QStringLiteral("Bolvane d'urgence, ") + platform::app().droits);
    plume.finLigne();
    return plume.ok();
}

} // namespace PageContenu
