// The alert program: checks the kit once at logon, without a window of its own, then ends.
// Its command line ("auto" when started at logon) changes nothing.

#include "alert/FrmAlerte.h"
#include "platform/AppInfo.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Qt's own French texts, so the standard buttons read "Oui" and "Non".
    QTranslator traduction;
    if (traduction.load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    auto& app = platform::app();
    app.dossier = QCoreApplication::applicationDirPath();
    app.titre = QStringLiteral("Alerte pour votre bolvane d'urgence");

    FrmAlerte frm;
    frm.charger();
    return 0;
}
