// Bolvane's main window from its construction to the whole kit listed, against the floor doing
// the same queries and filling the same list, on kits of 1 row and of --lignes=N rows (100,000
// by default). What counts is the growth from the 1-row kit to the large one.

#include "BancFenetre.h"
#include "KitVolumineux.h"
#include "Plancher.h"
#include "browser/FrmBolvane.h"
#include "common/Bolvane.h"

#include <QApplication>
#include <QDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Data folders by kit size.
std::map<int, QString> dossiers;

void programme(benchmark::State& etat) {
    Bolvane::CheminData = dossiers.at(static_cast<int>(etat.range(0)));
    Bolvane::NoeudSel = 1;
    for (auto _ : etat) {
        auto fenetre = std::make_unique<FrmBolvane>();
        fenetre->show();
        etat.PauseTiming();
        etat.counters["lignes"] = fenetre->LstV->topLevelItemCount();
        fenetre.reset();
        etat.ResumeTiming();
    }
}

void plancher(benchmark::State& etat) {
    const QString base = dossiers.at(static_cast<int>(etat.range(0))) + "/Bolvane.mdb";
    for (auto _ : etat) {
        std::unique_ptr<QWidget> fenetre(Plancher::demarrerBolvane(base));
        etat.PauseTiming();
        fenetre.reset();
        etat.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv) {
    BancFenetre banc;
    QApplication application(argc, argv);
    int lignes = 100000;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--lignes=", 9) == 0)
            lignes = std::atoi(argv[i] + 9);
    for (int n : {1, lignes}) {
        const QString dossier = banc.racine.filePath(QStringLiteral("DataBolvane%1").arg(n));
        QDir().mkpath(dossier);
        KitVolumineux::fabriquer(dossier + "/Bolvane.mdb", n, KitVolumineux::Sorte::Courant);
        dossiers[n] = dossier;
    }
    for (auto* bench : {benchmark::RegisterBenchmark("Programme", programme),
                        benchmark::RegisterBenchmark("Plancher", plancher)})
        bench->Arg(1)->Arg(lignes)->Unit(benchmark::kMillisecond)->MinTime(2);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
