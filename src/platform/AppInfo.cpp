#include "platform/AppInfo.h"

#include <QDir>

namespace platform {

QString AppInfo::chemin(const QString& fichier) const {
    return dossier + QLatin1Char('/') + fichier;
}

QString AppInfo::cheminReglage(const QString& fichier) const {
    return chemin(fichier);
}

QString AppInfo::version() const {
    return QStringLiteral("%1.%2.%3").arg(majeur).arg(mineur).arg(revision);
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
