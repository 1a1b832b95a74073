#pragma once
// Reading and writing of the one-line settings files (CheminData.cfg, Arbre.cfg, Pos.ini and the
// program's others). Their lines are
// short: a path, which Linux limits to 4096 bytes, or a few numbers. Only the first 8 KiB of a
// file are read, so a huge or runaway file neither stalls the start nor fills a message.

#include <QString>
#include <optional>

namespace FichierReglage {

constexpr qint64 tailleLue = 8 * 1024;

struct Debut {
    QString texte; // the first tailleLue bytes of the file at most, as UTF-8
    bool entier;   // false when the file goes on beyond them
};

// nullopt when the file cannot be opened.
std::optional<Debut> lire(const QString& fichier);
// Replaces the file whole with `contenu`, written aside then renamed, so that a crash never leaves
// half a file behind; false when it could not be written.
bool ecrire(const QString& fichier, const QByteArray& contenu);

} // namespace FichierReglage
