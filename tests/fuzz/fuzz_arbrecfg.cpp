// Arbre.cfg: any content is read without fault, and the four settings it leaves, written back
// as the display options write them, read back the same.

#include "Verification.h"
#include "browser/Reglages.h"
#include "common/Bolvane.h"

#include <cstring>

namespace {

struct Reglages4 {
    qint16 brancheDefaut;
    quint8 listeGras;
    quint8 memoPosition;
    quint8 zeroPerime;
    bool operator==(const Reglages4&) const = default;
};

Reglages4 actuels() {
    return {Bolvane::BrancheDefaut, Bolvane::ListeGras, Bolvane::MemoPosition, Bolvane::ZeroPerime};
}

void fixer(const Reglages4& r) {
    Bolvane::BrancheDefaut = r.brancheDefaut;
    Bolvane::ListeGras = r.listeGras;
    Bolvane::MemoPosition = r.memoPosition;
    Bolvane::ZeroPerime = r.zeroPerime;
}

QByteArray ligne(const Reglages4& r) {
    return QStringLiteral("%1,%2,%3,%4\r\n")
        .arg(r.brancheDefaut)
        .arg(r.listeGras)
        .arg(r.memoPosition)
        .arg(r.zeroPerime)
        .toUtf8();
}

// Reads the line back over other values, so that a field left unread shows.
void relire(const Reglages4& attendus, const char* verification) {
    ecrireReglage(QStringLiteral("Arbre.cfg"), ligne(attendus));
    fixer({static_cast<qint16>(~attendus.brancheDefaut), static_cast<quint8>(~attendus.listeGras),
           static_cast<quint8>(~attendus.memoPosition), static_cast<quint8>(~attendus.zeroPerime)});
    Reglages::lireArbreCfg();
    exiger(actuels() == attendus, verification, QString::fromUtf8(ligne(attendus)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dossierApplicationTemporaire();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fixer({3, 0, 0, 0});
    ecrireReglage(QStringLiteral("Arbre.cfg"), octets(data, size));
    Reglages::lireArbreCfg();
    relire(actuels(), "the settings read are read back the same");

    Reglages4 choisis{0, 0, 0, 0};
    std::memcpy(&choisis, data, std::min(size, sizeof choisis));
    relire(choisis, "any four settings are read back the same");
    return 0;
}
