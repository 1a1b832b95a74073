#pragma once
// The main window's background panel, painted with a vertical gradient.

#include <QFrame>

class PanneauDegrade : public QFrame {
    Q_OBJECT
public:
    explicit PanneauDegrade(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evenement) override;
};
