/*
 * Checks that the guide file opens and is not empty. It then reuses the FenetreAide already among
 * the main window's children, or makes a new one, and brings that window to the front.
 */
#include "commands/CommandeAide.h"

#include "commands/FenetreAide.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

#include <QFile>

void commandeAide(QWidget* principale) {
    const QString guide = platform::app().fichierAide;
    QFile f(guide);
    if (guide.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() == 0) {
        platform::dialogs().message(
            platform::Icone::Exclamation,
            QStringLiteral("Le guide d'utilisation est introuvable ou illisible :\n%1\nRéinstallez "
                           "le programme pour le retrouver.")
                .arg(guide));
        return;
    }
    // Closed at once, because FenetreAide::ouvrir is given the path rather than this handle.
    f.close();
    auto* fenetre = principale ? principale->findChild<FenetreAide*>() : nullptr;
    if (!fenetre)
        fenetre = new FenetreAide(principale);
    fenetre->ouvrir(guide);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
