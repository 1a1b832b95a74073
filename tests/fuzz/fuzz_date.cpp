// French dates: any text reads as a valid date or as nothing; a date written day/month/year,
// and the first of a month written month/year, read back as the same date.

#include "Verification.h"
#include "common/Francais.h"

#include <cstring>

namespace {

void verifierEcriture(const QDate& date) {
    const QString jourMoisAn = date.toString(QStringLiteral("dd/MM/yyyy"));
    exiger(Francais::lireDate(jourMoisAn) == date, "a date reads back the same", jourMoisAn);
    const QString moisAn = date.toString(QStringLiteral("MM/yyyy"));
    exiger(Francais::lireDate(moisAn) == QDate(date.year(), date.month(), 1),
           "a month reads back as its first day", moisAn);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texte = QString::fromUtf8(octets(data, size));
    if (const auto lue = Francais::lireDate(texte)) {
        exiger(lue->isValid(), "a date read is valid", texte);
        exiger(lue->year() >= 1 && lue->year() <= 9999, "a four-digit year", texte);
        verifierEcriture(*lue);
    }

    quint16 champs[3] = {1, 1, 1};
    std::memcpy(champs, data, std::min(size, sizeof champs));
    const QDate date(champs[2] % 10000, champs[1] % 16, champs[0] % 32);
    const QString ecrite = QStringLiteral("%1/%2/%3")
                               .arg(champs[0] % 32, 2, 10, QLatin1Char('0'))
                               .arg(champs[1] % 16, 2, 10, QLatin1Char('0'))
                               .arg(champs[2] % 10000, 4, 10, QLatin1Char('0'));
    const auto lue = Francais::lireDate(ecrite);
    exiger(lue.has_value() == date.isValid(), "exactly the real dates are read", ecrite);
    if (date.isValid())
        verifierEcriture(date);
    return 0;
}
