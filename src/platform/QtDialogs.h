/*
 * Qt's implementation of Dialogs, the one dialogs() returns when no test replacement is installed.
 * Every box it shows is titled with app().titre.
 */
#pragma once

#include "platform/Dialogs.h"

namespace platform {

// The real dialogs, with the program's title.
class QtDialogs : public Dialogs {
public:
    void message(Icone icone, const QString& texte) override;
    bool question(const QString& texte, Icone icone = Icone::Question) override;
    QString saisie(const QString& invite, const QString& defaut,
                   const QString& titre = QString()) override;
    QString choisirRepertoire(const QString& titre, QWidget* proprietaire) override;
    QString enregistrerSous(const QString& titre, const QString& propose,
                            const QString& filtre) override;
    bool ouvrirDocument(const QString& chemin) override;
};

} // namespace platform
