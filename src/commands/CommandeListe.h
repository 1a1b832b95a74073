#pragma once
// The main window's medicine list as the commands see it.

#include <QtGlobal>

class FrmBolvane;
class QTreeWidgetItem;

namespace CommandeListe {

// The selected row of LstV; nullptr when none.
QTreeWidgetItem* ligneSelectionnee(const FrmBolvane& frm);
// The kit Index a row stands for.
qint64 indexDe(const QTreeWidgetItem* ligne);
void deselectionner(FrmBolvane& frm);

} // namespace CommandeListe
