#pragma once
// Desktop entry files (freedesktop.org Desktop Entry format) as the autostart store uses them.

#include <QByteArray>
#include <QString>
#include <optional>

namespace EntreeBureau {

// A string value with its escapes: backslash, line ends, tab, and blanks at either end
// (which readers would trim).
QString echapper(const QString& texte);
// Undoes echapper.
QString desechapper(const QString& valeur);

// The Exec value that starts a command line "<program> <arguments>": the program runs to the
// first blank after its last "/", the arguments are the blank-separated words after it.
QString ligneExec(const QString& commande);

// An entry named `nom` that starts `commande` and keeps it whole under CleCommande.
QByteArray entree(const QString& nom, const QString& commande);
// An entry named `nom` that disables the entry of the same name in the system folder.
QByteArray entreeMasquee(const QString& nom);

// Key holding the command line exactly as written.
inline constexpr char CleCommande[] = "X-Bolvane-Valeur";

// The raw (still escaped) value of a key of the [Desktop Entry] group; nullopt when absent.
std::optional<QString> valeurBrute(const QByteArray& contenu, const QString& cle);

} // namespace EntreeBureau
