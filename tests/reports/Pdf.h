#pragma once
// Reading back a printed PDF with the poppler tools.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace Pdf {

// Output of a poppler tool run on the file; fails the test when the tool cannot run.
QString outil(const QString& programme, const QStringList& arguments);
// The text of every page as laid out (pdftotext -layout), pages split at the form feed.
QStringList pages(const QString& fichier);
// A field of pdfinfo's report ("Pages", "Page size").
QString info(const QString& fichier, const QString& champ);

// The lines of every page as pdftohtml reads them, blanks kept, bold text between "<b>" and
// "</b>".
QList<QStringList> lignes(const QString& fichier);

// A word and where it stands on its page, in points from the top left corner of the sheet.
struct Mot {
    QString texte;
    QRectF cadre;
};
// The words of every page (pdftotext -bbox).
QList<QList<Mot>> mots(const QString& fichier);

// Whether a line is drawn under the word: a dark run across its whole width between its
// baseline and its bottom, on the page rendered by pdftoppm.
bool souligne(const QString& fichier, int page, const QRectF& cadre);

} // namespace Pdf
