// fabriquer_kit FILE ROWS [courant|sain|ancien]: writes a benchmark kit (see KitVolumineux.h).

#include "KitVolumineux.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

// Exits with 2 on too few arguments, 1 when building the kit throws, and 0 otherwise.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: fabriquer_kit FILE ROWS [courant|sain|ancien]\n");
        return 2;
    }
    // Any third argument other than "sain" or "ancien" gives a current kit.
    const QByteArray sorte = argc > 3 ? QByteArray(argv[3]) : QByteArray("courant");
    try {
        // A ROWS value that is not a number converts to 0: the tree and the forms are still
        // written, with no Bolvane rows.
        KitVolumineux::fabriquer(QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]).toInt(),
                                 sorte == "sain"     ? KitVolumineux::Sorte::Sain
                                 : sorte == "ancien" ? KitVolumineux::Sorte::Ancien
                                                     : KitVolumineux::Sorte::Courant);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
