/*
 * Both tests answer false on a null or unreadable value, so a row with missing data never counts
 * as expired or short.
 */
#include "common/Tests.h"

#include "common/Francais.h"

namespace TestsKit {

bool estPerime(const QVariant& peremption, const QDate& aujourdhui) {
    if (peremption.isNull())
        return false;
    const auto date = Francais::lireDate(peremption.toString());
    // Month/year text reads as the first of the month: "05/2019" is 1 May 2019, and it counts as
    // expired from 2 May 2019 on.
    return date && *date < aujourdhui;
}

bool estInsuffisant(const QVariant& quantiteGroupe, const QVariant& quantiteAlerte) {
    if (quantiteGroupe.isNull() || quantiteAlerte.isNull())
        return false;
    bool okGroupe = false;
    bool okAlerte = false;
    const float groupe = quantiteGroupe.toFloat(&okGroupe);
    const float alerte = quantiteAlerte.toFloat(&okAlerte);
    // Equality counts as short: a group of 2 with an alert level of 2 gives true. A value that
    // does not convert to float gives false.
    return okGroupe && okAlerte && groupe <= alerte;
}

} // namespace TestsKit
