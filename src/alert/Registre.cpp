#include "alert/Registre.h"

#include "alert/EntreeBureau.h"
#include "common/FichierReglage.h"
#include "platform/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

const QString NomAlerte = QStringLiteral("BolvaneUrg");

// XDG base directories: relative paths are to be ignored.
QString dossierSysteme() {
    const QStringList dossiers =
        qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& dossier : dossiers)
        if (QDir::isAbsolutePath(dossier))
            return dossier + QLatin1String("/autostart");
    return QStringLiteral("/etc/xdg/autostart");
}

QString dossierUtilisateur() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QLatin1String("/.config");
    return base + QLatin1String("/autostart");
}

// The folder is writable, or could be created: its nearest existing ancestor is a writable folder.
bool inscriptible(const QString& dossier) {
    QString chemin = dossier;
    while (!QFileInfo::exists(chemin)) {
        const QString parent = QFileInfo(chemin).path();
        if (parent == chemin)
            return false;
        chemin = parent;
    }
    const QFileInfo info(chemin);
    return info.isDir() && info.isWritable();
}

// Only the Run key has a store; registry key paths ignore case.
bool cleConnue(const QString& cle) {
    return cle.compare(QLatin1String(CleRun), Qt::CaseInsensitive) == 0;
}

// The value name becomes a file name: it must not lead out of the folder.
bool nomSur(const QString& nom) {
    return !nom.isEmpty() && !nom.contains(QLatin1Char('/')) && !nom.contains(QChar(0)) &&
           nom != QLatin1String(".") && nom != QLatin1String("..");
}

QString cheminEntree(const QString& dossier, const QString& nom) {
    return dossier + QLatin1Char('/') + nom + QLatin1String(".desktop");
}

// Written aside then renamed over the old entry, so a crash never leaves half an entry.
bool ecrireEntree(const QString& chemin, const QByteArray& contenu) {
    return QDir().mkpath(QFileInfo(chemin).path()) && FichierReglage::ecrire(chemin, contenu);
}

// The value an entry holds ("" when disabled or unreadable); nullopt when there is no entry.
std::optional<QString> lireEntree(const QString& chemin) {
    QFile f(chemin);
    if (!f.exists())
        return std::nullopt;
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray contenu = f.readAll();
    if (EntreeBureau::valeurBrute(contenu, QStringLiteral("Hidden")) == QLatin1String("true"))
        return QString();
    // An entry written by someone else still starts its Exec line.
    const auto valeur =
        EntreeBureau::valeurBrute(contenu, QLatin1String(EntreeBureau::CleCommande))
            .value_or(
                EntreeBureau::valeurBrute(contenu, QStringLiteral("Exec")).value_or(QString()));
    return EntreeBureau::desechapper(valeur);
}

} // namespace

QString RacineRegistre(int ruche) {
    switch (ruche) {
    case 0:
        return inscriptible(dossierSysteme()) ? dossierSysteme() : dossierUtilisateur();
    case 1:
        return dossierUtilisateur();
    default:
        return {};
    }
}

void EcrireValeurRegistre(int ruche, const QString& cle, const QString& nom, const QString& texte) {
    const QString racine = RacineRegistre(ruche);
    if (racine.isEmpty() || !cleConnue(cle) || !nomSur(nom))
        return;
    // An empty value starts nothing and reads as "": the same as no value.
    if (texte.isEmpty()) {
        SupprimerValeurRegistre(ruche, cle, nom);
        return;
    }
    if (!ecrireEntree(cheminEntree(racine, nom), EntreeBureau::entree(nom, texte)))
        return;
    // The user's entry is read first: an older copy or a disabling entry would hide this one.
    if (racine != dossierUtilisateur())
        QFile::remove(cheminEntree(dossierUtilisateur(), nom));
}

void SupprimerValeurRegistre(int ruche, const QString& cle, const QString& nom) {
    if (RacineRegistre(ruche).isEmpty() || !cleConnue(cle) || !nomSur(nom))
        return;
    const QString utilisateur = cheminEntree(dossierUtilisateur(), nom);
    if (ruche == 0) {
        const QString systeme = cheminEntree(dossierSysteme(), nom);
        QFile::remove(systeme);
        if (QFileInfo::exists(systeme)) {
            ecrireEntree(utilisateur, EntreeBureau::entreeMasquee(nom));
            return;
        }
    }
    QFile::remove(utilisateur);
}

QString LireValeurRegistre(int ruche, const QString& cle, const QString& nom) {
    if (RacineRegistre(ruche).isEmpty() || !cleConnue(cle) || !nomSur(nom))
        return {};
    if (const auto valeur = lireEntree(cheminEntree(dossierUtilisateur(), nom)))
        return *valeur;
    if (ruche == 0)
        return lireEntree(cheminEntree(dossierSysteme(), nom)).value_or(QString());
    return {};
}

bool AlerteDemarrageActive() {
    return !LireValeurRegistre(0, QLatin1String(CleRun), NomAlerte).isEmpty();
}

void ActiverAlerteDemarrage() {
    EcrireValeurRegistre(0, QLatin1String(CleRun), NomAlerte,
                         platform::app().chemin(QStringLiteral("Alerte")) + QLatin1String(" auto"));
}

void DesactiverAlerteDemarrage() {
    SupprimerValeurRegistre(0, QLatin1String(CleRun), NomAlerte);
}
