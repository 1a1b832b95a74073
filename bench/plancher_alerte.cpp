// Floor of Alerte: plancher_alerte KIT [--sans-question]. Checks the kit and asks its question
// when something is to report; with --sans-question it ends where the question would show.

#include "Plancher.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString message = Plancher::verifierAlerte(QString::fromLocal8Bit(argv[1]));
    const bool question = argc < 3 || QByteArray(argv[2]) != "--sans-question";
    if (!message.isEmpty() && question)
        QMessageBox::question(nullptr, QStringLiteral("Alerte pour votre bolvane d'urgence"),
                              message + QStringLiteral("\nVoulez-vous lancer 'Quevral' ?"));
    return 0;
}
