// Build tool: writes the empty database of this version beside the programs.

#include "data/DataError.h"
#include "data/KitSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makebase FILE\n");
        return 2;
    }
    const QString fichier = QString::fromLocal8Bit(argv[1]);
    QFile::remove(fichier);
    try {
        KitSchema::creerBaseVide(fichier);
    } catch (const DataError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
