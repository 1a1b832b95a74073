// Floor of Bolvane's start: plancher_bolvane KIT. Shows the window listing the whole kit, then
// ends.

#include "Plancher.h"

#include <QApplication>
#include <QWidget>
#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    std::unique_ptr<QWidget> fenetre(Plancher::demarrerBolvane(QString::fromLocal8Bit(argv[1])));
    QApplication::processEvents();
    return 0;
}
