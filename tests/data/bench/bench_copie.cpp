// The upgrade's copy of an old kit (--lignes=N rows, 200,000 by default) against the floor: one
// INSERT … SELECT of the same rows in one transaction, without conversions.

#include "KitVolumineux.h"
#include "data/KitSchema.h"
#include "data/MiseAJourCopie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// Path of the old kit built once in main and read by both benchmarks. dossier is the temporary
// folder that also holds each fresh target.
QString ancienne;
QString dossier;

// A new empty database of this version, made outside the timing.
QString baseNeuve(benchmark::State& etat) {
    // Both benchmarks start each iteration here, so removing and recreating the target stays out
    // of either timing and the two measure only the copy.
    etat.PauseTiming();
    const QString neuve = dossier + QStringLiteral("/neuve.mdb");
    // The previous iteration's file is deleted first so creerBaseVide starts from no file.
    QFile::remove(neuve);
    KitSchema::creerBaseVide(neuve);
    etat.ResumeTiming();
    return neuve;
}

void programme(benchmark::State& etat) {
    // Each iteration copies the old kit into a fresh database through the program's own upgrade
    // copy, with an empty string as second argument.
    for (auto _ : etat)
        MiseAJour::copier(ancienne, QString(), baseNeuve(etat));
}

void plancher(benchmark::State& etat) {
    for (auto _ : etat) {
        const QString neuve = baseNeuve(etat);
        {
            // A named connection used inside a block, so db and q are destroyed before
            // removeDatabase below. Qt warns when a connection still in use is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "plancher");
            db.setDatabaseName(neuve);
            db.open();
            QSqlQuery q(db);
            // Attaching the old file lets each INSERT … SELECT read the old tables and write the
            // new ones in one statement.
            q.exec(QStringLiteral("ATTACH DATABASE '%1' AS ancienne").arg(ancienne));
            db.transaction();
            // Forme is copied column for column. Bolvane and Arbre name their columns and leave
            // out Index, so the new tables hand out fresh keys.
            for (const char* sql :
                 {"INSERT INTO Forme SELECT * FROM ancienne.Forme",
                  "INSERT INTO Bolvane (Medicament, FormePharma, Quantite, Peremption, Categorie, "
                  "QuantiteAlerte) SELECT Medicament, FormePharma, Quantite, Peremption, "
                  "Categorie, QuantiteAlerte FROM ancienne.Bolvane",
                  "INSERT INTO Arbre (Parent, Enfant) SELECT Parent, Enfant FROM ancienne.Arbre"})
                if (!q.exec(QString::fromUtf8(sql)))
                    etat.SkipWithError(q.lastError().text().toUtf8().constData());
            // All three inserts share this one commit.
            db.commit();
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("plancher");
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int lignes = 200000;
    // --lignes=N sets the row count. atoi gives 0 for text that is not a number.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--lignes=", 9) == 0)
            lignes = std::atoi(argv[i] + 9);
    // The temporary folder and every database in it are removed when main returns.
    QTemporaryDir racine;
    dossier = racine.path();
    ancienne = dossier + QStringLiteral("/ancienne.mdb");
    KitVolumineux::fabriquer(ancienne, lignes, KitVolumineux::Sorte::Ancien);
    // Three timed iterations each, reported in milliseconds, since one iteration copies the whole
    // kit.
    for (auto* bench : {benchmark::RegisterBenchmark("Programme", programme),
                        benchmark::RegisterBenchmark("Plancher", plancher)})
        bench->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
