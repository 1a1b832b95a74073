/*
 * Builds paths inside the data folder by joining CheminData and a file name with a forward slash.
 */
#include "common/Bolvane.h"

namespace Bolvane {

QString cheminDonnees(const QString& fichier) {
    return CheminData + QLatin1Char('/') + fichier;
}

QString cheminBase() {
    return cheminDonnees(QStringLiteral("Bolvane.mdb"));
}

} // namespace Bolvane
