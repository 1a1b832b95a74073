/*
 * Forwards the folder choice, with its title and owner, to the installed platform dialogs.
 */
#include "startup/SelRepertoire.h"

#include "platform/Dialogs.h"

namespace SelRepertoire {

QString ChoisirRepertoire(const QString& titre, QWidget* proprietaire) {
    return platform::dialogs().choisirRepertoire(titre, proprietaire);
}

} // namespace SelRepertoire
