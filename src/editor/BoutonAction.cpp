/*
 * Creates one push button per call, its accessible name taken from the caption.
 */
#include "editor/BoutonAction.h"

#include <QPushButton>

QPushButton* boutonAction(const QString& legende, QWidget* parent) {
    auto* b = new QPushButton(legende, parent);
    b->setAccessibleName(legende);
    b->setAutoDefault(false);
    return b;
}
