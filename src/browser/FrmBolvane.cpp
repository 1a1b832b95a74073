#include "browser/FrmBolvane.h"

FrmBolvane::FrmBolvane(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(
        QStringLiteral("   Quevral vous aide à optimiser le contenu de votre bolvane d'urgence ..."));
}
