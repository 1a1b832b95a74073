#include "data/MiseAJourCopie.h"

#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/Connexion.h"
#include "data/DataSource.h"
#include "platform/Attente.h"

namespace MiseAJour {

namespace {

void ouvrir(DataSource& ds, const QString& table) {
    ds.setRecordSource(RecordSource::tableEntiere(table));
    ds.refresh();
}

template <typename Action> void pourChaqueLigne(DataSource& source, Action action) {
    if (source.recordCount() == 0)
        return;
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

void copierFormes(DataSource& source, DataSource& cible) {
    ouvrir(source, QStringLiteral("Forme"));
    ouvrir(cible, QStringLiteral("Forme"));
    pourChaqueLigne(source, [&] {
        cible.addNew();
        cible.setColumn(ColForme::FormePharmaceutique,
                        source.column(ColForme::FormePharmaceutique));
        cible.update();
    });
}

// Old layouts may lack QuantiteGroupe, Groupe and Prix: those read as null. Every row leaves
// alone in its group, keeping its group total.
void copierKit(DataSource& source, DataSource& cible) {
    using namespace ColBolvane;
    ouvrir(source, QStringLiteral("Bolvane"));
    ouvrir(cible, QStringLiteral("Bolvane"));
    pourChaqueLigne(source, [&] {
        cible.addNew();
        for (int c : {Medicament, FormePharma, Quantite, Peremption, QuantiteAlerte})
            cible.setColumn(c, source.column(c));
        cible.setColumn(Categorie, categorie(source.column(Categorie)));
        const QVariant total = source.column(QuantiteGroupe);
        cible.setColumn(QuantiteGroupe, total.isNull() ? cible.column(Quantite) : total);
        cible.setColumn(Groupe,
                        ListeEtoiles::ajoute(ListeEtoiles::vide, cible.column(Index).toString()));
        const QVariant prix = source.column(Prix);
        cible.setColumn(Prix, prix.isNull() ? QVariant(QStringLiteral("")) : prix);
        cible.update();
    });
}

void copierArbre(DataSource& source, DataSource& cible) {
    ouvrir(source, QStringLiteral("Arbre"));
    ouvrir(cible, QStringLiteral("Arbre"));
    pourChaqueLigne(source, [&] {
        cible.addNew();
        cible.setColumn(ColArbre::Parent, parent(source.column(ColArbre::Parent)));
        cible.setColumn(ColArbre::Enfant, source.column(ColArbre::Enfant));
        cible.update();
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
