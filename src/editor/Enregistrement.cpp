#include "editor/Enregistrement.h"

#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"

#include <QHash>
#include <QStringList>

static void ecrireFiche(DataSource& data, const FicheMedicament& f, const GroupeEquivalence& g) {
    data.setColumn(ColBolvane::Medicament, f.nom);
    data.setColumn(ColBolvane::FormePharma, f.forme);
    data.setColumn(ColBolvane::Quantite, f.quantite);
    data.setColumn(ColBolvane::Peremption, f.peremption);
    data.setColumn(ColBolvane::Categorie, f.categories);
    data.setColumn(ColBolvane::QuantiteAlerte, f.alerte);
    data.setColumn(ColBolvane::QuantiteGroupe, g.quantite);
    data.setColumn(ColBolvane::Groupe, g.liste);
    data.setColumn(ColBolvane::Prix, f.prix);
}

static void ecrireGroupe(DataSource& data, float quantite, const QString& liste) {
    data.edit();
    data.setColumn(ColBolvane::QuantiteGroupe, quantite);
    data.setColumn(ColBolvane::Groupe, liste);
    data.update();
}

static QString indexCourant(const DataSource& data) {
    return QString::number(data.column(ColBolvane::Index).toLongLong());
}

// The current row as a group of one: its own Index and quantity.
static void ecrireSeul(DataSource& data) {
    ecrireGroupe(data, data.column(ColBolvane::Quantite).toFloat(),
                 ListeEtoiles::ajoute(ListeEtoiles::vide, indexCourant(data)));
}

// The quantity of each row of the star list, by Index, as stored before the save: what a member
// taken from another group takes away from that group's total. Each is looked up by its key.
static QHash<QString, float> quantitesStockees(DataSource& data, const QString& liste) {
    QHash<QString, float> quantites;
    for (const QString& membre : ListeEtoiles::elements(liste)) {
        data.setRecordSource(RecordSource::kitParIndex(membre.toLongLong()));
        data.refresh();
        if (!data.eof())
            quantites.insert(membre, data.column(ColBolvane::Quantite).toFloat());
    }
    return quantites;
}

// Gives every member of the group its total and list. Rows of listeInitiale that are no longer
// members become groups of one. A member taken from another group leaves it: the rows still
// listing it lose its Index and its stored quantity, and a row left alone is a group of one.
static void ecrireGroupes(DataSource& data, const GroupeEquivalence& groupe,
                          const QString& listeInitiale, const QHash<QString, float>& avant) {
    const QStringList membres = ListeEtoiles::elements(groupe.liste);
    data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    data.refresh();
    for (data.moveFirst(); !data.eof(); data.moveNext()) {
        const QString n = indexCourant(data);
        if (ListeEtoiles::contient(groupe.liste, n)) {
            ecrireGroupe(data, groupe.quantite, groupe.liste);
            continue;
        }
        if (ListeEtoiles::contient(listeInitiale, n)) {
            ecrireSeul(data);
            continue;
        }
        QString liste = data.column(ColBolvane::Groupe).toString();
        float total = data.column(ColBolvane::QuantiteGroupe).toFloat();
        bool quitte = false;
        for (const QString& m : membres)
            if (ListeEtoiles::contient(liste, m)) {
                liste = ListeEtoiles::retire(liste, m);
                total -= avant.value(m);
                quitte = true;
            }
        if (!quitte)
            continue;
        if (ListeEtoiles::retire(liste, n) == ListeEtoiles::vide)
            ecrireSeul(data);
        else
            ecrireGroupe(data, total, liste);
    }
}

GroupeEquivalence enregistrerNouveau(DataSource& data, const FicheMedicament& fiche,
                                     const GroupeEquivalence& equivalents) {
    Transaction transaction(data);
    const auto avant = quantitesStockees(data, equivalents.liste);
    data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    data.refresh();
    data.addNew();
    const GroupeEquivalence groupe{equivalents.quantite + fiche.quantite,
                                   ListeEtoiles::ajoute(equivalents.liste, indexCourant(data))};
    ecrireFiche(data, fiche, groupe);
    data.update();
    ecrireGroupes(data, groupe, ListeEtoiles::vide, avant);
    transaction.commit();
    return groupe;
}

GroupeEquivalence enregistrerModification(DataSource& data, qint64 index,
                                          const FicheMedicament& fiche,
                                          const GroupeEquivalence& equivalents,
                                          const QString& listeInitiale) {
    const GroupeEquivalence groupe{equivalents.quantite + fiche.quantite, equivalents.liste};
    Transaction transaction(data);
    const auto avant = quantitesStockees(data, groupe.liste);
    data.setRecordSource(RecordSource::kitParIndex(index));
    data.refresh();
    data.edit();
    ecrireFiche(data, fiche, groupe);
    data.update();
    ecrireGroupes(data, groupe, listeInitiale, avant);
    transaction.commit();
    return groupe;
}
