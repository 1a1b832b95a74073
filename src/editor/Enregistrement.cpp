#include "editor/Enregistrement.h"

#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"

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

GroupeEquivalence enregistrerNouveau(DataSource& data, const FicheMedicament& fiche,
                                     const GroupeEquivalence& equivalents) {
    Transaction transaction(data);
    data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    data.refresh();
    data.addNew();
    const GroupeEquivalence groupe{equivalents.quantite + fiche.quantite,
                                   ListeEtoiles::ajoute(equivalents.liste, indexCourant(data))};
    ecrireFiche(data, fiche, groupe);
    data.update();

    for (data.moveFirst(); !data.eof(); data.moveNext())
        if (ListeEtoiles::contient(groupe.liste, indexCourant(data)))
            ecrireGroupe(data, groupe.quantite, groupe.liste);
    transaction.commit();
    return groupe;
}

GroupeEquivalence enregistrerModification(DataSource& data, qint64 index,
                                          const FicheMedicament& fiche,
                                          const GroupeEquivalence& equivalents,
                                          const QString& listeInitiale) {
    const GroupeEquivalence groupe{equivalents.quantite + fiche.quantite, equivalents.liste};
    Transaction transaction(data);
    data.setRecordSource(RecordSource::kitParIndex(index));
    data.refresh();
    data.edit();
    ecrireFiche(data, fiche, groupe);
    data.update();

    data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    data.refresh();
    for (data.moveFirst(); !data.eof(); data.moveNext()) {
        const QString n = indexCourant(data);
        const bool membre = ListeEtoiles::contient(groupe.liste, n);
        if (ListeEtoiles::contient(listeInitiale, n) && !membre)
            ecrireGroupe(data, data.column(ColBolvane::Quantite).toFloat(),
                         ListeEtoiles::ajoute(ListeEtoiles::vide, n));
        else if (membre)
            ecrireGroupe(data, groupe.quantite, groupe.liste);
    }
    transaction.commit();
    return groupe;
}
