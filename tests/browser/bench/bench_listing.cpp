// Listing speed on a kit of 10,000 rows: the whole kit, a mother branch of ten children, and one
// sub-branch.

#include "BancFenetre.h"
#include "browser/FrmBolvane.h"
#include "common/Bolvane.h"
#include "data/KitSchema.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <benchmark/benchmark.h>

namespace {

// Main points the data folder at a temporary folder, creates an empty kit there and fills it
// through remplir, then builds one FrmBolvane that the benchmarks share through the fenetre
// pointer. Each benchmark finds a tree node by its text and times repeated TV_NodeClick calls on
// it, then records how many rows the list holds. The kit is written before the window is built.
constexpr int lignes = 10000;
constexpr int enfants = 10;

// Set in main before the benchmarks run; noeud and lister dereference it.
FrmBolvane* fenetre = nullptr;

void remplir(const QString& base) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "remplir");
        db.setDatabaseName(base);
        db.open();
        // One transaction around every insert, so SQLite commits once instead of once per row.
        db.transaction();
        QSqlQuery q(db);
        q.exec("INSERT INTO Arbre (Parent, Enfant) VALUES ('Toute la bolvane', ''), "
               "('Dix disciplines', '')");
        q.prepare("INSERT INTO Arbre (Parent, Enfant) VALUES ('Dix disciplines', ?)");
        for (int i = 0; i < enfants; ++i) {
            q.addBindValue(QStringLiteral("Discipline %1").arg(i));
            q.exec();
        }
        q.prepare("INSERT INTO Bolvane (Medicament, FormePharma, Quantite, Peremption, "
                  "Categorie, QuantiteAlerte, QuantiteGroupe, Groupe, Prix) "
                  "VALUES (?, 'Comprimé', ?, ?, ?, 2, ?, '*', '3,5')");
        for (int i = 0; i < lignes; ++i) {
            q.addBindValue(QStringLiteral("Médicament %1").arg(i));
            q.addBindValue(i % 7);
            // Peremption, for example i=13 gives "01/02/2023": month 1+13%12=2, year 20+13%10=23.
            q.addBindValue(
                QStringLiteral("01/%1/20%2").arg(1 + i % 12, 2, 10, QChar('0')).arg(20 + i % 10));
            // Two disciplines per row, for example i=3 gives "*Discipline 3*Discipline 8*Matériel
            // divers*" since 3*7%13=8; when both numbers match, as at i=0, the row names one
            // discipline twice.
            q.addBindValue(QStringLiteral("*Discipline %1*Discipline %2*Matériel divers*")
                               .arg(i % enfants)
                               .arg(i * 7 % 13));
            q.addBindValue(i % 7);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("remplir");
}

// Walks the whole tree in order and returns the first node whose column 0 equals the text.
QTreeWidgetItem* noeud(const QString& texte) {
    for (QTreeWidgetItemIterator it(fenetre->TV); *it; ++it)
        if ((*it)->text(0) == texte)
            return *it;
    return nullptr;
}

void lister(benchmark::State& etat, const QString& branche) {
    QTreeWidgetItem* n = noeud(branche);
    for (auto _ : etat)
        fenetre->TV_NodeClick(n);
    // Read after the loop, so it counts the rows left by the last click.
    etat.counters["lignes"] = fenetre->LstV->topLevelItemCount();
}

void TouteLaBolvane(benchmark::State& etat) {
    lister(etat, QStringLiteral("Toute la bolvane"));
}
void BrancheMereDeDixEnfants(benchmark::State& etat) {
    lister(etat, QStringLiteral("Dix disciplines"));
}
void SousBranche(benchmark::State& etat) {
    lister(etat, QStringLiteral("Discipline 3"));
}
BENCHMARK(TouteLaBolvane)->Unit(benchmark::kMillisecond);
BENCHMARK(BrancheMereDeDixEnfants)->Unit(benchmark::kMillisecond);
BENCHMARK(SousBranche)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    BancFenetre banc;
    QApplication application(argc, argv);
    Bolvane::CheminData = banc.racine.filePath("DataBolvane");
    QDir().mkpath(Bolvane::CheminData);
    KitSchema::creerBaseVide(Bolvane::cheminBase());
    remplir(Bolvane::cheminBase());
    // Built after the kit is filled and kept for every benchmark.
    FrmBolvane f;
    fenetre = &f;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
