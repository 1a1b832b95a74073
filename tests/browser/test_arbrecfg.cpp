/*
 * Tests Reglages::ecrireArbreCfg and lireArbreCfg, which store BrancheDefaut, ListeGras,
 * MemoPosition and ZeroPerime in Arbre.cfg as one comma-separated line ending in CRLF.
 */
#include "browser/ImpressionQt.h"
#include "browser/Reglages.h"
#include "common/Bolvane.h"
#include "support/Environnement.h"

#include <QDir>

class ArbreCfgEcrit : public Environnement {};

TEST_F(ArbreCfgEcrit, LaLigneEntiereRemplaceLAncienContenuEtSeRelit) {
    // Starts from a longer, two-line file: writing must replace it entirely, not just overwrite
    // its start.
    ecrireApp(QStringLiteral("Arbre.cfg"), "12345,1,1,1\r\nune seconde ligne\r\n");
    // Includes extremes: a negative branch, 255 for an 8-bit field, and 32767, the largest qint16.
    const struct {
        qint16 branche;
        quint8 gras, memo, zero;
        const char* ligne;
    } cas[] = {
        {3, 0, 1, 0, "3,0,1,0\r\n"},
        {-2, 2, 0, 255, "-2,2,0,255\r\n"},
        {32767, 1, 1, 1, "32767,1,1,1\r\n"},
        {0, 0, 0, 0, "0,0,0,0\r\n"},
    };
    for (const auto& c : cas) {
        Bolvane::BrancheDefaut = c.branche;
        Bolvane::ListeGras = c.gras;
        Bolvane::MemoPosition = c.memo;
        Bolvane::ZeroPerime = c.zero;
        ASSERT_TRUE(Reglages::ecrireArbreCfg());
        EXPECT_EQ(lireApp(QStringLiteral("Arbre.cfg")), QByteArray(c.ligne));
        // Setting 99 before reading proves that each value comes back from the file.
        Bolvane::BrancheDefaut = 99;
        Bolvane::ListeGras = Bolvane::MemoPosition = Bolvane::ZeroPerime = 99;
        Reglages::lireArbreCfg();
        EXPECT_EQ((std::array<int, 4>{Bolvane::BrancheDefaut, Bolvane::ListeGras,
                                      Bolvane::MemoPosition, Bolvane::ZeroPerime}),
                  (std::array<int, 4>{c.branche, c.gras, c.memo, c.zero}))
            << c.ligne;
    }
}

TEST_F(ArbreCfgEcrit, UnEmplacementImpossibleAEcrireRendFaux) {
    // A directory at the file's path makes the write fail, and the function must return false.
    ASSERT_TRUE(QDir().mkpath(app(QStringLiteral("Arbre.cfg"))));
    EXPECT_FALSE(Reglages::ecrireArbreCfg());
}
