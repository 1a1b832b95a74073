// Conversions of the guided entry: a quantity typed with a decimal point reads as the same
// number as with a comma, quarters typed as fractions read as their values, and an accepted
// expiry month is stored as the first day of that month and shown again as typed.

#include "Verification.h"
#include "common/Francais.h"
#include "editor/ChampsMedicament.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

using namespace ChampsMedicament;

namespace {

// Passes the raw answer through quantiteSaisie and checks three things: no point may remain, the
// three quarter fractions must read as 0.25, 0.5 and 0.75, and an answer the C locale reads as a
// number must read as that number after conversion.
void verifierQuantite(const QString& reponse) {
    const QString texte = quantiteSaisie(reponse);
    exiger(!texte.contains(QLatin1Char('.')), "no decimal point left", texte);
    for (const auto& [fraction, valeur] :
         {std::pair{"1/4", 0.25f}, std::pair{"1/2", 0.5f}, std::pair{"3/4", 0.75f}})
        if (reponse == QLatin1String(fraction))
            exiger(Francais::lireNombre(texte) == valeur, "a quarter reads as its value", texte);
    // The C locale rejects group separators here, so "1,500" is refused rather than read as 1500.
    QLocale point = QLocale::c();
    point.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double tape = point.toDouble(reponse.trimmed(), &ok);
    // Only values within float range are compared, because converting a larger double to float has
    // no defined result.
    if (ok && std::isfinite(tape) && std::fabs(tape) <= std::numeric_limits<float>::max())
        exiger(Francais::lireNombre(texte) == static_cast<float>(tape),
               "a decimal point reads as a decimal comma", reponse);
}

// Builds the reference rule: a two-digit month from 01 to 12 and a four-digit year above 0000.
// moisAnValide must agree with it exactly. For example, "07/2024" is accepted, while "13/2024" and
// "07/0000" are refused.
void verifierMoisAn(const QString& reponse) {
    static const QRegularExpression forme(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{2})/([0-9]{4})")));
    const auto m = forme.match(reponse);
    const bool attendu = m.hasMatch() && m.captured(1).toInt() >= 1 &&
                         m.captured(1).toInt() <= 12 && m.captured(2).toInt() >= 1;
    exiger(moisAnValide(reponse) == attendu, "mm/aaaa accepted exactly", reponse);
    exiger(sansPrefixe(reponse).size() <= 7, "at most seven characters shown", reponse);
    if (!attendu)
        return;
    // avecPrefixe gives the stored form. It must be a valid expiry dated the first of the month,
    // and sansPrefixe must turn it back into the typed text.
    const QString stockee = avecPrefixe(reponse);
    exiger(peremptionValide(stockee), "a stored expiry is valid", stockee);
    exiger(Francais::lireDate(stockee) == QDate(m.captured(2).toInt(), m.captured(1).toInt(), 1),
           "the first day of the month", stockee);
    exiger(sansPrefixe(stockee) == reponse, "shown again as typed", stockee);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString reponse = QString::fromUtf8(octets(data, size));
    verifierQuantite(reponse);
    verifierMoisAn(reponse);
    // Separately, any non-empty text that peremptionValide accepts must parse as a date falling on
    // day 1.
    if (peremptionValide(reponse) && !reponse.isEmpty())
        exiger(Francais::lireDate(reponse).has_value() && Francais::lireDate(reponse)->day() == 1,
               "a valid expiry is the first of a month", reponse);

    // The first four bytes, zero-padded, become two 16-bit numbers that always form a well-shaped
    // mm/aaaa answer, so the accepted branch is reached often. For example, 7 and 2024 give
    // "07/2024", while a month of 0 gives "00" and is refused.
    quint16 champs[2] = {0, 0};
    std::memcpy(champs, data, std::min(size, sizeof champs));
    verifierMoisAn(QStringLiteral("%1/%2")
                       .arg(champs[0] % 100, 2, 10, QLatin1Char('0'))
                       .arg(champs[1] % 10000, 4, 10, QLatin1Char('0')));
    return 0;
}
