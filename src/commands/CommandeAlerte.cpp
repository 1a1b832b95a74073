/*
 * Toggles the session-start alert from its menu entry; the entry's caption is the only record of
 * whether the alert is registered.
 */
#include "commands/CommandeAlerte.h"

#include "alert/Registre.h"

#include <QAction>

namespace CommandeAlerte {

QString caption(bool active) {
    return active ? QStringLiteral("Désactiver alerte au démarrage de la session")
                  : QStringLiteral("Activer alerte au démarrage de la session");
}

void mnuAlerte_Click(QAction* mnuAlerte) {
    // Any caption other than the inactive one counts as active, so an unexpected caption turns the
    // alert off.
    if (mnuAlerte->text() != caption(false)) {
        mnuAlerte->setText(caption(false));
        DesactiverAlerteDemarrage();
    } else {
        mnuAlerte->setText(caption(true));
        ActiverAlerteDemarrage();
    }
}

} // namespace CommandeAlerte
