#pragma once
// Saving an item of the editor into the kit table, with the upkeep of its equivalence group.
// Each save is one transaction: the row and its whole group, or nothing.

#include <QString>

class DataSource;

// The values of one kit row as the editor holds them.
struct FicheMedicament {
    QString nom;
    QString forme;
    float quantite = 0;
    QString peremption;
    QString categories;
    float alerte = 0;
    QString prix;
};

// An equivalence group: total quantity and star list of its members' Index values.
struct GroupeEquivalence {
    float quantite = 0;
    QString liste;
};

// Adds a new row. equivalents: the rows chosen as equivalent (total and list, without the new
// row); those taken from another group leave it. Returns the group written, the new row
// included.
GroupeEquivalence enregistrerNouveau(DataSource& data, const FicheMedicament& fiche,
                                     const GroupeEquivalence& equivalents);

// Changes row index. equivalents: the group's total without this row's quantity, and its list
// now; listeInitiale: the list as stored when editing began. Rows that left the group become
// groups of one; rows taken from another group leave it. Returns the group written.
GroupeEquivalence enregistrerModification(DataSource& data, qint64 index,
                                          const FicheMedicament& fiche,
                                          const GroupeEquivalence& equivalents,
                                          const QString& listeInitiale);
