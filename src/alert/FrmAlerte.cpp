/*
 * Runs the alert program's one check. charger reads the data folder from CheminData.cfg and opens
 * its Bolvane.mdb read-only through Data1. AlerteDemarrage then gets verifierKit's message, closes
 * Data1, and asks a single question through platform::dialogs(). A Yes starts the main program.
 * Every failure to read the configuration or the table goes through signalerEchec, so a check that
 * cannot run is never silent.
 */
#include "alert/FrmAlerte.h"

#include "common/CheminDataCfg.h"
#include "common/Tests.h"
#include "data/Colonnes.h"
#include "data/Connexion.h"
#include "data/DataError.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Horloge.h"
#include "platform/Processus.h"

namespace {

// The same text, double blank included, as Plancher's message.
const QString LignePerime =
    QStringLiteral("o   Un médicament, au moins,  de votre bolvane, est périmé !");
const QString LigneInsuffisant =
    QStringLiteral("o   Un médicament, au moins, de votre bolvane, est en quantité insuffisante !");

// A check that could not run must never pass for a kit in good order.
void signalerEchec(const QString& raison) {
    platform::dialogs().message(platform::Icone::Critique,
                                QStringLiteral("La bolvane n'a pas pu être vérifiée.\n") + raison);
}

// Scans the record set from its first row and stops at the first row that passes the test; an
// empty set has no row to test.
template <typename Test> bool trouver(DataSource& data, Test test) {
    // Each call restarts at moveFirst, so the quantity scan does not depend on where the expiry
    // scan stopped.
    for (data.moveFirst(); !data.eof(); data.moveNext())
        if (test())
            return true;
    return false;
}

} // namespace

FrmAlerte::FrmAlerte(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("   Alerte pour Quevral !"));
    // 4680 × 630 twips at 96 dpi.
    resize(312, 42);
}

void FrmAlerte::charger() {
    const QString cfg = platform::app().cheminReglage(QStringLiteral("CheminData.cfg"));
    const auto chemin = CheminDataCfg::lire(cfg);
    // Without a readable configuration, nothing is opened and the failure is shown.
    if (!chemin) {
        signalerEchec(QStringLiteral("Le fichier %1 est absent ou illisible : lancez "
                                     "Bolvane d'urgence pour choisir le dossier des données.")
                          .arg(Connexion::nomPourMessage(cfg)));
        return;
    }
    CheminData = *chemin;
    Data1.setLectureSeule(true);
    Data1.setDatabase(CheminData + QStringLiteral("/Bolvane.mdb"));
    AlerteDemarrage();
}

void FrmAlerte::AlerteDemarrage() {
    QString message;
    // A DataError from opening or reading closes the source before the failure message.
    try {
        message = verifierKit();
    } catch (const DataError& e) {
        Data1.close();
        signalerEchec(e.message());
        return;
    }
    // Released before the question, so the main program may write while it waits for an answer.
    Data1.close();
    if (message.isEmpty())
        return;
    if (platform::dialogs().question(message + QStringLiteral("\nVoulez-vous lancer 'Quevral' ?")))
        lancerBolvane();
}

QString FrmAlerte::verifierKit() {
    Data1.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    Data1.refresh();
    // A table with no column at ColBolvane::QuantiteGroupe's index cannot hold group totals, so it
    // raises a DataError, which AlerteDemarrage reports as a failed check.
    if (Data1.columnCount() <= ColBolvane::QuantiteGroupe)
        throw DataError(QStringLiteral("La table « Bolvane » du fichier %1 n'a pas les "
                                       "colonnes d'une bolvane.")
                            .arg(Connexion::nomPourMessage(Data1.database())));
    const QDate aujourdhui = platform::aujourdhui();
    QString message;
    // Expiry is scanned first so that its line comes first in the message.
    if (trouver(Data1, [&] {
            return TestsKit::estPerime(Data1.column(ColBolvane::Peremption), aujourdhui);
        }))
        message += LignePerime + QLatin1Char('\n');
    if (trouver(Data1, [&] {
            return TestsKit::estInsuffisant(Data1.column(ColBolvane::QuantiteGroupe),
                                            Data1.column(ColBolvane::QuantiteAlerte));
        }))
        message += LigneInsuffisant + QLatin1Char('\n');
    return message;
}

void FrmAlerte::lancerBolvane() {
    const QString programme = platform::app().chemin(QStringLiteral("Bolvane"));
    // Starts with no arguments, in the application folder; if the start fails, a critical message
    // names the program.
    if (!platform::processus().lancer(programme, {}, platform::app().dossier))
        platform::dialogs().message(
            platform::Icone::Critique,
            QStringLiteral("Le programme « %1 » n'a pas pu être lancé.").arg(programme));
}
