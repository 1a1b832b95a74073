/*
 * Sets up Qt's translation, the default locale and the application object once the application
 * exists.
 */
#include "platform/Programme.h"

#include "platform/AppInfo.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

void preparerProgramme(const QString& titre) {
    // The translator's parent is the application, so it lives as long as the application. If the
    // file is not found, it is never installed and Qt's texts stay as they were.
    auto* traduction = new QTranslator(QCoreApplication::instance());
    if (traduction->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    auto& info = app();
    info.dossier = QCoreApplication::applicationDirPath();
    info.titre = titre;
}

} // namespace platform
