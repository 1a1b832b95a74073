/*
 * Checks the French formatting helpers. texteNombre writes numbers with a decimal comma and no
 * useless zeros, and lireNombre reads typed numbers back to the same float. lireDate accepts
 * day/month/year or month/year and rejects anything else. majuscules keeps accents when
 * uppercasing.
 */
#include "common/Francais.h"

#include <gtest/gtest.h>
#include <random>

TEST(Francais, NombresEnTexteAvecVirguleSansZerosInutiles) {
    // The values are doubles. 0.1f and 0.3f are float literals widened with their float rounding
    // error, yet they must print as "0,1" and "0,3", so the text is not the double's full
    // expansion. 16777216 is 2 to the 24th, the largest whole number up to which every integer
    // fits a float. -0.0 prints without its sign.
    const std::pair<double, const char*> cas[] = {{3, "3"},
                                                  {0.25, "0,25"},
                                                  {0.5, "0,5"},
                                                  {100.25, "100,25"},
                                                  {-2, "-2"},
                                                  {0.1f, "0,1"},
                                                  {12345.5, "12345,5"},
                                                  {123456.75, "123456,75"},
                                                  {16777216, "16777216"},
                                                  {0.3f, "0,3"},
                                                  {1234.125, "1234,125"},
                                                  {-0.0, "0"},
                                                  {0, "0"},
                                                  {9999999, "9999999"}};
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(Francais::texteNombre(valeur), QString::fromUtf8(attendu)) << valeur;
}

TEST(Francais, ChaqueNombreSeRelitALaMemeValeur) {
    // Every float, including those with more than seven significant digits, reads back exactly.
    std::mt19937 hasard(20240615);
    // A fixed seed makes a failing value the same from run to run.
    std::uniform_real_distribution<float> quantites(0.0f, 1.0e7f);
    for (int i = 0; i < 20000; ++i) {
        const float v = quantites(hasard);
        const QString texte = Francais::texteNombre(v);
        // Exact equality, not a tolerance: the printed text must carry enough digits to name this
        // float alone. ASSERT stops at the first failure instead of reporting thousands.
        ASSERT_EQ(Francais::lireNombre(texte), v) << texte.toStdString();
        // Large values must be written out in full, never in exponent form.
        ASSERT_FALSE(texte.contains(QLatin1Char('e'))) << texte.toStdString();
    }
}

TEST(Francais, LectureDesNombresTapes) {
    // A typed trailing zero is accepted.
    EXPECT_FLOAT_EQ(*Francais::lireNombre(QStringLiteral("0,50")), 0.5f);
    // Surrounding blanks are trimmed.
    EXPECT_FLOAT_EQ(*Francais::lireNombre(QStringLiteral(" 12 ")), 12.0f);
    // Empty text, letters, fractions, several commas, dot grouping of thousands and values beyond
    // the float range (about 3.4e38, so 1e39 and -4e38) give no value.
    for (const char* faux : {"", "abc", "1/3", "1,2,3", "1.000,5", "1e39", "-4e38"})
        EXPECT_FALSE(Francais::lireNombre(QString::fromUtf8(faux))) << faux;
}

TEST(Francais, DatesJourMoisAnEtMoisAn) {
    EXPECT_EQ(*Francais::lireDate(QStringLiteral("01/05/2019")), QDate(2019, 5, 1));
    // A month/year date stands for the first day of that month.
    EXPECT_EQ(*Francais::lireDate(QStringLiteral("05/2019")), QDate(2019, 5, 1));
    EXPECT_EQ(*Francais::lireDate(QStringLiteral("12/2030")), QDate(2030, 12, 1));
    // Leading and trailing ASCII whitespace (tab, CR, LF, vertical tab) is ignored, and day and
    // month may have one digit.
    EXPECT_EQ(*Francais::lireDate(QStringLiteral(" \t1/5/2019\r\n")), QDate(2019, 5, 1));
    EXPECT_EQ(*Francais::lireDate(QStringLiteral("\v3/2019 ")), QDate(2019, 3, 1));
    // Rejected: months 0 and 13, two- and five-digit years, a day the month lacks (31 February),
    // words, a lone year, a three-digit day, empty fields, extra separators or trailing text, a
    // sign, a blank inside, a leading non-breaking space (not trimmed like ASCII blanks) and
    // fullwidth digits.
    for (const char* faux :
         {"", "00/2020", "13/2020", "5/20", "31/02/2020", "mai 2020", "2020", "001/05/2019",
          "01/05/20190", "01//2019", "/05/2019", "01/05/2019/", "01/05/2019x", "+1/05/2019",
          "01 /05/2019", "\u00a001/05/2019", "\uff10\uff11/05/2019", "1/2/3/2019"})
        EXPECT_FALSE(Francais::lireDate(QString::fromUtf8(faux))) << faux;
}

TEST(Francais, MajusculesAccentuees) {
    // Accented letters, the œ ligature included, get accented capitals instead of losing the
    // accent, and the apostrophe is kept.
    EXPECT_EQ(Francais::majuscules(QStringLiteral("éther à l'œil")),
              QStringLiteral("ÉTHER À L'ŒIL"));
}
