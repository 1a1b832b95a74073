// French numbers: any text reads as a finite single-precision number or as nothing, and a number
// shown by the program reads back as the same number.

#include "Verification.h"
#include "common/Francais.h"

#include <cmath>
#include <cstring>

namespace {

// The text shown for a number reads back as a number shown with the same text.
void verifierAffichage(float valeur) {
    const QString affiche = Francais::texteNombre(valeur);
    exiger(!affiche.contains(QLatin1Char('.')) && !affiche.contains(QLatin1Char(' ')),
           "decimal comma and no group separator", affiche);
    const auto relu = Francais::lireNombre(affiche);
    exiger(relu.has_value(), "a number shown reads as a number", affiche);
    exiger(std::fabs(*relu - valeur) <= std::max(1e-6f * std::fabs(valeur), 1e-44f),
           "a number shown keeps seven significant digits", affiche);
    exiger(Francais::texteNombre(*relu) == affiche, "a number shown reads back the same", affiche);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texte = QString::fromUtf8(octets(data, size));
    if (const auto lu = Francais::lireNombre(texte)) {
        exiger(std::isfinite(*lu), "a number read is finite", texte);
        verifierAffichage(*lu);
    }

    float valeur = 0;
    std::memcpy(&valeur, data, std::min(size, sizeof valeur));
    if (std::isfinite(valeur))
        verifierAffichage(valeur);
    return 0;
}
