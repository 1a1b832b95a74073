#pragma once
// The application object: its folder, version, title and help file, and the user's home folder.

#include <QString>

namespace platform {

struct AppInfo {
    QString dossier; // folder of the running program
    QString titre;   // title of every message and input box
    QString maison;  // the user's home folder
    int majeur = BOLVANE_VERSION_MAJOR;
    int mineur = BOLVANE_VERSION_MINOR;
    int revision = BOLVANE_VERSION_REVISION;
    QString fichierAide;

    // Path of a file of the application folder.
    QString chemin(const QString& fichier) const;
    // Path of a settings file that the program writes (CheminData.cfg, Arbre.cfg, Pos.ini).
    QString cheminReglage(const QString& fichier) const;
    // "major.minor.revision".
    QString version() const;
};

// The program's application object; main() fills it, tests point it at temporary folders.
AppInfo& app();

} // namespace platform
