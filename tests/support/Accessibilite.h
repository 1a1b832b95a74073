#pragma once

#include <QStringList>

class QWidget;

// The controls a user can act on (buttons, boxes, lists, menu entries) under a window that
// assistive technology could not name: no accessible name and no caption.
QStringList controlesSansNom(const QWidget& fenetre);

class QMenu;

// The entries of a menu as assistive technology reads them: the caption of each visible entry,
// "-" for a visible separator.
QStringList entreesAccessibles(const QMenu& menu);
// Presses, through the accessibility interface, the entry of the window's menu bar (or of one of
// its menus) whose caption reads this way; false when no entry does.
bool activerEntree(const QWidget& fenetre, const QString& caption);
