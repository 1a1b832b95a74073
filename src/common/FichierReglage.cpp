#include "common/FichierReglage.h"

#include <QFile>

namespace FichierReglage {

std::optional<Debut> lire(const QString& fichier) {
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray octets = f.read(tailleLue + 1);
    const bool entier = octets.size() <= tailleLue;
    octets.truncate(tailleLue);
    return Debut{QString::fromUtf8(octets), entier};
}

} // namespace FichierReglage
