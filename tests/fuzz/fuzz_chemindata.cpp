// CheminData.cfg: any content is read without fault as one field of one line, and every data
// folder that the first-run choice accepts is read back exactly as it was written.

#include "Verification.h"
#include "common/CheminDataCfg.h"
#include "platform/AppInfo.h"
#include "startup/PremierLancement.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dossierApplicationTemporaire();
    platform::app().maison = QStringLiteral("/home/medecin");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString fichier = platform::app().cheminReglage(QStringLiteral("CheminData.cfg"));
    const QByteArray contenu = octets(data, size);
    ecrireReglage(QStringLiteral("CheminData.cfg"), contenu);
    const auto lu = CheminDataCfg::lire(fichier);
    exiger(lu.has_value(), "an existing file is read");
    exiger(!lu->contains(QLatin1Char('\n')), "the field ends with its line", *lu);

    const QString chemin = QString::fromUtf8(contenu);
    exiger(CheminDataCfg::ecrire(fichier, chemin), "the file is written", chemin);
    const bool relu = CheminDataCfg::lire(fichier) == chemin;
    // A one-line record between double quotes cannot hold a double quote or a line feed.
    exiger(relu || chemin.contains(QLatin1Char('"')) || chemin.contains(QLatin1Char('\n')),
           "a path is read back as written", chemin);
    exiger(relu || !PremierLancement::DossierAccepte(chemin),
           "the first-run choice accepts only folders the file can keep", chemin);
    return 0;
}
