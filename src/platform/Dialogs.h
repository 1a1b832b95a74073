#pragma once
// Message boxes, input boxes and the folder browser. Windows never call Qt's dialogs directly:
// tests install a scripted implementation that records every text shown.

#include <QString>

class QWidget;

namespace platform {

enum class Icone { Information, Exclamation, Critique, Question };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with one OK button.
    virtual void message(Icone icone, const QString& texte) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool question(const QString& texte, Icone icone = Icone::Question) = 0;
    // An input box, titled with the program's title unless given one; "" when cancelled.
    virtual QString saisie(const QString& invite, const QString& defaut,
                           const QString& titre = QString()) = 0;
    // A folder browser offering folders only; "" when cancelled, never a trailing "/".
    virtual QString choisirRepertoire(const QString& titre, QWidget* proprietaire) = 0;
    // A save dialog opened on `propose` (folder and file name) with a filter such as
    // "Fichiers CSV (*.csv)"; the chosen path, "" when cancelled.
    virtual QString enregistrerSous(const QString& titre, const QString& propose,
                                    const QString& filtre) = 0;
    // Opens a file in the desktop's default program for it; false when none could open it.
    virtual bool ouvrirDocument(const QString& chemin) = 0;
};

// The dialogs in use: Qt's, unless a test installed others.
Dialogs& dialogs();
// Installs a replacement (not owned); nullptr goes back to Qt's.
void installerDialogs(Dialogs* remplacement);

} // namespace platform
