#pragma once

#include <QStringList>

class QWidget;

// The controls a user can act on (buttons, boxes, lists, menu entries) under a window that
// assistive technology could not name: no accessible name and no caption.
QStringList controlesSansNom(const QWidget& fenetre);
