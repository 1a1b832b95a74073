/*
 * Builds and tears down the shared test fixture. SetUp creates the application and data folders
 * inside the temporary directory and points the platform's application info, dialogs and date at
 * them. It then resets the program-wide Bolvane settings and redirects the XDG variables into the
 * same directory. TearDown puts back the variables and uninstalls the dialogs and the fixed date.
 * The path helpers only join a file name to one of the two folders.
 */
#include "support/Environnement.h"

#include "common/Bolvane.h"
#include "data/KitSchema.h"
#include "platform/AppInfo.h"
#include "platform/Horloge.h"
#include "support/Fichiers.h"

#include <QDir>

void Environnement::SetUp() {
    // If the temporary directory could not be made, SetUp stops here, before any path is built
    // from it.
    ASSERT_TRUE(racine_.isValid());
    dossierApp_ = racine_.filePath(QStringLiteral("app"));
    dossierDonnees_ = racine_.filePath(QStringLiteral("home/medecin/DataVestrand/DataBolvane"));
    QDir().mkpath(dossierApp_);
    QDir().mkpath(dossierDonnees_);
    auto& a = platform::app();
    a.dossier = dossierApp_;
    a.maison = racine_.filePath(QStringLiteral("home/medecin"));
    a.titre = QStringLiteral("Bolvane d'urgence");
    a.fichierAide.clear();
    platform::installerDialogs(&dialogs_);
    platform::fixerAujourdhui(aujourdhui_);
    Bolvane::CheminData = dossierDonnees_;
    Bolvane::BrancheDefaut = 0;
    Bolvane::ListeGras = 0;
    Bolvane::MemoPosition = 0;
    Bolvane::ZeroPerime = 0;
    Bolvane::NoeudSel = 0;
    Bolvane::Modif = 0;
    Bolvane::QteGroupe = 0;
    Bolvane::ListeGroupe = QStringLiteral("*");
    for (auto& [nom, avant, dossier] : xdg_) {
        // The previous value is kept as an optional, so a variable that was unset is unset again
        // on TearDown rather than left empty.
        avant = qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt;
        qputenv(nom, racine_.filePath(QString::fromLatin1(dossier)).toUtf8());
    }
}

void Environnement::TearDown() {
    for (const auto& [nom, avant, dossier] : xdg_)
        avant ? qputenv(nom, *avant) : qunsetenv(nom);
    platform::installerDialogs(nullptr);
    platform::fixerAujourdhui(QDate());
}

QString Environnement::app(const QString& fichier) const {
    return dossierApp_ + QLatin1Char('/') + fichier;
}

QString Environnement::donnees(const QString& fichier) const {
    return dossierDonnees_ + QLatin1Char('/') + fichier;
}

QString Environnement::creerBase() const {
    const QString fichier = donnees(QStringLiteral("Bolvane.mdb"));
    KitSchema::creerBaseVide(fichier);
    return fichier;
}

QByteArray Environnement::lireApp(const QString& fichier) const {
    return contenuFichier(app(fichier));
}

void Environnement::ecrireApp(const QString& fichier, const QByteArray& contenu) const {
    ecrireFichier(app(fichier), contenu);
}
