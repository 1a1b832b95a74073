/*
 * Upgrades the kit at start: MiseAJour::copier copies the old file into the new one, then the
 * files are swapped by renaming, and each outcome is shown in a dialog. The renaming function is
 * one static shared by installerRenommage and renommer, which falls back to QFile::rename when it
 * is empty. In remplacer each failure either puts the old file back under its own name or ends in
 * a message that names where the data now are.
 */
#include "data/MiseAJourBase.h"

#include "common/Bolvane.h"
#include "data/Connexion.h"
#include "data/DataError.h"
#include "data/MiseAJourCopie.h"
#include "platform/AppInfo.h"
#include "platform/Attente.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <optional>

namespace MiseAJour {

namespace {
Renommage& renommage() {
    // Created on first use and shared by every call.
    static Renommage r;
    return r;
}
} // namespace

void installerRenommage(Renommage r) {
    renommage() = std::move(r);
}

} // namespace MiseAJour

namespace Bolvane {

namespace {

using platform::Icone;

QString nom(const QString& fichier) {
    return Connexion::nomPourMessage(fichier);
}

bool renommer(const QString& de, const QString& vers) {
    const auto& r = MiseAJour::renommage();
    // An empty std::function tests false, so QFile::rename is used.
    return r ? r(de, vers) : QFile::rename(de, vers);
}

// Why the upgrade did not complete, and where the user's data are then.
struct Echec {
    QString raison;
    QString donnees;
};

void signaler(const Echec& echec) {
    platform::dialogs().message(
        Icone::Critique,
        QStringLiteral("La mise à jour de la base n'a pas pu être faite :\n%1\n\n%2\n\n"
                       "Lancement du programme interrompu.")
            .arg(echec.raison, echec.donnees));
}

QString donneesIntactes(const QString& ancienne) {
    return QStringLiteral("Vos données restent dans %1, sans changement ; la mise à jour sera "
                          "tentée de nouveau au prochain démarrage.")
        .arg(nom(ancienne));
}

QString pasRenomme(const QString& de, const QString& vers) {
    return QStringLiteral("le fichier %1 n'a pas pu être renommé en %2.").arg(nom(de), nom(vers));
}

// Keeps the previous file as `precedente` and gives the new one its name; nullopt when done.
// When the new file cannot take its name, the previous file takes its own back.
std::optional<Echec> remplacer(const QString& ancienne, const QString& neuve,
                               const QString& precedente) {
    // A previous file left by an earlier upgrade is removed first, since QFile::rename does not
    // overwrite an existing target.
    if (QFile::exists(precedente) && !QFile::remove(precedente))
        return Echec{QStringLiteral("le fichier %1 n'a pas pu être supprimé.").arg(nom(precedente)),
                     donneesIntactes(ancienne)};
    platform::attente().laisserMessages();
    // Nothing has been renamed yet when this fails, so every file stays as it was.
    if (!renommer(ancienne, precedente))
        return Echec{pasRenomme(ancienne, precedente), donneesIntactes(ancienne)};
    if (renommer(neuve, ancienne))
        return std::nullopt;
    // The new file could not take the name: the old file takes its own name back, leaving things
    // as before.
    if (renommer(precedente, ancienne))
        return Echec{pasRenomme(neuve, ancienne), donneesIntactes(ancienne)};
    // Both renamings failed, so no file is named Bolvane.mdb; the message names both files that
    // remain.
    return Echec{pasRenomme(neuve, ancienne) + QLatin1Char('\n') + pasRenomme(precedente, ancienne),
                 QStringLiteral("Vos données sont dans %1, sans changement, et leur copie mise à "
                                "jour dans %2. Il n'y a plus de fichier %3.")
                     .arg(nom(precedente), nom(neuve), nom(ancienne))};
}

} // namespace

bool MiseAJourBase() {
    auto& dialogs = platform::dialogs();
    const QString ancienne = cheminDonnees(QStringLiteral("Bolvane.mdb"));
    const QString neuve = cheminDonnees(QStringLiteral("Bolvane_base.mdb"));
    const QString arbre = cheminDonnees(QStringLiteral("Arbre.mdb"));
    const QString precedente = cheminDonnees(QStringLiteral("Ancien_Bolvane.mdb"));

    dialogs.message(Icone::Information, QStringLiteral("La nouvelle version du programme va faire "
                                                       "la mise à jour de votre base de données."));
    // This warning is shown only when platform::app().mineur is below 2.
    if (platform::app().mineur < 2)
        dialogs.message(Icone::Exclamation,
                        QStringLiteral("Si vous avez associé des produits pour des alertes de "
                                       "quantité, il vous faudra renouveler cette opération ... "
                                       "désolé !"));

    // With no Arbre.mdb, an empty path tells copier to take the tree from the old kit itself.
    const bool arbreSepare = QFile::exists(arbre);
    try {
        MiseAJour::copier(ancienne, arbreSepare ? arbre : QString(), neuve);
    } catch (const DataError& e) {
        // Nothing has been renamed at this point, so the user's Bolvane.mdb is still in place.
        signaler({e.message(), donneesIntactes(ancienne)});
        return false;
    }
    platform::attente().laisserMessages();

    if (const auto echec = remplacer(ancienne, neuve, precedente)) {
        signaler(*echec);
        return false;
    }
    // Removed only now: until the new file is in place, a new attempt needs the old tree.
    if (arbreSepare && !QFile::remove(arbre))
        dialogs.message(Icone::Exclamation,
                        QStringLiteral("Le fichier %1 n'a pas pu être supprimé ; supprimez-le "
                                       "avant la prochaine mise à jour.")
                            .arg(nom(arbre)));
    dialogs.message(Icone::Information, QStringLiteral("Mise à jour de la base terminée."));
    // A failed removal of Arbre.mdb only draws a warning; the upgrade still counts as done.
    return true;
}

} // namespace Bolvane
