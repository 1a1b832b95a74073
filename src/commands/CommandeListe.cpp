/*
 * Reads and clears the main window's list selection for the commands; each row keeps its kit Index
 * in column 0 under Qt::UserRole.
 */
#include "commands/CommandeListe.h"

#include "browser/FrmBolvane.h"

#include <QTreeWidget>

namespace CommandeListe {

// When several rows are selected, only the first one counts.
QTreeWidgetItem* ligneSelectionnee(const FrmBolvane& frm) {
    const auto lignes = frm.LstV->selectedItems();
    return lignes.isEmpty() ? nullptr : lignes.first();
}

qint64 indexDe(const QTreeWidgetItem* ligne) {
    // A row with no stored value reads as Index 0.
    return ligne->data(0, Qt::UserRole).toLongLong();
}

void deselectionner(FrmBolvane& frm) {
    frm.LstV->setCurrentItem(nullptr);
    frm.LstV->clearSelection();
}

} // namespace CommandeListe
