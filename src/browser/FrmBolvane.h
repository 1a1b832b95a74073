#pragma once
// The main window: category tree, medicine list, alert indicator and command buttons.

#include "data/DataSource.h"

#include <QMainWindow>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmBolvane : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmBolvane(QWidget* parent = nullptr);

    // Kit table and forms (Data), category tree (Data2); shared with the editor.
    DataSource Data;
    DataSource Data2;
};
