#pragma once
// Program-wide state of the main program, shared by its windows for the whole run.

#include <QString>
#include <QtGlobal>

namespace Bolvane {

// Data folder, without trailing separator; every kit file lives in it.
inline QString CheminData;

// Display settings, kept in Arbre.cfg.
inline qint16 BrancheDefaut = 0;
inline quint8 ListeGras = 0;
inline quint8 MemoPosition = 0;
inline quint8 ZeroPerime = 0;

// 1-based position of the tree node last selected by the user.
inline qint16 NoeudSel = 0;

// Hand-over between the main window's commands and the medicine editor.
inline quint8 Modif = 0;
inline float QteGroupe = 0;
inline QString ListeGroupe = QStringLiteral("*");

// Path of a file of the data folder.
QString cheminDonnees(const QString& fichier);
// Path of the kit database.
QString cheminBase();

} // namespace Bolvane
