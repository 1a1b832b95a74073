// Bolvane d'urgence: the program starts by loading its splash window.

#include "platform/AppInfo.h"
#include "startup/FrmDepart.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Standard buttons read "Oui", "Non", "OK", "Annuler", as on the French system the program
    // was made for; numbers and dates are French whatever the machine's locale.
    QTranslator traduction;
    if (traduction.load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&traduction);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    auto& app = platform::app();
    app.dossier = QCoreApplication::applicationDirPath();
    app.titre = QStringLiteral("Bolvane d'urgence");
    app.fichierAide = app.chemin(QStringLiteral("Bolvane.hlp"));

    // Message boxes of the start-up and the splash closing before the main window opens must
    // not end the program; the splash's timer hands this over to the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    FrmDepart depart;
    if (depart.Form_Load() == Demarrage::Suite::Arreter)
        return 0;
    depart.show();
    return QApplication::exec();
}
