#pragma once
// The alert program's only form, never shown: it checks the kit once and offers to start the
// main program when an item has expired or fallen to its alert level.

#include "data/DataSource.h"

#include <QString>
#include <QWidget>

class FrmAlerte : public QWidget {
    Q_OBJECT
public:
    explicit FrmAlerte(QWidget* parent = nullptr);

    // Loading: reads CheminData.cfg, opens the kit read-only and runs AlerteDemarrage.
    void charger();
    // The two scans, then at most one question.
    void AlerteDemarrage();

    // Data folder read from CheminData.cfg; "" until read.
    QString CheminData;
    // The kit table, opened read-only: this program never changes the kit.
    DataSource Data1;

private:
    // The lines of the message: expiry first, quantity second, each at most once.
    QString verifierKit();
    void lancerBolvane();
};
