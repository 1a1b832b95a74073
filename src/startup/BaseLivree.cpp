#include "startup/BaseLivree.h"

#include "common/Bolvane.h"
#include "data/Connexion.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "startup/Deplacement.h"

#include <QFile>
#include <QSaveFile>

namespace BaseLivree {

namespace {

const QString nomBaseNeuve = QStringLiteral("Bolvane_base.mdb");
const QString nomVersionPlacee = QStringLiteral("VersionPlacee.cfg");

QString livree() {
    return platform::app().chemin(nomBaseNeuve);
}

QString versionPlacee() {
    QFile f(platform::app().cheminReglage(nomVersionPlacee));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

} // namespace

bool aPlacer() {
    if (!QFile::exists(livree()))
        return false;
    return platform::app().dossierModifiable() || !QFile::exists(Bolvane::cheminBase()) ||
           versionPlacee() != platform::app().version();
}

bool amener(const QString& cible) {
    if (platform::app().dossierModifiable())
        return Deplacement::DeplacerFichier(livree(), cible);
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
    if (platform::app().dossierModifiable() || !QFile::exists(Bolvane::cheminBase()) ||
        QFile::exists(Bolvane::cheminDonnees(nomBaseNeuve)) || versionPlacee() == version)
        return;
    const QString fichier = platform::app().cheminReglage(nomVersionPlacee);
    QSaveFile f(fichier);
    if (!f.open(QIODevice::WriteOnly) || f.write(version.toUtf8() + "\r\n") < 0 || !f.commit())
        platform::dialogs().message(
            platform::Icone::Exclamation,
            QStringLiteral("Le fichier %1 n'a pas pu être écrit : la mise à jour de votre base "
                           "sera refaite au prochain démarrage.")
                .arg(Connexion::nomPourMessage(fichier)));
}

} // namespace BaseLivree
