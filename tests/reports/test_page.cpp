// The printed list of the kit read back from its PDF: texts, bold and underline of each piece,
// pages, margin and footer.

#include "FixtureImpression.h"
#include "Pdf.h"
#include "browser/ImpressionQt.h"
#include "reports/Impression.h"
#include "reports/PageContenu.h"

#include <QRegularExpression>

namespace {

using PageContenu::Ligne;

// Bold markup as Pdf::lignes renders it: the whole title comes back as one bold run.
const QString titre = QStringLiteral("<b>CONTENU DE LA BOLVANE D'URGENCE</b>");
// Where the printable area of the PDF starts, in points: a usual printer's margin.
const double bordImprimable = 18;
// At 20 twips to the point, 400 twips is 20 points, so rows and footer start 20 points inside the
// printable area.
const double margeGauche = bordImprimable + 20; // 400 twips
// 841.89 points is the A4 height; the same printable margin is taken off at the bottom.
const double basImprimable = 841.89 - bordImprimable;

// Row i gets a distinct name "Produit i" and quantity i, so row order can be checked across pages.
Ligne ligne(int i) {
    return {QStringLiteral("Produit %1").arg(i), QStringLiteral("Comprimé"), QString::number(i),
            QStringLiteral("01/02/2030")};
}

QList<Ligne> lignes(int nombre) {
    QList<Ligne> l;
    for (int i = 1; i <= nombre; ++i)
        l << ligne(i);
    return l;
}

// Footer line: the day with two spaces on each side and around "à", followed by a time left free.
bool estPiedDePage(const QString& texte) {
    static const QRegularExpression date(
        QStringLiteral("^Imprimé le  15/06/2024  à  \\d\\d:\\d\\d:\\d\\d$"));
    return date.match(texte).hasMatch();
}

// Owner line, expected only at the end of the last page.
const QString proprietaire = QStringLiteral("Bolvane d'urgence, © Quevral, 2004-2024");

} // namespace

class PageKit : public FixtureImpression {
protected:
    // Prints the rows to a PDF of the data folder and returns its path.
    QString imprimer(const QList<Ligne>& lignes) {
        // Declines the offer to open the PDF, so no document is opened after each print.
        dialogs_.repondreNon();
        // Files already present are subtracted afterwards, because a test that prints several
        // times leaves its earlier PDFs in the folder.
        const QStringList avant = pdfs();
        // The moment is taken once and handed to dessiner, so the footer shows the time of this
        // call.
        const QDateTime moment = Impression::maintenant();
        EXPECT_TRUE(Impression::imprimer(nullptr, QStringLiteral("Contenu bolvane"),
                                         [&](QPainter& painter, QPrinter& imprimante) {
                                             return PageContenu::dessiner(painter, imprimante,
                                                                          lignes, moment);
                                         }));
        QStringList nouveaux = pdfs();
        for (const QString& f : avant)
            nouveaux.removeOne(f);
        EXPECT_EQ(nouveaux.size(), 1);
        // Returns an empty path when no new file appeared; the EXPECT above has already recorded
        // the failure.
        return nouveaux.isEmpty() ? QString() : donnees(nouveaux.first());
    }
};

TEST_F(PageKit, ChaqueMorceauDeLaLigneASonStyle) {
    // Three rows: one expired, with tags on its quantity and date; one with a fractional quantity;
    // one with an empty form and an empty date.
    const QString pdf = imprimer({
        {QStringLiteral("Adrénaline"), QStringLiteral("Ampoule"),
         QStringLiteral("3 [ne plus utiliser]"), QStringLiteral("01/01/2024  [périmé]")},
        {QStringLiteral("Paracétamol"), QStringLiteral("Comprimé"), QStringLiteral("2,5"),
         QStringLiteral("01/12/2026")},
        {QStringLiteral("Compresses"), QString(), QStringLiteral("0"), QString()},
    });

    const QList<QStringList> pages = Pdf::lignes(pdf);
    ASSERT_EQ(pages.size(), 1);
    // Six lines: the title, three rows, the footer date and the owner.
    ASSERT_EQ(pages[0].size(), 6);
    EXPECT_EQ(pages[0][0], titre);
    // The labels are bold and the values plain. The date's "[périmé]" tag is dropped from the
    // print, while the quantity's "[ne plus utiliser]" tag is kept.
    EXPECT_EQ(pages[0][1], QStringLiteral("<b>Adrénaline</b>  Ampoule<b>  Quantité : </b>3 [ne "
                                          "plus utiliser]<b>  Périmé le </b>01/01/2024"));
    EXPECT_EQ(pages[0][2], QStringLiteral("<b>Paracétamol</b>  Comprimé<b>  Quantité : "
                                          "</b>2,5<b>  Périmé le </b>01/12/2026"));
    // An empty form or date still leaves its separator and its label.
    EXPECT_EQ(pages[0][3], QStringLiteral("<b>Compresses</b>  <b>  Quantité : </b>0<b>  Périmé "
                                          "le </b>"));
    EXPECT_TRUE(estPiedDePage(pages[0][4])) << pages[0][4].toStdString();
    EXPECT_EQ(pages[0][5], proprietaire);

    // Underlined: the title, every name, and the quantity of an expired row only.
    const QList<Pdf::Mot> mots = Pdf::mots(pdf).value(0);
    // Finds the rang-th word with this text (rang only counts down on matches) and asks whether
    // page 1 has an underline under its box. A missing word fails the test and counts as not
    // underlined.
    const auto souligne = [&](const QString& texte, int rang = 0) {
        for (const Pdf::Mot& m : mots)
            if (m.texte == texte && rang-- == 0)
                return Pdf::souligne(pdf, 1, m.cadre);
        ADD_FAILURE() << "no word " << texte.toStdString();
        return false;
    };
    EXPECT_TRUE(souligne(QStringLiteral("CONTENU")));
    EXPECT_TRUE(souligne(QStringLiteral("Adrénaline")));
    EXPECT_TRUE(souligne(QStringLiteral("Paracétamol")));
    // "utiliser]" is the last word of the tagged quantity, so its underline shows the whole
    // expired quantity is underlined.
    EXPECT_TRUE(souligne(QStringLiteral("utiliser]")));
    EXPECT_FALSE(souligne(QStringLiteral("2,5")));
    EXPECT_FALSE(souligne(QStringLiteral("Ampoule")));
    EXPECT_FALSE(souligne(QStringLiteral("Quantité")));
    EXPECT_FALSE(souligne(QStringLiteral("01/01/2024")));
    EXPECT_FALSE(souligne(QStringLiteral("Imprimé")));
}

TEST_F(PageKit, LeTitreEstCentreEtLesLignesPartentDeLaMarge) {
    const QString pdf = imprimer(lignes(2));
    const QList<Pdf::Mot> mots = Pdf::mots(pdf).value(0);
    ASSERT_GE(mots.size(), 5);
    // Words 0 to 4 are the title's five words, so the title spans from the left edge of the first
    // to the right edge of the fifth.
    const double gaucheTitre = mots[0].cadre.left();
    const double droiteTitre = mots[4].cadre.right();
    EXPECT_EQ(mots[4].texte, QStringLiteral("D'URGENCE"));
    // Centred to within 1 point of half the A4 width of 595.28 points.
    EXPECT_NEAR((gaucheTitre + droiteTitre) / 2, 595.28 / 2, 1.0);
    for (const Pdf::Mot& m : mots) {
        if (m.texte == QStringLiteral("Produit") || m.texte == QStringLiteral("Imprimé")) {
            // Row names and the footer both start at margeGauche, within half a point.
            EXPECT_NEAR(m.cadre.left(), margeGauche, 0.5) << m.texte.toStdString();
        }
    }
}

TEST_F(PageKit, UneListeVideDonneLeTitreEtLePiedDePageSeulement) {
    // With no rows, one page holds only the title, the footer date and the owner.
    const QList<QStringList> pages = Pdf::lignes(imprimer({}));
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(pages[0].size(), 3);
    EXPECT_EQ(pages[0][0], titre);
    EXPECT_TRUE(estPiedDePage(pages[0][1]));
    EXPECT_EQ(pages[0][2], proprietaire);
}

// Around the number of rows that fills the first page, the rows go on, in order, on the next
// page; the footer stands 400 twips above the bottom of the last page's printable area and
// never over a row: 31 rows fill the first page down into the footer's place, so the footer
// has a page of its own.
TEST_F(PageKit, LesPagesSeSuiventEtLePiedDePageResteEnBasDeLaDerniere) {
    // Counts on both sides of the page break: 29 and 30 rows still fit with the footer on one
    // page, 31 and 32 need a second page, and 70 need three.
    for (auto [nombre, nombrePages] : {std::pair{29, 1}, {30, 1}, {31, 2}, {32, 2}, {70, 3}}) {
        SCOPED_TRACE(nombre);
        const QString pdf = imprimer(lignes(nombre));
        const QList<QStringList> pages = Pdf::lignes(pdf);
        ASSERT_EQ(pages.size(), nombrePages);
        QStringList produits;
        for (int p = 0; p < pages.size(); ++p) {
            // The title appears on the first page only.
            EXPECT_EQ(pages[p].contains(titre), p == 0) << "page " << p + 1;
            for (const QString& l : pages[p])
                if (l.startsWith(QStringLiteral("<b>Produit ")))
                    produits << l.section(QStringLiteral("</b>"), 0, 0).mid(3);
            const bool derniere = p == pages.size() - 1;
            EXPECT_EQ(pages[p].contains(proprietaire), derniere) << "page " << p + 1;
        }
        QStringList attendus;
        for (const Ligne& l : lignes(nombre))
            attendus << l.produit;
        // The same names in the same order: no row was lost or repeated at a break.
        EXPECT_EQ(produits, attendus);

        const QList<Pdf::Mot> dernierePage = Pdf::mots(pdf).last();
        double basDesLignes = 0;
        // Starting at -1 makes the position check fail if the footer word is missing.
        double hautDuPied = -1;
        for (const Pdf::Mot& m : dernierePage) {
            if (m.texte == QStringLiteral("Imprimé"))
                hautDuPied = m.cadre.top();
            else if (m.texte == QStringLiteral("Produit"))
                basDesLignes = std::max(basDesLignes, m.cadre.bottom());
        }
        // With 31 or 32 rows the last page holds no "Produit", so basDesLignes stays 0 and only
        // the footer's place is checked.
        EXPECT_NEAR(hautDuPied, basImprimable - 20, 1.0);
        EXPECT_LT(basDesLignes, hautDuPied);
    }
}

TEST_F(PageKit, UnNomTropLongContinueSurLaLigneSuivanteSansRienPerdre) {
    const QString nom = QStringLiteral("Solution injectable de chlorhydrate de lidocaïne à un "
                                       "pour cent en ampoules de verre de cinq millilitres");
    const QString pdf =
        imprimer({{nom, QStringLiteral("Ampoule 5 ml"), QStringLiteral("12 [ne plus utiliser]"),
                   QStringLiteral("01/01/2024  [périmé]")}});
    const QList<QStringList> pages = Pdf::lignes(pdf);
    ASSERT_EQ(pages.size(), 1);
    QString texte;
    // Drops the title and the two footer lines, strips the bold tags and joins the rest with
    // spaces, so a name wrapped over several lines reads back whole.
    for (const QString& l : pages[0].mid(1, pages[0].size() - 3))
        texte += QString(l).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")) +
                 QLatin1Char(' ');
    // simplified() on both sides, since wrapping turns the break into whitespace of any width.
    EXPECT_EQ(texte.simplified(), (nom + QStringLiteral("  Ampoule 5 ml  Quantité : 12 [ne plus "
                                                        "utiliser]  Périmé le 01/01/2024"))
                                      .simplified());
    // No word goes past the right edge of the printable area.
    for (const Pdf::Mot& m : Pdf::mots(pdf).value(0))
        EXPECT_LE(m.cadre.right(), 595.28 - bordImprimable) << m.texte.toStdString();
}
