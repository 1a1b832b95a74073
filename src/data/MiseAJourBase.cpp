#include "data/MiseAJourBase.h"

#include "common/Bolvane.h"
#include "data/Connexion.h"
#include "data/DataError.h"
#include "data/MiseAJourCopie.h"
#include "platform/AppInfo.h"
#include "platform/Attente.h"
#include "platform/Dialogs.h"

#include <QFile>

namespace Bolvane {

namespace {

using platform::Icone;

QString nom(const QString& fichier) {
    return Connexion::nomPourMessage(fichier);
}

void signalerEchec(const QString& raison, const QString& ancienne) {
    platform::dialogs().message(
        Icone::Critique,
        QStringLiteral("La mise à jour de la base n'a pas pu être faite :\n%1\n\nVos données "
                       "restent dans %2, sans changement ; la mise à jour sera tentée de nouveau "
                       "au prochain démarrage.")
            .arg(raison, nom(ancienne)));
}

// Keeps the previous file as `precedente` and gives the new one its name. Returns why it could
// not, with the previous file back under its own name; "" when done.
QString remplacer(const QString& ancienne, const QString& neuve, const QString& precedente) {
    if (QFile::exists(precedente) && !QFile::remove(precedente))
        return QStringLiteral("le fichier %1 n'a pas pu être supprimé.").arg(nom(precedente));
    platform::attente().laisserMessages();
    if (!QFile::rename(ancienne, precedente))
        return QStringLiteral("le fichier %1 n'a pas pu être renommé en %2.")
            .arg(nom(ancienne), nom(precedente));
    if (!QFile::rename(neuve, ancienne)) {
        QFile::rename(precedente, ancienne);
        return QStringLiteral("le fichier %1 n'a pas pu être renommé en %2.")
            .arg(nom(neuve), nom(ancienne));
    }
    return {};
}

} // namespace

void MiseAJourBase() {
    auto& dialogs = platform::dialogs();
    const QString ancienne = cheminDonnees(QStringLiteral("Bolvane.mdb"));
    const QString neuve = cheminDonnees(QStringLiteral("Bolvane_base.mdb"));
    const QString arbre = cheminDonnees(QStringLiteral("Arbre.mdb"));
    const QString precedente = cheminDonnees(QStringLiteral("Ancien_Bolvane.mdb"));

    dialogs.message(Icone::Information, QStringLiteral("La nouvelle version du programme va faire "
                                                       "la mise à jour de votre base de données."));
    if (platform::app().mineur < 2)
        dialogs.message(Icone::Exclamation,
                        QStringLiteral("Si vous avez associé des produits pour des alertes de "
                                       "quantité, il vous faudra renouveler cette opération ... "
                                       "désolé !"));

    const bool arbreSepare = QFile::exists(arbre);
    try {
        MiseAJour::copier(ancienne, arbreSepare ? arbre : QString(), neuve);
    } catch (const DataError& e) {
        signalerEchec(e.message(), ancienne);
        return;
    }
    platform::attente().laisserMessages();

    const QString raison = remplacer(ancienne, neuve, precedente);
    if (!raison.isEmpty()) {
        signalerEchec(raison, ancienne);
        return;
    }
    // Removed only now: until the new file is in place, a new attempt needs the old tree.
    if (arbreSepare && !QFile::remove(arbre))
        dialogs.message(Icone::Exclamation,
                        QStringLiteral("Le fichier %1 n'a pas pu être supprimé ; supprimez-le "
                                       "avant la prochaine mise à jour.")
                            .arg(nom(arbre)));
    dialogs.message(Icone::Information, QStringLiteral("Mise à jour de la base terminée."));
}

} // namespace Bolvane
