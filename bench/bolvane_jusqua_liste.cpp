// Bolvane's own start, from its preparation of the data folder to the main window shown and
// listing the whole kit, then the end. It runs the program's code as main_bolvane does, less the
// splash window's fixed delay, from a copy in an application folder that holds CheminData.cfg.

#include "browser/FrmBolvane.h"
#include "platform/Programme.h"
#include "startup/Demarrage.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::preparerProgramme(QStringLiteral("Bolvane d'urgence"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (Demarrage::PreparerDonnees(nullptr) == Demarrage::Suite::Arreter)
        return 1;
    FrmBolvane fenetre;
    fenetre.show();
    QApplication::processEvents();
    return 0;
}
