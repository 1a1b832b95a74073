/*
 * Checks how Reglages loads four tree settings from Arbre.cfg into shared Bolvane values, and how
 * it writes and rereads the window position in Pos.ini. Each test writes the real file through the
 * Environnement fixture's ecrireApp and reads it back with lireApp. It then compares either the
 * four globals, gathered by reglages(), or the written line and its reread floats. The Arbre.cfg
 * cases show that reading stops at the first unreadable field. The Pos.ini cases show that a
 * position comes back exactly as written, or not at all.
 */
#include "browser/Reglages.h"
#include "common/Bolvane.h"
#include "support/Environnement.h"

#include <QFile>

class ReglagesTest : public Environnement {
protected:
    // Packs the four globals in file order, so a whole read is checked by one array comparison and
    // printed as one value on failure.
    static std::array<int, 4> reglages() {
        return {Bolvane::BrancheDefaut, Bolvane::ListeGras, Bolvane::MemoPosition,
                Bolvane::ZeroPerime};
    }
};

TEST_F(ReglagesTest, ArbreCfgAbsentDonneLesValeursParDefautSansCreerLeFichier) {
    Reglages::lireArbreCfg();
    EXPECT_EQ(reglages(), (std::array<int, 4>{3, 0, 0, 0}));
    // An absent file only yields the defaults 3,0,0,0, and reading must not create the file.
    EXPECT_FALSE(QFile::exists(app(QStringLiteral("Arbre.cfg"))));
}

TEST_F(ReglagesTest, ArbreCfgLuChampParChampJusquALaPremiereErreur) {
    // Fields may be separated by commas or by line breaks. A value outside its field's range
    // counts as unreadable: 300 in the second field stops the read after 4, and 99999 in the first
    // field leaves all four at zero.
    const std::pair<const char*, std::array<int, 4>> cas[] = {
        {"3,2,1,2\r\n", {3, 2, 1, 2}},
        {"5,1,0,1\r\n", {5, 1, 0, 1}},
        {"-2,0,1,0\r\n", {-2, 0, 1, 0}},
        {"2\r\n1\r\n1\r\n0\r\n", {2, 1, 1, 0}},
        {"", {0, 0, 0, 0}},
        {"4,1,xyz,1\r\n", {4, 1, 0, 0}},
        {"4,1\r\n", {4, 1, 0, 0}},
        {"n'importe quoi", {0, 0, 0, 0}},
        {"4,300,1,1\r\n", {4, 0, 0, 0}},
        {"99999,1,1,1\r\n", {0, 0, 0, 0}},
        // Numbers that no integer holds are unreadable fields too.
        {"nan,1,1,1\r\n", {0, 0, 0, 0}},
        {"3,nan,1,1\r\n", {3, 0, 0, 0}},
        {"3,1,-nan,1\r\n", {3, 1, 0, 0}},
        {"3,1,1,NaN\r\n", {3, 1, 1, 0}},
        {"inf,1,1,1\r\n", {0, 0, 0, 0}},
        {"3,-inf,1,1\r\n", {3, 0, 0, 0}},
        {"1e308,1,1,1\r\n", {0, 0, 0, 0}},
    };
    for (const auto& [contenu, attendu] : cas) {
        // Each case starts from zeros, so the fields after the first unreadable one show as 0
        // whether the reader skips them or not.
        Bolvane::BrancheDefaut = 0;
        Bolvane::ListeGras = Bolvane::MemoPosition = Bolvane::ZeroPerime = 0;
        ecrireApp(QStringLiteral("Arbre.cfg"), contenu);
        Reglages::lireArbreCfg();
        EXPECT_EQ(reglages(), attendu) << contenu;
    }
}

TEST_F(ReglagesTest, SeulLeDebutDUnArbreCfgDemesureEstLu) {
    // A field cut at the end of what is read counts as unreadable, even if the rest of the file
    // would make it a number.
    const std::pair<QByteArray, std::array<int, 4>> cas[] = {
        {"3,1,0,1," + QByteArray(1024 * 1024, '7') + "\r\n", {3, 1, 0, 1}},
        {"2,1," + QByteArray(10000, '0') + "1,1\r\n", {2, 1, 0, 0}},
        {QByteArray(10000, '0') + "3,1,1,1\r\n", {0, 0, 0, 0}},
    };
    for (const auto& [contenu, attendu] : cas) {
        Bolvane::BrancheDefaut = 0;
        Bolvane::ListeGras = Bolvane::MemoPosition = Bolvane::ZeroPerime = 0;
        ecrireApp(QStringLiteral("Arbre.cfg"), contenu);
        Reglages::lireArbreCfg();
        // Only the first 20 bytes go into the failure message, which keeps a megabyte of digits
        // out of the log.
        EXPECT_EQ(reglages(), attendu) << contenu.left(20).toStdString();
    }
}

// Each line is the shortest decimal that reads back to the same float. 16777217.0f is stored as
// 16777216 and written so, and 0.1f is written as 0.1. The exact EXPECT_EQ on the reread values
// checks the round trip with no tolerance.
TEST_F(ReglagesTest, PosIniEnNombresDecimauxQuiSeRelisentExactement) {
    const std::pair<Reglages::Position, const char*> cas[] = {
        {{220252352.0f, -1.0e9f}, "220252352,-1000000000\r\n"},
        {{16777217.0f, 0.1f}, "16777216,0.1\r\n"},
        {{-0.000125f, 1234.75f}, "-0.000125,1234.75\r\n"},
    };
    for (const auto& [position, ligne] : cas) {
        ASSERT_TRUE(Reglages::ecrirePosIni(position));
        EXPECT_EQ(lireApp(QStringLiteral("Pos.ini")), QByteArray(ligne));
        const auto relu = Reglages::lirePosIni();
        ASSERT_TRUE(relu);
        EXPECT_EQ(relu->gauche, position.gauche);
        EXPECT_EQ(relu->haut, position.haut);
    }
}

TEST_F(ReglagesTest, PosIniEcritAuPointEtRelu) {
    // Whole numbers are written without a decimal part, and the separator is a point. The second
    // write replaces the first line rather than adding to it.
    ASSERT_TRUE(Reglages::ecrirePosIni({2520, 1335}));
    EXPECT_EQ(lireApp(QStringLiteral("Pos.ini")), QByteArray("2520,1335\r\n"));
    ASSERT_TRUE(Reglages::ecrirePosIni({-120.5f, 99999}));
    EXPECT_EQ(lireApp(QStringLiteral("Pos.ini")), QByteArray("-120.5,99999\r\n"));
    const auto relu = Reglages::lirePosIni();
    ASSERT_TRUE(relu);
    EXPECT_FLOAT_EQ(relu->gauche, -120.5f);
    EXPECT_FLOAT_EQ(relu->haut, 99999);
}

TEST_F(ReglagesTest, PosIniAbsentOuIlliblePasDePosition) {
    EXPECT_FALSE(Reglages::lirePosIni());
    // An empty file, a non-numeric first field, a missing second field and a value beyond float
    // range each give no position.
    for (const char* contenu : {"", "abc,12\r\n", "12\r\n", "12,1e999\r\n"}) {
        ecrireApp(QStringLiteral("Pos.ini"), contenu);
        EXPECT_FALSE(Reglages::lirePosIni()) << contenu;
    }
}
