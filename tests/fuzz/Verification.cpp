#include "Verification.h"

#include "platform/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

void exiger(bool condition, const char* verification, const QString& detail) {
    if (condition)
        return;
    std::fprintf(stderr, "Check failed: %s\n[%s]\n", verification, qUtf8Printable(detail));
    std::abort();
}

QByteArray octets(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void dossierApplicationTemporaire() {
    // In memory where the system offers it: settings are saved with a flush to the disk, which
    // would bound the run to a few dozen inputs a second.
    const QString dans = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    static QTemporaryDir dossier(dans + QStringLiteral("/bolvane-fuzz-XXXXXX"));
    exiger(dossier.isValid(), "temporary application folder", dossier.errorString());
    platform::app().dossier = dossier.path();
}

void ecrireReglage(const QString& nom, const QByteArray& contenu) {
    QFile f(platform::app().cheminReglage(nom));
    exiger(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "settings file written", nom);
    exiger(f.write(contenu) == contenu.size(), "settings file written whole", nom);
}
