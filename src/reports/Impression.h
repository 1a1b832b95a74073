#pragma once
// Printing a document: on the system's default printer, or, when there is none, to a PDF file in
// the data folder that the user is told about and may open.

#include <QDateTime>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace Impression {

// Lays the document out with `painter`, already begun on `imprimante` (A4 portrait); calls
// imprimante.newPage() between pages. false when the document could not be laid out.
using MiseEnPage = std::function<bool(QPainter& painter, QPrinter& imprimante)>;

// Prints through `miseEnPage`, showing the printing notice, and tells the user in French where
// the pages went or why nothing was printed. `nomDocument` names the PDF file ("Contenu bolvane"
// gives "Contenu bolvane 2026-12-13 10-42.pdf"). true when the document was printed whole.
bool imprimer(QWidget* proprietaire, const QString& nomDocument, const MiseEnPage& miseEnPage);

// The moment of printing, as documents and PDF names show it: today's date of the program's
// clock, the time of day.
QDateTime maintenant();

// The hourglass over the whole program while it lives: printing work the user waits for.
class Sablier {
public:
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

} // namespace Impression
