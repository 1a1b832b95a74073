#pragma once
// Changes to the table Arbre made from the tree: adding, renaming and deleting branches. Names
// are bound values, stored and matched exactly as given. Failures throw DataError and leave the
// table as it was.

#include <QString>
#include <QtGlobal>

class DataSource;
class QTreeWidgetItem;

namespace Branches {

// "Toute la bolvane" and "Matériel divers", at any level, can be neither renamed nor deleted.
bool estProtegee(const QString& nom);
// The name typed for a new branch: every apostrophe becomes a blank.
QString nomSaisi(const QString& texte);
// The warning shown before renaming or deleting; true when the user goes on.
bool confirmer();

void ajouterMere(DataSource& Data2, const QString& nom);
void ajouterSousBranche(DataSource& Data2, const QString& mere, const QString& nom);
// A mother branch takes its sub-branches along; a sub-branch changes alone.
void renommer(DataSource& Data2, const QTreeWidgetItem& noeud, const QString& nouveau);
void supprimer(DataSource& Data2, const QTreeWidgetItem& noeud);

} // namespace Branches
