#pragma once
// The printing notice: a black window naming the printer (or the PDF file) for three seconds.

#include <QDialog>

class QLabel;

class FrmImprime : public QDialog {
    Q_OBJECT
public:
    // How long the notice stays on screen.
    static constexpr int Duree = 3000;

    // `destination`: the printer's name, or the PDF file's name.
    FrmImprime(QWidget* proprietaire, const QString& destination);

    // Shows the notice modally for its whole duration, then closes it.
    void afficher();

    QLabel* LblImprime;
};
