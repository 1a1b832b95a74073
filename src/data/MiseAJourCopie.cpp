#include "data/MiseAJourCopie.h"

#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/Connexion.h"
#include "data/DataError.h"
#include "data/DataSource.h"
#include "platform/Attente.h"

#include <QSqlError>
#include <QSqlQuery>

namespace MiseAJour {

namespace {

void ouvrir(DataSource& ds, const QString& table) {
    ds.setRecordSource(RecordSource::tableEntiere(table));
    ds.refresh();
}

template <typename Action> void pourChaqueLigne(DataSource& source, Action action) {
    for (source.moveFirst(); !source.eof(); source.moveNext())
        action();
}

void vider(DataSource& cible, const QString& table) {
    ouvrir(cible, table);
    pourChaqueLigne(cible, [&] { cible.remove(); });
}

// Old versions wrote "gool" for "gol", and the oldest separated categories with blanks.
QString categorie(const QVariant& ancienne) {
    const QString source = ancienne.toString();
    QString c = QString(source).replace(QStringLiteral("gool"), QStringLiteral("gol"));
    if (!c.contains(QLatin1Char('*')))
        c = QString(source).replace(QLatin1Char(' '), QLatin1Char('*'));
    if (!c.startsWith(QLatin1Char('*')))
        c.prepend(QLatin1Char('*'));
    return c;
}

// The mother branch "Matériel divers pour soins" is now "Matériel divers".
QVariant parent(const QVariant& ancien) {
    if (ancien.isNull())
        return ancien;
    return ancien.toString().replace(QStringLiteral("Matériel divers pour soins"),
                                     QStringLiteral("Matériel divers"));
}

// The rows of one target table, columns by ordinal, stored by one statement prepared once.
class Insertion {
public:
    Insertion(DataSource& cible, const QString& table)
        : fichier_(cible.database()), table_(table), ligne_(cible.columnCount()),
          requete_(Connexion::base(cible.connexion())) {
        const QString marques = QStringList(ligne_.size(), QStringLiteral("?")).join(',');
        if (!requete_.prepare(
                QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table_, marques)))
            echec();
    }
    QVariant& operator[](int colonne) { return ligne_[colonne]; }
    // Stores the row, then starts the next one with every column null.
    void ajouter() {
        for (int i = 0; i < ligne_.size(); ++i)
            requete_.bindValue(i, std::exchange(ligne_[i], QVariant()));
        if (!requete_.exec())
            echec();
    }

private:
    [[noreturn]] void echec() const {
        throw DataError(
            QStringLiteral("Erreur de la base de données %1 : enregistrement dans "
                           "« %2 ».\n(%3)")
                .arg(Connexion::nomPourMessage(fichier_), table_, requete_.lastError().text()));
    }

    QString fichier_;
    QString table_;
    QVariantList ligne_;
    QSqlQuery requete_;
};

void copierFormes(DataSource& source, DataSource& cible) {
    ouvrir(source, QStringLiteral("Forme"));
    ouvrir(cible, QStringLiteral("Forme"));
    Insertion ligne(cible, QStringLiteral("Forme"));
    pourChaqueLigne(source, [&] {
        ligne[ColForme::FormePharmaceutique] = source.column(ColForme::FormePharmaceutique);
        ligne.ajouter();
    });
}

// Old layouts may lack QuantiteGroupe, Groupe and Prix: those read as null. Every row leaves
// alone in its group, keeping its group total.
void copierKit(DataSource& source, DataSource& cible) {
    using namespace ColBolvane;
    ouvrir(source, QStringLiteral("Bolvane"));
    ouvrir(cible, QStringLiteral("Bolvane"));
    // The first new key; no one else writes the new file, so the rows take the keys after it.
    cible.addNew();
    qint64 cle = cible.column(Index).toLongLong();
    cible.cancelUpdate();
    Insertion ligne(cible, QStringLiteral("Bolvane"));
    pourChaqueLigne(source, [&] {
        ligne[Index] = cle;
        for (int c : {Medicament, FormePharma, Quantite, Peremption, QuantiteAlerte})
            ligne[c] = source.column(c);
        ligne[Categorie] = categorie(source.column(Categorie));
        const QVariant total = source.column(QuantiteGroupe);
        ligne[QuantiteGroupe] = total.isNull() ? ligne[Quantite] : total;
        ligne[Groupe] = ListeEtoiles::ajoute(ListeEtoiles::vide, QString::number(cle));
        const QVariant prix = source.column(Prix);
        ligne[Prix] = prix.isNull() ? QVariant(QStringLiteral("")) : prix;
        ligne.ajouter();
        ++cle;
    });
}

void copierArbre(DataSource& source, DataSource& cible) {
    ouvrir(source, QStringLiteral("Arbre"));
    ouvrir(cible, QStringLiteral("Arbre"));
    Insertion ligne(cible, QStringLiteral("Arbre"));
    pourChaqueLigne(source, [&] {
        ligne[ColArbre::Parent] = parent(source.column(ColArbre::Parent));
        ligne[ColArbre::Enfant] = source.column(ColArbre::Enfant);
        ligne.ajouter();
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
