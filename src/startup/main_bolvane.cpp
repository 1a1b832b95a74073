// Bolvane d'urgence: the program starts by loading its splash window.

#include "platform/Programme.h"
#include "startup/FrmDepart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::preparerProgramme(QStringLiteral("Bolvane d'urgence"));

    // Message boxes of the start-up and the splash closing before the main window opens must
    // not end the program; the splash's timer hands this over to the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    FrmDepart depart;
    if (depart.Form_Load() == Demarrage::Suite::Arreter)
        return 0;
    depart.show();
    return QApplication::exec();
}
