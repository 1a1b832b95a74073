/*
 * Plays a test's queued answers back in order and records every box in affiches before looking for
 * its answer. A missing answer, or one of the wrong kind, throws instead of returning a default.
 */
#include "platform/testing/ScriptedDialogs.h"

#include "platform/AppInfo.h"

#include <stdexcept>

namespace platform {

void ScriptedDialogs::repondreOui() {
    // The text is left empty because only the yes/no flag is read for a question.
    reponses_.push_back({Genre::Question, {}, true});
}
void ScriptedDialogs::repondreNon() {
    reponses_.push_back({Genre::Question, {}, false});
}
void ScriptedDialogs::repondreSaisie(const QString& t) {
    reponses_.push_back({Genre::Saisie, t});
}
void ScriptedDialogs::repondreRepertoire(const QString& c) {
    reponses_.push_back({Genre::Repertoire, c});
}

void ScriptedDialogs::repondreFichier(const QString& c) {
    reponses_.push_back({Genre::Fichier, c});
}

QStringList ScriptedDialogs::textes() const {
    QStringList t;
    // Leaves out input boxes, folder browsers and save dialogs, so only messages and questions
    // remain.
    for (const auto& a : affiches)
        if (a.genre != Genre::Saisie && a.genre != Genre::Repertoire && a.genre != Genre::Fichier)
            t << a.texte;
    return t;
}

ScriptedDialogs::Reponse ScriptedDialogs::prochaine(Genre attendu, const QString& question) {
    // A question the test did not foresee is a failure of the test, not a silent default.
    if (reponses_.empty() || reponses_.front().genre != attendu)
        throw std::logic_error("no scripted answer for: " + question.toStdString());
    Reponse r = reponses_.front();
    reponses_.pop_front();
    return r;
}

void ScriptedDialogs::message(Icone icone, const QString& texte) {
    // Relies on Icone's four values lining up with Genre's first four in order: Critique maps to
    // Genre::Critique.
    static const Genre genres[] = {Genre::Information, Genre::Exclamation, Genre::Critique,
                                   Genre::Question};
    affiches.append({genres[static_cast<int>(icone)], texte, {}, app().titre, icone});
}

bool ScriptedDialogs::question(const QString& texte, Icone icone) {
    // The question is recorded before its answer is taken, so a test sees it even when prochaine
    // throws.
    affiches.append({Genre::Question, texte, {}, app().titre, icone});
    return prochaine(Genre::Question, texte).oui;
}

QString ScriptedDialogs::saisie(const QString& invite, const QString& defaut,
                                const QString& titre) {
    // Records the title the real box would show: the program's title unless one is given.
    affiches.append({Genre::Saisie, invite, defaut, titre.isEmpty() ? app().titre : titre});
    return prochaine(Genre::Saisie, invite).texte;
}

QString ScriptedDialogs::choisirRepertoire(const QString& titre, QWidget*) {
    affiches.append({Genre::Repertoire, titre, {}, app().titre});
    return prochaine(Genre::Repertoire, titre).texte;
}

QString ScriptedDialogs::enregistrerSous(const QString& titre, const QString& propose,
                                         const QString&) {
    affiches.append({Genre::Fichier, titre, propose, app().titre});
    return prochaine(Genre::Fichier, titre).texte;
}

bool ScriptedDialogs::ouvrirDocument(const QString& chemin) {
    // The path is recorded whether or not the opening is made to fail.
    documentsOuverts.append(chemin);
    return !ouvertureImpossible;
}

} // namespace platform
