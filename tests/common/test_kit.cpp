/*
 * Checks small kit helpers. TestsKit flags expired dates and low quantities from QVariant cells,
 * and ListeEtoiles manages star-delimited lists of items. CheminDataCfg writes and reads the
 * one-line file that holds the data path.
 */
#include "common/CheminDataCfg.h"
#include "common/ListeEtoiles.h"
#include "common/Tests.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TestsKit, PerimeAuLendemainDuPremierDuMois) {
    const QVariant juin(QStringLiteral("01/06/2024"));
    // The stored date is the first of the month, so a kit dated 01/06/2024 is still good on 1 June
    // and expired from 2 June.
    EXPECT_FALSE(TestsKit::estPerime(juin, QDate(2024, 6, 1)));
    EXPECT_TRUE(TestsKit::estPerime(juin, QDate(2024, 6, 2)));
    // A missing, empty or unreadable date is not reported as expired.
    EXPECT_FALSE(TestsKit::estPerime(QVariant(), QDate(2024, 6, 2)));
    EXPECT_FALSE(TestsKit::estPerime(QStringLiteral(""), QDate(2024, 6, 2)));
    EXPECT_FALSE(TestsKit::estPerime(QStringLiteral("n'importe"), QDate(2024, 6, 2)));
}

TEST(TestsKit, InsuffisantJusquAuSeuilInclus) {
    // The threshold is inclusive: a quantity equal to it already counts as insufficient.
    EXPECT_TRUE(TestsKit::estInsuffisant(2.0, 2.0));
    EXPECT_TRUE(TestsKit::estInsuffisant(1.75, 2.0));
    EXPECT_FALSE(TestsKit::estInsuffisant(2.5, 2.0));
    // Without either the quantity or the threshold, nothing is flagged.
    EXPECT_FALSE(TestsKit::estInsuffisant(QVariant(), 2.0));
    EXPECT_FALSE(TestsKit::estInsuffisant(1.0, QVariant()));
}

TEST(ListeEtoiles, AppartenanceAjoutEtRetrait) {
    const QString l = QStringLiteral("*12*31*");
    EXPECT_TRUE(ListeEtoiles::contient(l, QStringLiteral("12")));
    // Items are matched whole between stars, so "1" is not in "*12*31*" although it is a
    // substring.
    EXPECT_FALSE(ListeEtoiles::contient(l, QStringLiteral("1")));
    // Matching is case-sensitive.
    EXPECT_FALSE(
        ListeEtoiles::contient(QStringLiteral("*Cardiologie*"), QStringLiteral("cardiologie")));
    // Adding to the empty list puts a star on each side of the item.
    EXPECT_EQ(ListeEtoiles::ajoute(ListeEtoiles::vide, QStringLiteral("7")), QStringLiteral("*7*"));
    EXPECT_EQ(ListeEtoiles::retire(l, QStringLiteral("12")), QStringLiteral("*31*"));
    EXPECT_EQ(ListeEtoiles::retire(l, QStringLiteral("31")), QStringLiteral("*12*"));
    // Every occurrence is removed and the stars around the rest are kept: "*5*5*9*5*" minus "5"
    // gives "*9*".
    EXPECT_EQ(ListeEtoiles::retire(QStringLiteral("*5*5*9*5*"), QStringLiteral("5")),
              QStringLiteral("*9*"));
}

TEST(CheminDataCfg, EcritEntreGuillemetsAvecCrLfEtRelit) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("CheminData.cfg"));
    // Spaces, a comma and an accented letter check that the path is quoted whole and written in
    // UTF-8.
    const QString chemin = QStringLiteral("/home/Dr Lévy, cabinet/DataVestrand/DataBolvane");
    ASSERT_TRUE(CheminDataCfg::ecrire(f, chemin));
    QFile fichier(f);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // The file holds exactly the quoted path followed by CR LF.
    EXPECT_EQ(fichier.readAll(), QByteArray("\"") + chemin.toUtf8() + "\"\r\n");
    EXPECT_EQ(CheminDataCfg::lire(f), chemin);
    // A missing file reads as no value rather than as an empty path.
    EXPECT_FALSE(CheminDataCfg::lire(dir.filePath(QStringLiteral("absent.cfg"))));
}

TEST(CheminDataCfg, LectureDuPremierChamp) {
    // A quoted field may hold commas, leading blanks are skipped, an unquoted field ends at the
    // first comma, an unclosed quote runs to the end, and an empty line gives an empty field.
    const std::pair<const char*, const char*> cas[] = {
        {"\"C:/a,b\"", "C:/a,b"},
        {"   \"C:/x\",autre", "C:/x"},
        {"C:/sans/guillemets,reste", "C:/sans/guillemets"},
        {"  C:/blancs devant", "C:/blancs devant"},
        {"\"non fermé", "non fermé"},
        {"", ""}};
    for (const auto& [ligne, attendu] : cas)
        EXPECT_EQ(CheminDataCfg::premierChamp(QString::fromUtf8(ligne)), QString::fromUtf8(attendu))
            << ligne;
}
