#pragma once
// The listing of a branch: the kit rows filed under a tree node, with their expiry and
// low-quantity marks.

class DataSource;
class QTreeWidget;
class QTreeWidgetItem;

namespace ListageBranche {

// Adds to the (emptied) list one row per kit row filed under the node, in the order of the
// branch's rules. Leaves Data on the last record source set. Throws DataError.
void lister(const QTreeWidgetItem& noeud, DataSource& Data, QTreeWidget& LstV);

} // namespace ListageBranche
