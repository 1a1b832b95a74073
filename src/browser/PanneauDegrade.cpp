/*
 * Paints a vertical gradient, from pale yellow at the top to blue at the bottom, under the frame's
 * own drawing.
 */
#include "browser/PanneauDegrade.h"

#include <QLinearGradient>
#include <QPainter>

PanneauDegrade::PanneauDegrade(QWidget* parent) : QFrame(parent) {}

void PanneauDegrade::paintEvent(QPaintEvent* evenement) {
    QPainter peintre(this);
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, QColor(255, 255, 220));
    degrade.setColorAt(1, QColor(140, 170, 215));
    peintre.fillRect(rect(), degrade);
    QFrame::paintEvent(evenement);
}
