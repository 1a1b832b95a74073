// Pos.ini: any content is read without fault into finite positions or nothing; a position read
// and written back reads back the same, and whole twips are kept exactly.

#include "Verification.h"
#include "browser/Reglages.h"

#include <cmath>
#include <cstring>

namespace {

// Formats both coordinates with up to nine significant digits, enough to tell any two floats apart
// in a failure message.
QString texte(const Reglages::Position& p) {
    return QStringLiteral("%1,%2").arg(p.gauche, 0, 'g', 9).arg(p.haut, 0, 'g', 9);
}

// Writes p through the same Reglages calls the program uses, then reads the file back, checking
// each step with exiger so that a failure reports p's text.
Reglages::Position ecrireRelire(const Reglages::Position& p) {
    exiger(Reglages::ecrirePosIni(p), "Pos.ini is written", texte(p));
    const auto relue = Reglages::lirePosIni();
    exiger(relue.has_value(), "a written position is read", texte(p));
    return *relue;
}

// Exact comparison with no tolerance, used where the file format must keep the value unchanged.
bool egales(const Reglages::Position& a, const Reglages::Position& b) {
    return a.gauche == b.gauche && a.haut == b.haut;
}

// Within the seven significant digits the file keeps.
bool proches(float a, float b) {
    // The tolerance is one millionth of a. For example, 1234567 and 1234568 differ by 1, which is
    // within 1.234567, so they count as close. The 1e-44 floor lets values at or near zero compare
    // as close.
    return std::fabs(a - b) <= std::max(1e-6f * std::fabs(a), 1e-44f);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Runs once before any input, so every Pos.ini below is written in a temporary application
    // folder.
    dossierApplicationTemporaire();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The raw input bytes become the whole content of Pos.ini.
    ecrireReglage(QStringLiteral("Pos.ini"), octets(data, size));
    if (const auto lue = Reglages::lirePosIni()) {
        exiger(std::isfinite(lue->gauche) && std::isfinite(lue->haut), "finite position",
               texte(*lue));
        // The first round trip may round to seven digits. The value it returns is already in the
        // file's own form, so the second round trip must keep it exactly.
        const auto relue = ecrireRelire(*lue);
        exiger(proches(lue->gauche, relue.gauche) && proches(lue->haut, relue.haut),
               "a position read is written back within seven digits", texte(*lue));
        exiger(egales(ecrireRelire(relue), relue), "a position written reads back the same",
               texte(relue));
    }

    // Every input also gives an integer position: its first eight bytes, zero-padded when shorter,
    // read as two 32-bit integers.
    qint32 twips[2] = {0, 0};
    std::memcpy(twips, data, std::min(size, sizeof twips));
    // The remainder keeps each magnitude at 9 999 999 or less, below 2^24, where every integer is
    // an exact float. For example, 123456789 % 10000000 gives 3456789, and a negative value keeps
    // its sign.
    const Reglages::Position entiere{static_cast<float>(twips[0] % 10'000'000),
                                     static_cast<float>(twips[1] % 10'000'000)};
    exiger(egales(ecrireRelire(entiere), entiere), "whole twips are kept exactly", texte(entiere));
    return 0;
}
