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
    // Ownership notice shown with the version.
    QString droits = QStringLiteral("© Quevral, 2004-2024");

    // Path of a file of the application folder.
    QString chemin(const QString& fichier) const;
    // Path of a settings file that the program writes (CheminData.cfg, Arbre.cfg, Pos.ini): in
    // the application folder when the program may write there; otherwise in the user's settings
    // folder, which is created, and where a copy of the application folder's file, if any, is
    // taken on first use, so that it is read from there first and written there only.
    QString cheminReglage(const QString& fichier) const;
    // Whether the program may write in its application folder: not when the folder is not
    // writable, nor when it holds `marqueInstallation`, left there by an installation shared by
    // every user of the machine (which a writability test cannot tell when run by root).
    bool dossierModifiable() const;
    // The user's settings folder: $XDG_CONFIG_HOME/bolvane-urgence, ~/.config/bolvane-urgence
    // when that variable is unset or not an absolute path.
    QString dossierReglages() const;
    // "major.minor.revision".
    QString version() const;
    // The ownership notice followed by "  [Version major.minor.revision]".
    QString noticeVersion() const;
};

// Name of the file that marks an installed application folder.
inline const QString marqueInstallation = QStringLiteral("Installation.txt");

// The program's application object; main() fills it, tests point it at temporary folders.
AppInfo& app();

} // namespace platform
