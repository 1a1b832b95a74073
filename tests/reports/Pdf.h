#pragma once
// Reading back a printed PDF with the poppler tools.

#include <QString>
#include <QStringList>

namespace Pdf {

// Output of a poppler tool run on the file; fails the test when the tool cannot run.
QString outil(const QString& programme, const QStringList& arguments);
// The text of every page as laid out (pdftotext -layout), pages split at the form feed.
QStringList pages(const QString& fichier);
// Its number of pages and page size in points, as pdfinfo tells them.
QString info(const QString& fichier, const QString& champ);

} // namespace Pdf
