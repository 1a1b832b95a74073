#pragma once
// The splash window: the program starts by loading it. Its load settles the data folder and the
// kit database; its timer then opens the main window and closes the splash.

#include "startup/Demarrage.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class FrmBolvane;
class QLabel;

class FrmDepart : public QWidget {
    Q_OBJECT
public:
    explicit FrmDepart(QWidget* parent = nullptr);
    ~FrmDepart() override;

    // Runs before the window is first shown. Arreter: the program must end without showing any
    // window.
    [[nodiscard]] Demarrage::Suite Form_Load();
    // Every 800 ms once loaded: the main window opens at the third tick, the splash closes at
    // the fourth.
    void Timer_Timer();

    // The main window, once the timer has opened it.
    FrmBolvane* fenetrePrincipale() const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Lblversion;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QTimer Timer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Activate();
    void ouvrirFenetrePrincipale();

    qint16 tics_ = 0;
    QPointer<FrmBolvane> frmBolvane_;
};
