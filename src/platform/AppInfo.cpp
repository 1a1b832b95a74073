/*
 * Builds paths from the application object's folders, and its version texts. app() holds the
 * single instance: it is built on first call with only the home folder set, and the other fields
 * are filled in by whoever sets it up. cheminReglage picks the folder to use through
 * dossierModifiable.
 */
#include "platform/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QString AppInfo::chemin(const QString& fichier) const {
    return dossier + QLatin1Char('/') + fichier;
}

QString AppInfo::cheminReglage(const QString& fichier) const {
    if (dossierModifiable())
        return chemin(fichier);
    // With XDG_CONFIG_HOME unset and maison "/home/u", "Pos.ini" gives
    // "/home/u/.config/bolvane-urgence/Pos.ini".
    const QString personnel = dossierReglages() + QLatin1Char('/') + fichier;
    // An existing personal file is never copied over again. If the application folder has no such
    // file, the copy fails and the personal path is returned anyway.
    if (!QFile::exists(personnel)) {
        QDir().mkpath(dossierReglages());
        // The copy keeps the installed file's permissions, which may forbid writing it.
        if (QFile::copy(chemin(fichier), personnel))
            QFile::setPermissions(personnel,
                                  QFile::permissions(personnel) | QFileDevice::WriteOwner);
    }
    return personnel;
}

bool AppInfo::dossierModifiable() const {
    return QFileInfo(dossier).isWritable() && !QFile::exists(chemin(marqueInstallation));
}

QString AppInfo::dossierReglages() const {
    // An unset variable reads as an empty string, which is not absolute, so it falls back to
    // ~/.config.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(base))
        base = maison + QLatin1String("/.config");
    return base + QLatin1String("/bolvane-urgence");
}

QString AppInfo::version() const {
    // Majeur 2, mineur 3, revision 1 gives "2.3.1".
    return QStringLiteral("%1.%2.%3").arg(majeur).arg(mineur).arg(revision);
}

QString AppInfo::noticeVersion() const {
    return droits + QStringLiteral("  [Version ") + version() + QLatin1Char(']');
}

AppInfo& app() {
    static AppInfo info = [] {
        AppInfo i;
        i.maison = QDir::homePath();
        return i;
    }();
    return info;
}

} // namespace platform
