/*
 * Tests Renouvellement::liste, which reads the kit from a fresh base and returns the items to
 * renew, each with a reason given by motif(). Each test fills the Bolvane table through
 * Kit::ajouter or raw SQL, then calls liste with a window in months, a reference day and whether
 * an expired item counts as zero stock. The cases cover expiry boundaries, low stock against the
 * alert, groups of equivalent products judged on QuantiteGroupe, null dates and the order of the
 * result.
 */
#include "common/Bolvane.h"
#include "reports/Renouvellement.h"
#include "support/Environnement.h"
#include "support/Kit.h"

namespace {

// Medicament names of the returned rows, in their order, for checking both membership and order.
QStringList produits(const QList<Renouvellement::ARenouveler>& lignes) {
    QStringList noms;
    for (const auto& l : lignes)
        noms << l.produit.valeurs.medicament.toString();
    return noms;
}

} // namespace

class Renouveler : public Environnement {
protected:
    // Each test gets a new base from creerBase, so rows from one test never reach another.
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
    }
    // Reads the kit again on every call, so rows added or updated just before are seen.
    QList<Renouvellement::ARenouveler> liste(int mois, const QDate& jour, bool zeroPerime = false) {
        return Renouvellement::liste(Renouvellement::lireKit(base_), mois, jour, zeroPerime);
    }
    QString base_;
};

// One item at a time on each side of every boundary; "" when the item is not listed.
TEST_F(Renouveler, MotifsAuxLimites) {
    // groupe is the quantity written for the item, alerte its threshold (a null QVariant for an
    // empty one) and motif the expected reason. An empty motif means the item must not be listed.
    struct Cas {
        const char* nom;
        const char* peremption;
        double groupe;
        QVariant alerte;
        int mois;
        QDate jour;
        bool zeroPerime;
        const char* motif;
    };
    // quinzeJuin falls mid-month and premierJuin on the first of the same month. decembre makes
    // the window cross into the next year.
    const QDate quinzeJuin(2024, 6, 15);
    const QDate premierJuin(2024, 6, 1);
    const QDate decembre(2024, 12, 15);
    // Read from the cases: an expiry in jour's own month counts as expired unless jour is that
    // month's first day. The window reaches the month mois ahead of jour's month, so with mois 2
    // seen from quinzeJuin, two months on is listed and three is not. A quantity at or under the
    // alert is low, after rounding: 2.5 counts as 2, 2.75 as 3. An empty alert never flags
    // quantity, and an unreadable date only leaves the quantity test.
    const Cas cas[] = {
        {"mois passé", "01/05/2024", 9, 1.0, 2, quinzeJuin, false, "périmé"},
        {"ce mois-ci, après son premier jour", "01/06/2024", 9, 1.0, 2, quinzeJuin, false,
         "périmé"},
        {"ce mois-ci, son premier jour", "01/06/2024", 9, 1.0, 2, premierJuin, false,
         "périme le 06/2024"},
        {"dans 1 mois", "01/07/2024", 9, 1.0, 2, quinzeJuin, false, "périme le 07/2024"},
        {"dans N mois", "01/08/2024", 9, 1.0, 2, quinzeJuin, false, "périme le 08/2024"},
        {"dans N mois, vu du premier jour", "01/08/2024", 9, 1.0, 2, premierJuin, false,
         "périme le 08/2024"},
        {"dans N+1 mois", "01/09/2024", 9, 1.0, 2, quinzeJuin, false, ""},
        {"N = 1", "01/08/2024", 9, 1.0, 1, quinzeJuin, false, ""},
        {"N = 12", "01/06/2025", 9, 1.0, 12, quinzeJuin, false, "périme le 06/2025"},
        {"N = 12, un mois de plus", "01/07/2025", 9, 1.0, 12, quinzeJuin, false, ""},
        {"par-delà l'an", "01/02/2025", 9, 1.0, 2, decembre, false, "périme le 02/2025"},
        {"par-delà l'an, N+1", "01/03/2025", 9, 1.0, 2, decembre, false, ""},
        {"écrit mois/année", "8/2024", 9, 1.0, 2, quinzeJuin, false, "périme le 08/2024"},
        {"groupe sous l'alerte", "", 1, 3.0, 2, quinzeJuin, false, "quantité insuffisante"},
        {"groupe à l'alerte", "", 3, 3.0, 2, quinzeJuin, false, "quantité insuffisante"},
        {"groupe au-dessus de l'alerte", "", 4, 3.0, 2, quinzeJuin, false, ""},
        {"2,5 compte pour 2", "", 2.5, 2.0, 2, quinzeJuin, false, "quantité insuffisante"},
        {"2,75 compte pour 3", "", 2.75, 2.0, 2, quinzeJuin, false, ""},
        {"alerte vide", "", 0, QVariant(), 2, quinzeJuin, false, ""},
        {"date illisible, stock suffisant", "bientôt", 9, 1.0, 2, quinzeJuin, false, ""},
        {"date illisible, stock bas", "bientôt", 1, 1.0, 2, quinzeJuin, false,
         "quantité insuffisante"},
        {"date impossible", "31/02/2024", 1, 1.0, 2, quinzeJuin, false, "quantité insuffisante"},
        {"périmé et bas", "01/05/2024", 1, 1.0, 2, quinzeJuin, false,
         "périmé, quantité insuffisante"},
        {"bientôt périmé et bas", "01/07/2024", 0, 1.0, 2, quinzeJuin, false,
         "périme le 07/2024, quantité insuffisante"},
        {"périmé compté à zéro", "01/05/2024", 9, 0.0, 2, quinzeJuin, true,
         "périmé, quantité insuffisante"},
    };
    // Each case empties the table and adds a single Adrénaline, so the result holds at most that
    // one item.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Kit::requete(base_, QStringLiteral("DELETE FROM Bolvane"));
        Kit::ajouter(base_, {.nom = QStringLiteral("Adrénaline"),
                             .quantite = c.groupe,
                             .peremption = QString::fromUtf8(c.peremption),
                             .alerte = c.alerte});
        const auto lignes = liste(c.mois, c.jour, c.zeroPerime);
        if (*c.motif == '\0') {
            EXPECT_TRUE(lignes.isEmpty());
        } else {
            ASSERT_EQ(lignes.size(), 1);
            EXPECT_EQ(lignes[0].motif(), QString::fromUtf8(c.motif));
        }
    }
}

TEST_F(Renouveler, DateNulleListeePourSaQuantiteSeule) {
    Kit::ajouter(base_, {.nom = QStringLiteral("Garrot"), .quantite = 1, .alerte = 1.0});
    // The raw UPDATE puts a real NULL in Peremption for every row.
    Kit::requete(base_, QStringLiteral("UPDATE Bolvane SET Peremption = NULL"));
    const auto lignes = liste(2, aujourdhui_);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0].motif(), QStringLiteral("quantité insuffisante"));
    // Cell 5, the date, comes out as an empty string for a null date.
    EXPECT_EQ(Renouvellement::cellules(lignes[0]).at(5), QString());
}

// Equivalent products: each member is listed once, judged on the group's total, whatever its
// own quantity.
TEST_F(Renouveler, GroupesJugesSurLeurTotal) {
    // Adds two members with the same alert, then writes Groupe as "*ia*ib*" and QuantiteGroupe as
    // their sum; indexes 4 and 5, for example, give "*4*5*". The column name Index is quoted in
    // the SQL.
    const auto groupe = [&](const QString& a, const QString& b, double qa, double qb,
                            double alerte) {
        const qint64 ia = Kit::ajouter(base_, {.nom = a, .quantite = qa, .alerte = alerte});
        const qint64 ib = Kit::ajouter(base_, {.nom = b, .quantite = qb, .alerte = alerte});
        Kit::requete(base_, QStringLiteral("UPDATE Bolvane SET Groupe = '*%1*%2*', "
                                           "QuantiteGroupe = %3 WHERE \"Index\" IN (%1, %2)")
                                .arg(ia)
                                .arg(ib)
                                .arg(qa + qb));
    };
    groupe(QStringLiteral("Sous A"), QStringLiteral("Sous B"), 0, 1, 2);     // 1 < 2
    groupe(QStringLiteral("Égal A"), QStringLiteral("Égal B"), 2, 0, 2);     // 2 = 2
    groupe(QStringLiteral("Dessus A"), QStringLiteral("Dessus B"), 0, 3, 2); // 3 > 2
    // Judged on totals: the Sous and Égal pairs are listed with totals of 1 and 2, while the
    // Dessus pair is not, even though Dessus A holds 0 of its own.
    const auto lignes = liste(2, aujourdhui_);
    EXPECT_EQ(produits(lignes), (QStringList{QStringLiteral("Égal A"), QStringLiteral("Égal B"),
                                             QStringLiteral("Sous A"), QStringLiteral("Sous B")}));
    for (const auto& l : lignes)
        EXPECT_EQ(l.motif(), QStringLiteral("quantité insuffisante"));
}

TEST_F(Renouveler, OrdreDUrgence) {
    const auto ajouter = [&](const char* nom, const char* peremption, double quantite) {
        Kit::ajouter(base_, {.nom = QString::fromUtf8(nom),
                             .quantite = quantite,
                             .peremption = QString::fromUtf8(peremption),
                             .alerte = 2.0});
    };
    // The items are added out of order, so the order checked below comes from liste, not from the
    // table.
    ajouter("zinc bas", "", 1);
    ajouter("bientôt août", "01/08/2024", 9);
    ajouter("Eau bas", "", 0);
    ajouter("périmé mai", "01/05/2024", 9);
    ajouter("bientôt juillet et bas", "01/07/2024", 1);
    ajouter("éther bas", "01/12/2024", 1);
    ajouter("périmé 2023", "01/11/2023", 9);
    ajouter("plus tard", "01/12/2024", 9);
    ajouter("bientôt août aussi", "01/08/2024", 9);
    // Expired items come first, oldest expiry first. Items expiring within the window come next,
    // by month, ties by name. Items that are only low come last. "bientôt juillet et bas" is
    // placed by its date; "éther bas" expires outside the window and so sits with the low ones.
    // The names sort as "Eau", "éther", "zinc", which is not raw character-code order.
    EXPECT_EQ(produits(liste(2, aujourdhui_)),
              (QStringList{"périmé 2023", "périmé mai", "bientôt juillet et bas", "bientôt août",
                           "bientôt août aussi", "Eau bas", "éther bas", "zinc bas"}));
}
