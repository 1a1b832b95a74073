#include "startup/Demarrage.h"

#include "common/Bolvane.h"
#include "common/CheminDataCfg.h"
#include "data/DataError.h"
#include "data/KitSchema.h"
#include "data/MiseAJourBase.h"
#include "platform/AppInfo.h"
#include "platform/Attente.h"
#include "platform/Dialogs.h"
#include "startup/BaseLivree.h"
#include "startup/Deplacement.h"
#include "startup/PremierLancement.h"

#include <QFile>
#include <QFileInfo>

namespace Demarrage {

namespace {

using BaseLivree::nomBaseNeuve;

bool dossierConnu() {
    const auto lu =
        CheminDataCfg::lire(platform::app().cheminReglage(QStringLiteral("CheminData.cfg")));
    Bolvane::CheminData = lu.value_or(QString());
    return lu && Bolvane::CheminData.contains(QLatin1String("DataBolvane")) &&
           QFileInfo(Bolvane::CheminData).isDir();
}

// The empty database that a new build leaves in the application folder goes to the data folder.
void placerBaseNeuve() {
    if (!BaseLivree::aPlacer())
        return;
    const QString neuve = Bolvane::cheminDonnees(nomBaseNeuve);
    if (QFile::exists(neuve)) {
        if (QFile::exists(Bolvane::cheminBase()))
            // Left by a start whose upgrade did not end: the kit is still Bolvane.mdb.
            QFile::remove(neuve);
        else
            // Left by a start that stopped just before naming it: it is the kit.
            Deplacement::DeplacerFichier(neuve, Bolvane::cheminBase());
    }
    BaseLivree::amener(neuve);
}

Suite controlerKit() {
    try {
        KitSchema::verifierKit(Bolvane::cheminBase());
        return Suite::Continuer;
    } catch (const DataError& e) {
        platform::dialogs().message(platform::Icone::Critique,
                                    e.message() +
                                        QStringLiteral("\n\nLancement du programme interrompu."));
        return Suite::Arreter;
    }
}

} // namespace

Suite PreparerDonnees(QWidget* proprietaire) {
    if (!dossierConnu() && !PremierLancement::ChoisirDossierDonnees(proprietaire))
        return Suite::Arreter;
    platform::attente().laisserMessages();
    placerBaseNeuve();
    const QString neuve = Bolvane::cheminDonnees(nomBaseNeuve);
    if (QFile::exists(neuve) && QFile::exists(Bolvane::cheminBase())) {
        // A kit the upgrade did not carry over has the old layout: it must not be opened.
        if (!Bolvane::MiseAJourBase())
            return Suite::Arreter;
        platform::attente().laisserMessages();
    } else if (QFile::exists(neuve)) {
        Deplacement::DeplacerFichier(neuve, Bolvane::cheminBase());
    }
    BaseLivree::retenirSiPlacee();
    return controlerKit();
}

} // namespace Demarrage
