/*
 * Reads one byte past tailleLue only to learn whether the file goes on. Writes go through
 * QSaveFile, so the old file stays as it was until commit() succeeds.
 */
#include "common/FichierReglage.h"

#include <QFile>
#include <QSaveFile>

namespace FichierReglage {

std::optional<Debut> lire(const QString& fichier) {
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file of exactly 8192 bytes returns 8192 bytes here and counts as whole; a longer one
    // returns 8193, so entier is false and the extra byte is dropped.
    QByteArray octets = f.read(tailleLue + 1);
    const bool entier = octets.size() <= tailleLue;
    octets.truncate(tailleLue);
    return Debut{QString::fromUtf8(octets), entier};
}

bool ecrire(const QString& fichier, const QByteArray& contenu) {
    QSaveFile f(fichier);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(contenu);
    return f.commit();
}

} // namespace FichierReglage
