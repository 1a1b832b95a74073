#pragma once
// Writes lines of text down the printable area of a printer, as a printer object does: a
// current position, a current font, text printed one piece after the other, a line ended, a
// new page started when the next line no longer fits. Positions are in twips (1/1440 inch)
// from the top left corner of the printable area.

#include <QFont>
#include <QString>

class QPainter;
class QPrinter;

class Plume {
public:
    // `margeGauche`: where every line starts.
    Plume(QPainter& painter, QPrinter& imprimante, double margeGauche);

    // A new font, neither bold nor underlined.
    void police(const QString& famille, int points);
    void gras(bool actif);
    void souligne(bool actif);

    // Prints at the current position. A text that would pass the right edge goes on at the
    // start of the next line, broken at a blank when it can, so that nothing is cut off.
    void ecrire(const QString& texte);
    // Goes to the start of the next line; the next text goes on a new page if it does not fit.
    void finLigne();

    // Starts a new page at its top.
    void nouvellePage();
    // Prints a text centred on the sheet, wherever the printer's printable area begins.
    void ecrireCentre(const QString& texte);
    // Moves to the footer's line, `marge` above the bottom of the printable area: on the next
    // page when the text already reaches below it, so that the footer never covers it.
    void placerPied(double marge);

    // false once a page could not be started: the rest of the document is lost.
    bool ok() const { return ok_; }

private:
    double largeur(const QString& texte) const;
    double largeurPapier() const;
    // Where the printable area starts from the left edge of the paper.
    double gaucheImprimable() const;
    double hauteurImprimable() const;
    double enPixels(double twips) const;
    double hauteurLigne() const;
    double largeurImprimable() const;
    void dessiner(const QString& texte);
    // How many characters of `texte` fit in `place`, ending before a blank; 0 when none.
    qsizetype coupure(const QString& texte, double place) const;

    QPainter& painter_;
    QPrinter& imprimante_;
    QFont police_;
    double margeGauche_;
    double x_;
    double y_ = 0;
    bool ok_ = true;
};
