#include "data/MiseAJourCopie.h"

#include "data/Colonnes.h"
#include "data/Connexion.h"
#include "data/DataSource.h"
#include "data/Instruction.h"
#include "platform/Attente.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace MiseAJour {

namespace {

void ouvrir(DataSource& ds, const QString& table) {
    ds.setRecordSource(RecordSource::tableEntiere(table));
    ds.refresh();
}

void vider(DataSource& cible, const QString& table) {
    ouvrir(cible, table);
    for (cible.moveFirst(); !cible.eof(); cible.moveNext())
        cible.remove();
}

// `texte` with every `avant` replaced by `apres`, into `resultat`. Texts are UTF-8: a match of
// whole characters is a match of their bytes.
void remplacer(std::string_view texte, std::string_view avant, std::string_view apres,
               std::string& resultat) {
    resultat.clear();
    for (size_t debut = 0;;) {
        const size_t trouve = texte.find(avant, debut);
        resultat.append(texte.substr(debut, trouve - debut));
        if (trouve == std::string_view::npos)
            return;
        resultat.append(apres);
        debut = trouve + avant.size();
    }
}

// Old versions wrote "gool" for "gol", and the oldest separated categories with blanks.
void categorie(std::string_view source, std::string& c) {
    remplacer(source, "gool", "gol", c);
    if (c.find('*') == std::string::npos)
        remplacer(source, " ", "*", c);
    if (c.empty() || c.front() != '*')
        c.insert(c.begin(), '*');
}

// The mother branch "Matériel divers pour soins" is now "Matériel divers".
void parent(std::string_view ancien, std::string& p) {
    remplacer(ancien, "Matériel divers pour soins", "Matériel divers", p);
}

// Rows stored in one statement: many at once, SQLite's work for a statement being much more
// than its work for a row.
constexpr int lignesParLot = 64;

// The copy of one table: its source rows in the order of their keys, read on SQLite's own
// values, and the target rows, a batch at a time, by statements prepared once. Values copied
// unchanged go from one file to the other as SQLite holds them, with their type.
class Copie {
public:
    Copie(DataSource& source, DataSource& cible, const QString& table)
        : source_(source.connexion(), source.database(), Connexion::lectureDe(table),
                  QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)),
          colonnes_(cible.columnCount()), une_(insertion(cible, table, 1)),
          parLot_(std::max(1, std::min(lignesParLot, une_.parametresPossibles() / colonnes_))),
          lot_(insertion(cible, table, parLot_)), valeurs_(size_t(colonnes_) * parLot_) {}

    // For each source row: `action(source, ligne)` sets the target row's values (those it
    // leaves are null), `ligne` pointing to its first.
    template <typename Action> void pourChaqueLigne(Action action) {
        int lignes = 0;
        while (source_.ligneSuivante()) {
            Valeur* ligne = &valeurs_[size_t(lignes) * colonnes_];
            for (int c = 0; c < colonnes_; ++c)
                ligne[c].mettreNul();
            action(source_, ligne);
            if (++lignes == parLot_) {
                envoyer(lot_, 0, lignes);
                lignes = 0;
            }
        }
        for (int l = 0; l < lignes; ++l)
            envoyer(une_, l, 1);
    }

private:
    static Instruction insertion(DataSource& cible, const QString& table, int lignes) {
        const QString ligne =
            QLatin1Char('(') +
            QStringList(cible.columnCount(), QStringLiteral("?")).join(QLatin1Char(',')) +
            QLatin1Char(')');
        return Instruction(cible.connexion(), cible.database(),
                           Connexion::enregistrementDans(table),
                           QStringLiteral("INSERT INTO \"%1\" VALUES %2")
                               .arg(table, QStringList(lignes, ligne).join(QLatin1Char(','))));
    }

    // Stores `lignes` rows from the row `premiere` on, by the statement made for that many.
    void envoyer(Instruction& insertion, int premiere, int lignes) {
        const int debut = premiere * colonnes_;
        for (int i = 0; i < lignes * colonnes_; ++i)
            insertion.lier(i, valeurs_[size_t(debut + i)]);
        insertion.executer();
    }

    Instruction source_;
    int colonnes_;
    Instruction une_;
    int parLot_;
    Instruction lot_;
    std::vector<Valeur> valeurs_;
};

// Opens both sides of a table's copy; the source's refresh tells a missing table apart.
Copie copie(DataSource& source, DataSource& cible, const QString& table) {
    ouvrir(source, table);
    ouvrir(cible, table);
    return Copie(source, cible, table);
}

void copierFormes(DataSource& source, DataSource& cible) {
    copie(source, cible, QStringLiteral("Forme"))
        .pourChaqueLigne([](Instruction& lu, Valeur* ligne) {
            lu.lire(ColForme::FormePharmaceutique, ligne[ColForme::FormePharmaceutique]);
        });
}

// Old layouts may lack QuantiteGroupe, Groupe and Prix: those read as null. Every row leaves
// alone in its group, keeping its group total.
void copierKit(DataSource& source, DataSource& cible) {
    using namespace ColBolvane;
    Copie c = copie(source, cible, QStringLiteral("Bolvane"));
    // The first new key; no one else writes the new file, so the rows take the keys after it.
    cible.addNew();
    qint64 cle = cible.column(Index).toLongLong();
    cible.cancelUpdate();
    c.pourChaqueLigne([&](Instruction& lu, Valeur* ligne) {
        ligne[Index].mettreEntier(cle);
        for (int col : {Medicament, FormePharma, Quantite, Peremption, QuantiteAlerte})
            lu.lire(col, ligne[col]);
        categorie(lu.texte(Categorie), ligne[Categorie].mettreTexte());
        lu.lire(lu.estNul(QuantiteGroupe) ? Quantite : QuantiteGroupe, ligne[QuantiteGroupe]);
        // A star list holding the row's own key alone.
        ligne[Groupe].mettreTexte().append("*").append(std::to_string(cle)).append("*");
        if (lu.estNul(Prix))
            ligne[Prix].mettreTexte();
        else
            lu.lire(Prix, ligne[Prix]);
        ++cle;
    });
}

void copierArbre(DataSource& source, DataSource& cible) {
    copie(source, cible, QStringLiteral("Arbre"))
        .pourChaqueLigne([](Instruction& lu, Valeur* ligne) {
            if (!lu.estNul(ColArbre::Parent))
                parent(lu.texte(ColArbre::Parent), ligne[ColArbre::Parent].mettreTexte());
            lu.lire(ColArbre::Enfant, ligne[ColArbre::Enfant]);
        });
}

} // namespace

void copier(const QString& ancienne, const QString& arbre, const QString& neuve) {
    DataSource source;
    DataSource cible;
    source.setLectureSeule(true);
    source.setDatabase(ancienne);
    cible.setDatabase(neuve);
    Transaction transaction(cible);
    for (const char* table : {"Forme", "Bolvane", "Arbre"})
        vider(cible, QString::fromLatin1(table));
    copierFormes(source, cible);
    platform::attente().laisserMessages();
    copierKit(source, cible);
    platform::attente().laisserMessages();
    // The oldest kits kept no tree of their own: the new database keeps its standard tree.
    if (!arbre.isEmpty())
        source.setDatabase(arbre);
    if (!arbre.isEmpty() || Connexion::aLaTable(source.connexion(), QStringLiteral("Arbre")))
        copierArbre(source, cible);
    platform::attente().laisserMessages();
    transaction.commit();
}

} // namespace MiseAJour
