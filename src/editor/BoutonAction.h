#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button of the editor's windows, named by its caption. It never acts as the default
// button: Enter in a text box must not save or close the window.
QPushButton* boutonAction(const QString& legende, QWidget* parent);
