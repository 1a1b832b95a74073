#include "reports/ReglageRenouveler.h"

#include "common/FichierReglage.h"
#include "platform/AppInfo.h"

namespace ReglageRenouveler {

namespace {

QString chemin() {
    return platform::app().cheminReglage(QStringLiteral("Renouveler.cfg"));
}

} // namespace

int lireMois() {
    // Bounded like the other settings files: a runaway file must not stall the window.
    const auto debut = FichierReglage::lire(chemin());
    if (!debut || !debut->entier)
        return moisParDefaut;
    bool ok = false;
    const int mois = debut->texte.trimmed().toInt(&ok);
    return ok && mois >= moisMin && mois <= moisMax ? mois : moisParDefaut;
}

bool ecrireMois(int mois) {
    return FichierReglage::ecrire(chemin(), QByteArray::number(mois) + "\r\n");
}

} // namespace ReglageRenouveler
