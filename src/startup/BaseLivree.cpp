/*
 * Decides whether the delivered empty database in the application folder still has to reach the
 * data folder, brings it there, and records which version was placed. aPlacer and retenirSiPlacee
 * compare against the first line of VersionPlacee.cfg. retenirSiPlacee writes that line only once
 * a start has placed the kit, and only for a read-only application folder, because a move already
 * takes the file away.
 */
#include "startup/BaseLivree.h"

#include "common/Bolvane.h"
#include "common/FichierReglage.h"
#include "data/Connexion.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "startup/Deplacement.h"

#include <QFile>

namespace BaseLivree {

namespace {

const QString nomVersionPlacee = QStringLiteral("VersionPlacee.cfg");

QString livree() {
    return platform::app().chemin(nomBaseNeuve);
}

QString versionPlacee() {
    const auto debut = FichierReglage::lire(platform::app().cheminReglage(nomVersionPlacee));
    // Only the trimmed first line counts, so the "\r\n" written by retenirSiPlacee stays out of
    // the comparison; a missing file gives an empty string.
    return debut ? debut->texte.section(QLatin1Char('\n'), 0, 0).trimmed() : QString();
}

} // namespace

bool aPlacer() {
    if (!QFile::exists(livree()))
        return false;
    // While the file is present, a writable folder always places it; a read-only one does so only
    // for a missing kit or another recorded version.
    return platform::app().dossierModifiable() || !QFile::exists(Bolvane::cheminBase()) ||
           versionPlacee() != platform::app().version();
}

bool amener(const QString& cible) {
    if (platform::app().dossierModifiable())
        return Deplacement::DeplacerFichier(livree(), cible);
    // An existing target counts as a failure and is left untouched, as does a failed copy.
    if (QFile::exists(cible) || !QFile::copy(livree(), cible)) {
        platform::dialogs().message(
            platform::Icone::Exclamation,
            QStringLiteral("Le fichier %1 n'a pas pu être copié en %2.")
                .arg(Connexion::nomPourMessage(livree()), Connexion::nomPourMessage(cible)));
        return false;
    }
    // The installed file may be read-only; the kit made from it must not be.
    QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
    return true;
}

void retenirSiPlacee() {
    const QString version = platform::app().version();
    // Nothing is recorded while Bolvane_base.mdb still waits in the data folder, while the kit is
    // missing, or when this version is already recorded.
    if (platform::app().dossierModifiable() || !QFile::exists(Bolvane::cheminBase()) ||
        QFile::exists(Bolvane::cheminDonnees(nomBaseNeuve)) || versionPlacee() == version)
        return;
    const QString fichier = platform::app().cheminReglage(nomVersionPlacee);
    if (!FichierReglage::ecrire(fichier, version.toUtf8() + "\r\n"))
        platform::dialogs().message(
            platform::Icone::Exclamation,
            QStringLiteral("Le fichier %1 n'a pas pu être écrit : la mise à jour de votre base "
                           "sera refaite au prochain démarrage.")
                .arg(Connexion::nomPourMessage(fichier)));
}

} // namespace BaseLivree
