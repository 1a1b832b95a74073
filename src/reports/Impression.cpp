/*
 * Picks a destination: the system's default printer, else the first installed printer, else a new
 * PDF in the data folder. It sets up A4 portrait and runs the caller's layout function inside
 * envoyer, under the wait cursor. On failure, any PDF is deleted and a French message explains
 * what went wrong. On success, the notice window names the destination, and for a PDF the user is
 * offered to open it.
 */
#include "reports/Impression.h"

#include "common/Bolvane.h"
#include "platform/Dialogs.h"
#include "platform/Horloge.h"
#include "reports/FrmImprime.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace Impression {

namespace {

// A PDF leaves the same margins as the printable area of a usual printer.
const QMarginsF margesPdf(6.35, 6.35, 6.35, 6.35);

// The default printer; when the system names none, the first one installed; null when none.
QPrinterInfo imprimanteDuSysteme() {
    // A null default means the system names none, so any installed printer is tried next.
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    if (!defaut.isNull())
        return defaut;
    const QList<QPrinterInfo> installees = QPrinterInfo::availablePrinters();
    return installees.isEmpty() ? QPrinterInfo() : installees.first();
}

// A file of the data folder named after the document and the moment, never one that exists:
// two prints in the same minute keep both files.
QString cheminPdf(const QString& nomDocument) {
    const QString base =
        nomDocument + QLatin1Char(' ') + maintenant().toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    QString chemin = Bolvane::cheminDonnees(base + QStringLiteral(".pdf"));
    // If "base.pdf" exists, "base (2).pdf" is tried, then "base (3).pdf", and so on until a free
    // name is found.
    for (int n = 2; QFileInfo::exists(chemin); ++n)
        chemin = Bolvane::cheminDonnees(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return chemin;
}

// Imprime: everything succeeded. NonCommence: the painter could not begin, so nothing was sent.
// Interrompu: the painter began, but the layout, the end call or the printer state failed.
enum class Resultat { Imprime, NonCommence, Interrompu };

Resultat envoyer(QPrinter& imprimante, const MiseEnPage& miseEnPage) {
    // The hourglass while the pages are laid out and sent.
    Sablier sablier;
    QPainter painter;
    // Returning here drops the Sablier, which restores the cursor.
    if (!painter.begin(&imprimante))
        return Resultat::NonCommence;
    const bool misEnPage = miseEnPage(painter, imprimante);
    // end() is called even when the layout failed, so the painter is closed before the caller
    // removes a PDF.
    const bool termine = painter.end();
    return misEnPage && termine && imprimante.printerState() != QPrinter::Error
               ? Resultat::Imprime
               : Resultat::Interrompu;
}

void signalerEchec(Resultat resultat, const QString& imprimante, const QString& pdf) {
    QString texte;
    // With a PDF as the destination, this message is chosen whatever the result, since there is no
    // printer to name.
    if (!pdf.isEmpty())
        texte = QStringLiteral("Aucune imprimante n'est installée et le fichier PDF « %1 » n'a "
                               "pas pu être créé.\nRien n'a été imprimé.")
                    .arg(pdf);
    else if (resultat == Resultat::NonCommence)
        texte = QStringLiteral("L'imprimante « %1 » n'a pas pu être utilisée.\nRien n'a été "
                               "imprimé.")
                    .arg(imprimante);
    else
        texte = QStringLiteral("L'impression sur « %1 » a échoué en cours de route.\nLes pages "
                               "imprimées peuvent être incomplètes.")
                    .arg(imprimante);
    platform::dialogs().message(platform::Icone::Critique, texte);
}

void proposerOuverture(const QString& pdf) {
    if (!platform::dialogs().question(
            QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré "
                           "dans le fichier PDF\n« %1 ».\nVoulez-vous l'ouvrir maintenant ?")
                .arg(pdf)))
        return;
    // Reached only if the user answered yes.
    if (!platform::dialogs().ouvrirDocument(pdf))
        platform::dialogs().message(
            platform::Icone::Exclamation,
            QStringLiteral("Le fichier « %1 » n'a pas pu être ouvert : aucun programme ne sait "
                           "afficher les documents PDF.")
                .arg(pdf));
}

} // namespace

Sablier::Sablier() {
    // Override cursors stack; the destructor pops exactly this one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Sablier::~Sablier() {
    QApplication::restoreOverrideCursor();
}

QDateTime maintenant() {
    // The date comes from the program's clock, while the time of day comes from the system.
    return QDateTime(platform::aujourdhui(), QTime::currentTime());
}

bool imprimer(QWidget* proprietaire, const QString& nomDocument, const MiseEnPage& miseEnPage) {
    QPrinter imprimante(QPrinter::HighResolution);
    const QPrinterInfo systeme = imprimanteDuSysteme();
    QString pdf;
    if (systeme.isNull()) {
        pdf = cheminPdf(nomDocument);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
    } else {
        imprimante.setPrinterName(systeme.printerName());
    }
    imprimante.setDocName(nomDocument);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    // Margins are set only for a PDF; a real printer keeps its own printable area.
    if (!pdf.isEmpty())
        imprimante.setPageMargins(margesPdf, QPageLayout::Millimeter);

    const Resultat resultat = envoyer(imprimante, miseEnPage);
    if (resultat != Resultat::Imprime) {
        // A PDF is whole or absent: no half-written file is left to be taken for the list.
        if (!pdf.isEmpty())
            QFile::remove(pdf);
        // In the PDF case, systeme is null and its name goes unused, because signalerEchec picks
        // the PDF message first.
        signalerEchec(resultat, systeme.printerName(), pdf);
        return false;
    }
    // The notice shows the PDF's file name without its folder; the full path appears in the
    // question that follows.
    FrmImprime notice(proprietaire,
                      pdf.isEmpty() ? systeme.printerName() : QFileInfo(pdf).fileName());
    notice.afficher();
    if (!pdf.isEmpty())
        proposerOuverture(pdf);
    return true;
}

} // namespace Impression
