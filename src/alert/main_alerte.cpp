// The alert program: checks the kit once at logon, without a window of its own, then ends.
// Its command line ("auto" when started at logon) changes nothing.

#include "alert/FrmAlerte.h"
#include "platform/Programme.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Qt is given the program's name only: an option it would read ("-platform" with a name it
    // does not know) must not make the check abort.
    char nom[] = "Alerte";
    char* seulNom[] = {argc > 0 && argv[0] ? argv[0] : nom, nullptr};
    int un = 1;
    QApplication application(un, seulNom);
    platform::preparerProgramme(QStringLiteral("Alerte pour votre bolvane d'urgence"));

    FrmAlerte frm;
    frm.charger();
    return 0;
}
