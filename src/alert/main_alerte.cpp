// The alert program: checks the kit once at logon, without a window of its own, then ends.
// Its command line ("auto" when started at logon) changes nothing.

#include "alert/FrmAlerte.h"
#include "platform/Programme.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::preparerProgramme(QStringLiteral("Alerte pour votre bolvane d'urgence"));

    FrmAlerte frm;
    frm.charger();
    return 0;
}
