/*
 * Keeps the position in twips and turns it into device pixels only when drawing, using the
 * printer's resolution. At 600 dpi, for example, 400 twips is 400 × 600 / 1440 ≈ 167 pixels.
 * ecrire fits text into the width left on the line, breaking at the last blank that fits (found by
 * coupure) or mid-word when a word fills a whole line. It starts a new page before a line that
 * would pass the bottom. Callers set the font, write pieces and end lines; placerPied sets the
 * height for a footer.
 */
#include "reports/Plume.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {

const double twipsParPouce = 1440;

} // namespace

Plume::Plume(QPainter& painter, QPrinter& imprimante, double margeGauche)
    : painter_(painter), imprimante_(imprimante), margeGauche_(margeGauche), x_(margeGauche) {}

void Plume::police(const QString& famille, int points) {
    police_ = QFont(famille, points);
    // Courier families get the typewriter hint and all others sans-serif, which guides the font
    // used when the family is not installed.
    police_.setStyleHint(famille.startsWith(QStringLiteral("Courier")) ? QFont::TypeWriter
                                                                       : QFont::SansSerif);
}

void Plume::gras(bool actif) {
    police_.setBold(actif);
}

void Plume::souligne(bool actif) {
    police_.setUnderline(actif);
}

double Plume::enPixels(double twips) const {
    // Example: 1440 twips at 600 dpi is 600 pixels.
    return twips * imprimante_.resolution() / twipsParPouce;
}

double Plume::largeur(const QString& texte) const {
    return QFontMetricsF(police_, &imprimante_).horizontalAdvance(texte) * twipsParPouce /
           imprimante_.resolution();
}

double Plume::hauteurLigne() const {
    return QFontMetricsF(police_, &imprimante_).lineSpacing() * twipsParPouce /
           imprimante_.resolution();
}

double Plume::largeurPapier() const {
    // Paper width in inches times 1440: an A4 sheet about 8.27 inches wide gives about 11906
    // twips.
    return imprimante_.paperRect(QPrinter::Inch).width() * twipsParPouce;
}

double Plume::gaucheImprimable() const {
    return (imprimante_.pageRect(QPrinter::Inch).left() -
            imprimante_.paperRect(QPrinter::Inch).left()) *
           twipsParPouce;
}

double Plume::largeurImprimable() const {
    return imprimante_.pageRect(QPrinter::Inch).width() * twipsParPouce;
}

double Plume::hauteurImprimable() const {
    return imprimante_.pageRect(QPrinter::Inch).height() * twipsParPouce;
}

void Plume::ecrire(const QString& texte) {
    QString reste = texte;
    while (!reste.isEmpty()) {
        // A line at the top of a page is printed even if it is taller than the page.
        if (y_ > 0 && y_ + hauteurLigne() > hauteurImprimable())
            nouvellePage();
        // The room is measured from the current x, so a piece written after another goes on the
        // same line.
        const double place = largeurImprimable() - x_;
        if (largeur(reste) <= place) {
            dessiner(reste);
            return;
        }
        qsizetype n = coupure(reste, place);
        // No blank fits. If the line already holds text, the whole rest moves to a fresh line and
        // is tried again; only at the line's start is a word cut.
        if (n == 0) {
            if (x_ > margeGauche_) {
                finLigne();
                continue;
            }
            // A word longer than a whole line is cut where the line ends.
            n = 1;
            // At least one character is always taken, even one wider than the line, so every pass
            // of the loop shortens reste.
            while (n < reste.size() && largeur(reste.left(n + 1)) <= place)
                ++n;
        }
        dessiner(reste.left(n));
        finLigne();
        reste = reste.mid(n);
        // Leading blanks are dropped so that a continued line starts at the margin.
        while (reste.startsWith(QLatin1Char(' ')))
            reste.remove(0, 1);
    }
}

qsizetype Plume::coupure(const QString& texte, double place) const {
    qsizetype meilleure = 0;
    // Starts at 1, so a blank at index 0 is never a break point. The scan stops at the first
    // prefix that is too wide, since longer prefixes are no narrower. A prefix made only of blanks
    // is never chosen.
    for (qsizetype i = 1; i < texte.size(); ++i) {
        if (texte[i] != QLatin1Char(' '))
            continue;
        const QString debut = texte.left(i);
        if (largeur(debut) > place)
            break;
        if (!debut.trimmed().isEmpty())
            meilleure = i;
    }
    return meilleure;
}

void Plume::dessiner(const QString& texte) {
    painter_.setFont(police_);
    // drawText places the text by its baseline, so the ascent is added to the top of the line.
    const double ascent = QFontMetricsF(police_, &imprimante_).ascent();
    painter_.drawText(QPointF(enPixels(x_), enPixels(y_) + ascent), texte);
    x_ += largeur(texte);
}

void Plume::finLigne() {
    y_ += hauteurLigne();
    x_ = margeGauche_;
}

void Plume::nouvellePage() {
    // A failed page is recorded, but the position is still reset and writing goes on.
    if (!imprimante_.newPage())
        ok_ = false;
    x_ = margeGauche_;
    y_ = 0;
}

void Plume::ecrireCentre(const QString& texte) {
    // Centred on the paper, then shifted left by the printable area's offset, because x counts
    // from that area. Example: paper 11906, text 5000 and offset 360 give x = 3453 − 360 = 3093.
    x_ = (largeurPapier() - largeur(texte)) / 2 - gaucheImprimable();
    ecrire(texte);
}

void Plume::placerPied(double marge) {
    const double basDePage = hauteurImprimable() - marge;
    // Only text already below the footer's line pushes the footer onto a new page; otherwise y
    // simply jumps down to that line.
    if (y_ > basDePage)
        nouvellePage();
    y_ = basDePage;
}
