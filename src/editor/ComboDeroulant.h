#pragma once
// An editable combo box that says when its drop-down list is about to open, so that a typed
// entry can join the list first.

#include <QComboBox>

class ComboDeroulant : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        emit deroule();
        QComboBox::showPopup();
    }

signals:
    void deroule();
};
