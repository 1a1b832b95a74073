// The one printing path: with no printer, a PDF of the data folder, the notice, and the user
// told where the pages went.

#include "FixtureImpression.h"
#include "Pdf.h"
#include "common/Bolvane.h"
#include "reports/FrmImprime.h"
#include "reports/Impression.h"
#include "support/Fichiers.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

namespace {

// Two pages, one word on each.
bool deuxPages(QPainter& painter, QPrinter& imprimante) {
    // Each word is drawn 200 units down the page, where page text extraction picks it up.
    painter.setFont(QFont(QStringLiteral("Arial"), 12));
    painter.drawText(QPointF(0, 200), QStringLiteral("Recto"));
    // If the printer refuses a second page, the callback returns false. That is the same signal
    // the interrupted layout sends in the last test.
    if (!imprimante.newPage())
        return false;
    painter.drawText(QPointF(0, 200), QStringLiteral("Verso"));
    return true;
}

using Genre = platform::ScriptedDialogs::Genre;

} // namespace

// Empty subclass that groups these tests under their own name. All state (dialogs_, attente_,
// pdfs(), donnees()) comes from FixtureImpression.
class ImpressionPdf : public FixtureImpression {};

TEST_F(ImpressionPdf, SansImprimanteLesPagesVontDansUnPdfNommeEtOuvrable) {
    QString noticeVue;
    // The wait hook runs while the notice is shown, so these checks on the modal FrmImprime happen
    // during the print, not after it. The int argument is the requested duration, which is
    // recorded separately in attente_.patiences.
    attente_.enPatientant = [&](int) {
        auto* notice = qobject_cast<FrmImprime*>(QApplication::activeModalWidget());
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(notice->windowTitle().isEmpty());
        noticeVue = notice->LblImprime->text();
    };
    // Answers yes to the question offering to open the PDF, so documentsOuverts gets filled.
    dialogs_.repondreOui();

    ASSERT_TRUE(Impression::imprimer(nullptr, QStringLiteral("Essai"), deuxPages));

    // Exactly one PDF in the data folder shows the pages went to a file.
    ASSERT_EQ(pdfs().size(), 1);
    const QString nom = pdfs().first();
    // The day is written literally, so the fixture's clock must give that day. Only the two-digit
    // hour and minute are left free.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Essai 2024-06-15 \\d\\d-\\d\\d\\.pdf$"))
                    .match(nom)
                    .hasMatch())
        << nom.toStdString();
    const QString chemin = donnees(nom);
    // A single wait of FrmImprime::Duree: the notice was shown once, for its full duration.
    EXPECT_EQ(attente_.patiences, QList<int>{FrmImprime::Duree});
    // The notice shows the bare file name after two line breaks, not the full path.
    EXPECT_EQ(noticeVue, QStringLiteral("Impression sur\n\n") + nom);
    // No modal window is left, so the notice was closed before imprimer returned.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Question);
    // Unlike the notice, the question quotes the full path built by donnees().
    EXPECT_EQ(dialogs_.affiches[0].texte,
              QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré "
                             "dans le fichier PDF\n« %1 ».\nVoulez-vous l'ouvrir maintenant ?")
                  .arg(chemin));
    EXPECT_EQ(dialogs_.documentsOuverts, QStringList{chemin});

    // Reading the PDF back: two pages with one word each, then the A4 size from the page-size
    // info.
    const QStringList pages = Pdf::pages(chemin);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("Recto"));
    EXPECT_EQ(pages[1].trimmed(), QStringLiteral("Verso"));
    EXPECT_TRUE(Pdf::info(chemin, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
}

TEST_F(ImpressionPdf, LeRefusOuLEchecDOuvertureLaissentLeFichierEnPlace) {
    // Answering no leaves the file in place and opens nothing.
    dialogs_.repondreNon();
    ASSERT_TRUE(Impression::imprimer(nullptr, QStringLiteral("Essai"), deuxPages));
    EXPECT_TRUE(dialogs_.documentsOuverts.isEmpty());

    // A second print in the same minute keeps the first file.
    dialogs_.ouvertureImpossible = true;
    dialogs_.repondreOui();
    ASSERT_TRUE(Impression::imprimer(nullptr, QStringLiteral("Essai"), deuxPages));
    // Two files show that the second print got a name distinct from the first rather than
    // replacing it.
    ASSERT_EQ(pdfs().size(), 2);
    // documentsOuverts records the attempted path even when opening fails. value(0) gives an empty
    // string if nothing was attempted, which the next assertion catches.
    const QString second = dialogs_.documentsOuverts.value(0);
    ASSERT_FALSE(second.isEmpty());
    // Three dialogs: the first print's question, the second print's question, then the exclamation
    // about the failed opening.
    ASSERT_EQ(dialogs_.affiches.size(), 3);
    EXPECT_EQ(dialogs_.affiches[2].genre, Genre::Exclamation);
    EXPECT_EQ(dialogs_.affiches[2].texte,
              QStringLiteral("Le fichier « %1 » n'a pas pu être ouvert : aucun programme ne sait "
                             "afficher les documents PDF.")
                  .arg(second));
    // Each of the two prints showed the notice once.
    EXPECT_EQ(attente_.patiences.size(), 2);
}

TEST_F(ImpressionPdf, UnPdfImpossibleAEcrireEstSignaleSansSucces) {
    // The data folder is a plain file: nothing can be created in it, even by the superuser.
    const QString fichier = donnees(QStringLiteral("pas-un-dossier"));
    ecrireFichier(fichier, "x");
    // Pointing CheminData at a plain file makes the PDF path fall under something that is not a
    // directory.
    Bolvane::CheminData = fichier;

    EXPECT_FALSE(Impression::imprimer(nullptr, QStringLiteral("Essai"), deuxPages));

    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Critique);
    // Only the start and end of the message are compared, because the hour and minute in the name
    // vary.
    EXPECT_TRUE(dialogs_.affiches[0].texte.startsWith(
        QStringLiteral("Aucune imprimante n'est installée et le fichier PDF « %1/Essai 2024-06-15 ")
            .arg(fichier)));
    EXPECT_TRUE(dialogs_.affiches[0].texte.endsWith(
        QStringLiteral(".pdf » n'a pas pu être créé.\nRien n'a été imprimé.")));
    // No wait was recorded: the failure is reported before any notice is shown.
    EXPECT_TRUE(attente_.patiences.isEmpty());
    EXPECT_TRUE(dialogs_.documentsOuverts.isEmpty());
}

TEST_F(ImpressionPdf, UneMiseEnPageInterrompueNeLaissePasDeFichier) {
    const auto interrompue = [](QPainter& painter, QPrinter&) {
        painter.drawText(QPointF(0, 200), QStringLiteral("Début"));
        // Returning false after drawing means imprimer must drop the partly written PDF, show a
        // critical message and return false, without a notice.
        return false;
    };
    EXPECT_FALSE(Impression::imprimer(nullptr, QStringLiteral("Essai"), interrompue));
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Critique);
    EXPECT_TRUE(attente_.patiences.isEmpty());
}
