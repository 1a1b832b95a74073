#pragma once
// The category tree, built whole from the table Arbre: mother branches at the top, sub-branches
// attached to them by name.

#include <QString>
#include <Qt>

class DataSource;
class QTreeWidget;
class QTreeWidgetItem;

// The two standard mother branches that list by a rule of their own rather than by name.
inline const QString brancheToutLaBolvane = QStringLiteral("Toute la bolvane");
inline const QString brancheMaterielDivers = QStringLiteral("Matériel divers");

// What each node of the tree carries besides its text.
namespace Noeud {
// "P<n>" for a mother branch, "C<m>" for a sub-branch (QString).
inline constexpr int Cle = Qt::UserRole;
// Index of the node's Arbre row (qint64).
inline constexpr int Tag = Qt::UserRole + 1;
// 1-based position in the order the nodes were added: all mothers, then the sub-branches.
inline constexpr int Position = Qt::UserRole + 2;
// Whether the node is a mother branch (its key begins with "P").
bool estMere(const QTreeWidgetItem& noeud);
} // namespace Noeud

// Discards every node and builds the tree again from Arbre through Data2, first filling an empty
// table with the standard branches. The mother branch at position BrancheDefaut comes back
// expanded; no node is selected. Throws DataError.
void ConstruireArbre(QTreeWidget* TV, DataSource& Data2);
