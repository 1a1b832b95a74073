// Alerte's own check, as main_alerte runs it, up to its question, answered No at once so that
// the run ends where the question shows. Run from a copy in an application folder that holds
// CheminData.cfg.

#include "alert/FrmAlerte.h"
#include "platform/Programme.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::preparerProgramme(QStringLiteral("Alerte pour votre bolvane d'urgence"));
    platform::ScriptedDialogs reponses;
    reponses.repondreNon();
    platform::installerDialogs(&reponses);
    {
        FrmAlerte frm;
        frm.charger();
    }
    platform::installerDialogs(nullptr);
    return reponses.affiches.size() == 1 ? 0 : 3;
}
