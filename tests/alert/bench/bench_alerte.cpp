// Time of the logon check: the form's loading and both scans in process, and the built program
// from its start to its end, on kits of 10,000 rows.

#include "alert/FrmAlerte.h"
#include "common/CheminDataCfg.h"
#include "data/KitSchema.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Horloge.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// An application folder holding a copy of the built program and CheminData.cfg, and a kit of
// `lignes` rows in good order; with `alerte`, the last row is expired and at its alert level,
// so that both scans run to the end and the question is asked.
class Installation {
public:
    // All files live under a temporary folder removed with the object, so each benchmark starts
    // from fresh files.
    Installation(int lignes, bool alerte) {
        dossierApp_ = racine_.filePath(QStringLiteral("app"));
        const QString donnees = racine_.filePath(QStringLiteral("DataVestrand/DataBolvane"));
        QDir().mkpath(dossierApp_);
        QDir().mkpath(donnees);
        // CheminData.cfg goes in the application folder and names the data folder under the same
        // root.
        CheminDataCfg::ecrire(dossierApp_ + QStringLiteral("/CheminData.cfg"), donnees);
        const QString base = donnees + QStringLiteral("/Bolvane.mdb");
        // The empty kit is created with the program's schema before rows are added.
        KitSchema::creerBaseVide(base);
        remplir(base, lignes, alerte);
        // The built program is looked for at ../bin/Alerte next to the benchmark's folder;
        // programmeAlerte starts this copy.
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Alerte"),
                    programme());
    }
    QString dossier() const { return dossierApp_; }
    QString programme() const { return dossierApp_ + QStringLiteral("/Alerte"); }

private:
    static void remplir(const QString& base, int lignes, bool alerte) {
        {
            // The connection is named after the file so it cannot clash with another, and it is
            // removed only after the inner block has released db and q, as removeDatabase
            // requires.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), base);
            db.setDatabaseName(base);
            db.open();
            // A single transaction holds all the inserts.
            db.transaction();
            QSqlQuery q(db);
            q.prepare(QStringLiteral(
                "INSERT INTO Bolvane (Medicament, FormePharma, Quantite, Peremption, Categorie, "
                "QuantiteAlerte, QuantiteGroupe, Groupe, Prix) VALUES (?,?,?,?,?,?,?,?,?)"));
            for (int i = 0; i < lignes; ++i) {
                // Only the last row can differ, so both scans have to read the whole kit before
                // they find it.
                const bool derniere = alerte && i == lignes - 1;
                // Other rows expire in 2999 and have 10 units against an alert of 2; the last has
                // a 2000 date and an alert of 10, equal to its group quantity of 10. Each row's
                // group holds only its own index, i + 1.
                const QVariantList valeurs = {QStringLiteral("Médicament %1").arg(i),
                                              QStringLiteral("Comprimé"),
                                              10.0,
                                              derniere ? QStringLiteral("01/01/2000")
                                                       : QStringLiteral("01/12/2999"),
                                              QStringLiteral("*Cardiologie*Urgences*"),
                                              derniere ? 10.0 : 2.0,
                                              10.0,
                                              QStringLiteral("*%1*").arg(i + 1),
                                              QStringLiteral("3,50")};
                for (const QVariant& v : valeurs)
                    q.addBindValue(v);
                // Any failed insert ends the set-up with an exception.
                if (!q.exec())
                    throw std::runtime_error("cannot fill the kit");
            }
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(base);
    }

    QTemporaryDir racine_;
    QString dossierApp_;
};

void verifierEnProcessus(benchmark::State& state) {
    // A second argument of 1 runs the alert case, 0 the kit in good order.
    const bool alerte = state.range(1) != 0;
    Installation installation(static_cast<int>(state.range(0)), alerte);
    // The form reads its files from this installation's folder.
    platform::app().dossier = installation.dossier();
    // Scripted dialogs replace the real ones, so no window waits for a click; each shown message
    // is recorded in affiches.
    platform::ScriptedDialogs dialogs;
    platform::installerDialogs(&dialogs);
    for (auto _ : state) {
        // The question expected in the alert case is answered no, once per iteration.
        if (alerte)
            dialogs.repondreNon();
        FrmAlerte frm;
        frm.charger();
    }
    // With the alert, exactly one message per iteration is expected, and none without it; any
    // other count marks the run as failed.
    if (dialogs.affiches.size() != (alerte ? static_cast<qsizetype>(state.iterations()) : 0))
        state.SkipWithError("unexpected messages");
    // The scripted dialogs are uninstalled before they go out of scope.
    platform::installerDialogs(nullptr);
}
// 10,000 rows, run once in good order and once with the alert.
BENCHMARK(verifierEnProcessus)
    ->ArgNames({"lignes", "alerte"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

// Start to end of the built program on a kit in good order; 0 rows gives the cost of starting
// the program itself.
void programmeAlerte(benchmark::State& state) {
    Installation installation(static_cast<int>(state.range(0)), false);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        // Each iteration starts a new process with the argument "auto" and waits up to 30 s for it
        // to end.
        p.start(installation.programme(), {QStringLiteral("auto")});
        // On a timeout or a non-zero exit code, the process is killed and waited for, and the
        // benchmark stops with an error.
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            p.kill();
            p.waitForFinished();
            state.SkipWithError("the program did not end cleanly");
            break;
        }
    }
}
// Real time is measured, since the work runs in another process and not on this one's CPU time.
BENCHMARK(programmeAlerte)
    ->ArgNames({"lignes"})
    ->Arg(0)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Offscreen is used unless the environment already names a platform, so the benchmark runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The locale and title are fixed before any benchmark runs.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    platform::app().titre = QStringLiteral("Alerte pour votre bolvane d'urgence");
    // Today is fixed at 15/06/2024, so the 2000 date is always expired and the 2999 ones never
    // are, whatever the run date.
    platform::fixerAujourdhui(QDate(2024, 6, 15));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
