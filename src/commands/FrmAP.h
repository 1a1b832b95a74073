#pragma once
// The about window: a picture, a word of thanks, an invitation to write to the author, and the
// ownership notice with the program's version, over a gradient from pale yellow to dark blue.
// It has no button: the user closes it with its close box.

#include <QDialog>

class QLabel;

class FrmAP : public QDialog {
    Q_OBJECT
public:
    explicit FrmAP(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Lblversion;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};
