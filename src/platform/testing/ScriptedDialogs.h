#pragma once
// Dialogs for tests: answers come from a queue, every text shown is recorded.

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <deque>

namespace platform {

class ScriptedDialogs : public Dialogs {
public:
    enum class Genre { Information, Exclamation, Critique, Question, Saisie, Repertoire, Fichier };
    struct Affiche {
        Genre genre;
        QString texte;  // message, question, input prompt or browser title
        QString defaut; // default answer of an input box, path proposed by a save dialog
        QString titre;  // title of the box
        Icone icone = Icone::Information; // icon of a message or question
    };

    // Queue the next answers, in the order the program will ask.
    void repondreOui();
    void repondreNon();
    void repondreSaisie(const QString& texte);
    void repondreRepertoire(const QString& chemin);
    // The path a save dialog returns ("" for a cancelled one).
    void repondreFichier(const QString& chemin);

    // Documents handed to the desktop to be opened, in order; none is really opened.
    QStringList documentsOuverts;
    // Makes the desktop fail to open documents, as when no program can show them.
    bool ouvertureImpossible = false;

    // Everything shown so far, in order.
    QList<Affiche> affiches;
    // Texts of the messages and questions shown so far, in order.
    QStringList textes() const;
    // Answers queued and not yet asked for.
    size_t reponsesRestantes() const { return reponses_.size(); }

    void message(Icone icone, const QString& texte) override;
    bool question(const QString& texte, Icone icone = Icone::Question) override;
    QString saisie(const QString& invite, const QString& defaut,
                   const QString& titre = QString()) override;
    QString choisirRepertoire(const QString& titre, QWidget* proprietaire) override;
    QString enregistrerSous(const QString& titre, const QString& propose,
                            const QString& filtre) override;
    bool ouvrirDocument(const QString& chemin) override;

private:
    struct Reponse {
        Genre genre;
        QString texte;
        bool oui = false;
    };
    Reponse prochaine(Genre attendu, const QString& question);
    std::deque<Reponse> reponses_;
};

} // namespace platform
