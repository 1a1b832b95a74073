/*
 * Runs the first-run choice of the data folder. It explains the rule, then asks for a folder until
 * one passes DossierAccepte and gets its DataVestrand/DataBolvane folders, or until the user gives
 * up. Bolvane::CheminData holds the choice and is then extended to the DataBolvane folder. Files
 * that older versions left in the application folder are moved there, and the path is saved in
 * CheminData.cfg for later starts.
 */
#include "startup/PremierLancement.h"

#include "common/Bolvane.h"
#include "common/CheminDataCfg.h"
#include "data/Connexion.h"
#include "platform/AppInfo.h"
#include "platform/Attente.h"
#include "platform/Dialogs.h"
#include "startup/Deplacement.h"
#include "startup/SelRepertoire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PremierLancement {

namespace {

using platform::Icone;

const QChar guillemet = QLatin1Char('"');

void expliquer() {
    auto& dialogs = platform::dialogs();
    dialogs.message(Icone::Information,
                    QStringLiteral("Pour fonctionner correctement sous Linux,\nles "
                                   "données doivent être placées dans un répertoire spécifique, "
                                   "différent du répertoire de l'application."));
    dialogs.message(
        Icone::Information,
        QStringLiteral("Sélectionnez uniquement le répertoire où seront enregistrées les données "
                       "du programme sur le disque dur de votre ordinateur.\n\nCe répertoire DOIT "
                       "ETRE celui qui porte  ") +
            guillemet + QStringLiteral("VOTRE NOM D' UTILISATEUR") + guillemet +
            QStringLiteral(",   c'est-à-dire votre dossier personnel :\n\n- Dans ") + guillemet +
            QStringLiteral("/home") + guillemet + QStringLiteral(" sous Linux"));
}

// Asks whether to choose again; when the user declines, tells him the program stops.
bool reessayer(const QString& question, const QString& abandon) {
    // A yes lets the caller's loop ask again; a no shows the stopping message and makes the caller
    // return false.
    if (platform::dialogs().question(question))
        return true;
    platform::dialogs().message(Icone::Critique, abandon);
    return false;
}

// DataVestrand, then DataVestrand/DataBolvane, each unless it exists already.
bool creerDossiers(const QString& choisi) {
    for (const QString& dossier : {choisi + QStringLiteral("/DataVestrand"),
                                   choisi + QStringLiteral("/DataVestrand/DataBolvane")}) {
        // An existing folder is kept; mkdir creates one level only, which is why the parent comes
        // first in the list.
        if (QFileInfo(dossier).isDir() || QDir().mkdir(dossier))
            continue;
        platform::dialogs().message(
            Icone::Critique, QStringLiteral("Le répertoire %1 n'a pas pu être créé.\nChoisissez "
                                            "un autre répertoire.")
                                 .arg(Connexion::nomPourMessage(dossier)));
        // The caller then asks for a folder again.
        return false;
    }
    return true;
}

} // namespace

bool DossierAccepte(const QString& chemin) {
    // The word may appear anywhere in the path, in any case.
    const auto contient = [&](const char* mot) {
        return chemin.contains(QLatin1String(mot), Qt::CaseInsensitive);
    };
    // CheminData.cfg keeps the path on one line between double quotes: a path holding a double
    // quote or a line feed could not be read back.
    if (contient("Public") || contient("Default") || contient("\"") || contient("\n"))
        return false;
    // A path naming one of these profile roots is accepted without the home-folder test.
    if (contient("Documents and Settings") || contient("Utilisateurs") || contient("Users"))
        return true;
    // cleanPath on both sides drops trailing slashes and dot segments: with home /home/u, the
    // paths /home/u and /home/u/docs pass, /home/uv does not.
    const QString maison = QDir::cleanPath(platform::app().maison);
    const QString dossier = QDir::cleanPath(chemin);
    // An empty home accepts nothing here.
    return !maison.isEmpty() &&
           (dossier == maison || dossier.startsWith(maison + QLatin1Char('/')));
}

bool ChoisirDossierDonnees(QWidget* proprietaire) {
    using Bolvane::CheminData;
    expliquer();
    // The loop ends only when creerDossiers succeeds or when the user declines after a refusal.
    for (;;) {
        CheminData = SelRepertoire::ChoisirRepertoire(
            QStringLiteral("Sélectionnez uniquement le répertoire à votre NOM D'UTILISATEUR"),
            proprietaire);
        // An empty path means nothing was chosen in the browser.
        if (CheminData.isEmpty()) {
            if (reessayer(QStringLiteral("Ce renseignement est obligatoire ; voulez-vous "
                                         "continuer ?"),
                          QStringLiteral("Lancement du programme interrompu par défaut de "
                                         "renseignement !")))
                continue;
            return false;
        }
        if (!DossierAccepte(CheminData)) {
            if (reessayer(QStringLiteral("Ce répertoire n'est pas le bon ; voulez-vous "
                                         "continuer ?"),
                          QStringLiteral("Lancement du programme interrompu par erreur de "
                                         "renseignement !")))
                continue;
            return false;
        }
        if (creerDossiers(CheminData))
            break;
    }
    // From here on, CheminData names the data folder itself rather than the chosen folder.
    CheminData += QStringLiteral("/DataVestrand/DataBolvane");
    platform::attente().laisserMessages();

    // Old versions kept their files in the application folder.
    const auto& app = platform::app();
    // Each old file is moved only if present; if a file of that name already exists in the data
    // folder, DeplacerFichier keeps both and tells the user.
    for (const QString& fichier : {QStringLiteral("Bolvane.mdb"), QStringLiteral("Arbre.mdb")})
        if (QFile::exists(app.chemin(fichier)))
            Deplacement::DeplacerFichier(app.chemin(fichier), Bolvane::cheminDonnees(fichier));

    const QString cfg = app.cheminReglage(QStringLiteral("CheminData.cfg"));
    // A failed write is reported but does not stop this start, since CheminData is already set for
    // this run.
    if (!CheminDataCfg::ecrire(cfg, CheminData))
        platform::dialogs().message(
            Icone::Exclamation,
            QStringLiteral("Le fichier %1 n'a pas pu être écrit : le répertoire des données sera "
                           "demandé de nouveau au prochain démarrage.")
                .arg(Connexion::nomPourMessage(cfg)));
    return true;
}

} // namespace PremierLancement
