/*
 * Moves one file by renaming it, refusing to overwrite, and tells the user through the platform
 * dialogs whenever it declines or fails.
 */
#include "startup/Deplacement.h"

#include "data/Connexion.h"
#include "platform/Dialogs.h"

#include <QFile>

namespace Deplacement {

bool DeplacerFichier(const QString& source, const QString& cible) {
    const QString de = Connexion::nomPourMessage(source);
    const QString vers = Connexion::nomPourMessage(cible);
    // This is checked first so that the rename never replaces the target; both files stay as they
    // were.
    if (QFile::exists(cible)) {
        platform::dialogs().message(
            platform::Icone::Exclamation,
            QStringLiteral("Le fichier %1 n'a pas été déplacé : %2 existe déjà.\nLes deux fichiers "
                           "sont conservés.")
                .arg(de, vers));
        return false;
    }
    // If the rename fails, the message names both files.
    if (!QFile::rename(source, cible)) {
        platform::dialogs().message(
            platform::Icone::Exclamation,
            QStringLiteral("Le fichier %1 n'a pas pu être déplacé en %2.").arg(de, vers));
        return false;
    }
    return true;
}

} // namespace Deplacement
