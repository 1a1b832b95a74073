/*
 * Tests how FrmBolvane lists products for a tree node. It covers the column texts, the red and
 * orange colours and bold fonts on expired and low rows, the effect of ListeGras and ZeroPerime,
 * and which rows a mother, child or special branch matches. Each test adds rows through Kit, opens
 * the window, lists a node by name with lister(), and then reads the LstV items. Today's date is
 * fixed, so expiry does not depend on the clock.
 */
#include "FenetreBolvane.h"
#include "common/Bolvane.h"
#include "platform/Horloge.h"
#include "support/Kit.h"

#include <QLabel>

namespace {

// The colours the list gives to expired and low rows.
const QColor rouge(255, 0, 0);
const QColor orange(238, 148, 26);

// The colour a cell was given; invalid when it keeps the list's own.
QColor couleur(const QTreeWidgetItem* ligne, int colonne) {
    const QVariant brosse = ligne->data(colonne, Qt::ForegroundRole);
    return brosse.isValid() ? brosse.value<QBrush>().color() : QColor();
}

} // namespace

class Listage : public FenetreBolvane {};

TEST_F(Listage, MarquesDePeremptionEtDeQuantite) {
    // quantite and groupe fill the row's quantity and groupeQuantite; unites and date are the
    // expected cell texts, and an invalid colour means no colour was set.
    struct Cas {
        const char* nom;
        double quantite;
        double groupe;
        const char* peremption;
        QVariant alerte;
        int zeroPerime;
        QDate aujourdhui;
        const char* unites;
        const char* date;
        QColor couleurProduit;
        QColor couleurUnites;
        bool unitesGras;
    };
    const QDate premierJuin(2024, 6, 1);
    const QDate deuxJuin(2024, 6, 2);
    // From 2 June, the 01/06/2024 expiry turns the name and date red and adds [ne plus utiliser]
    // to the units. A low row turns the name red and the units orange and bold. The half cases
    // match rounding half to even: 2,5 gives 2, equal to its threshold, while 2,75 gives 3 and 3,5
    // gives 4, both above theirs. 40000,5 still compares as 40000. A null threshold or an
    // unreadable date marks nothing.
    const Cas cas[] = {
        {"pas encore périmé le premier du mois",
         3,
         3,
         "01/06/2024",
         0.0,
         0,
         premierJuin,
         "3",
         "01/06/2024",
         {},
         {},
         false},
        {"périmé le lendemain", 3, 3, "01/06/2024", 0.0, 0, deuxJuin, "3 [ne plus utiliser]",
         "01/06/2024  [périmé]", rouge, rouge, false},
        {"périmé et bas", 3, 3, "01/06/2024", 5.0, 0, deuxJuin, "3 [ne plus utiliser]",
         "01/06/2024  [périmé]", rouge, orange, true},
        {"périmé, quantité mise à zéro", 3, 3, "01/06/2024", 0.0, 1, deuxJuin, "0",
         "01/06/2024  [périmé]", rouge, orange, true},
        {"périmé, le groupe garde des unités", 0, 2, "01/06/2024", 0.0, 0, deuxJuin,
         "0 [ne plus utiliser]", "01/06/2024  [périmé]", rouge, rouge, false},
        {"2,5 compte pour 2", 2.5, 2.5, "", 2.0, 0, deuxJuin, "2,5", "", rouge, orange, true},
        {"2,75 compte pour 3", 2.75, 2.75, "", 2.0, 0, deuxJuin, "2,75", "", {}, {}, false},
        {"3,5 compte pour 4", 3.5, 3.5, "", 3.0, 0, deuxJuin, "3,5", "", {}, {}, false},
        {"sans date mais bas", 1, 1, "", 5.0, 0, deuxJuin, "1", "", rouge, orange, true},
        {"alerte vide", 0, 0, "", QVariant(), 0, deuxJuin, "0", "", {}, {}, false},
        {"date illisible", 1, 1, "bientôt", 0.0, 0, deuxJuin, "1", "bientôt", {}, {}, false},
        {"groupe hors de 16 bits", 1, 40000.5, "", 40000.0, 0, deuxJuin, "1", "", rouge, orange,
         true},
    };
    FrmBolvane& f = ouvrir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Kit::requete(base_, QStringLiteral("DELETE FROM Bolvane"));
        const qint64 index = Kit::ajouter(base_, {.nom = QStringLiteral("Adrénaline"),
                                                  .forme = QStringLiteral("Ampoule"),
                                                  .quantite = c.quantite,
                                                  .peremption = QString::fromUtf8(c.peremption),
                                                  .alerte = c.alerte,
                                                  .groupeQuantite = c.groupe,
                                                  .prix = QStringLiteral("12,5")});
        // ZeroPerime 1 shows the expired row's units as 0, and the row then also gets the low
        // colours.
        Bolvane::ZeroPerime = c.zeroPerime;
        platform::fixerAujourdhui(c.aujourdhui);
        ASSERT_EQ(lister(QStringLiteral("Toute la bolvane")), QStringList{"Adrénaline"});
        const QTreeWidgetItem* l = f.LstV->topLevelItem(0);
        EXPECT_EQ(l->text(1), QStringLiteral("Ampoule"));
        EXPECT_EQ(l->text(2), QString::fromUtf8(c.unites));
        EXPECT_EQ(l->text(3), QString::fromUtf8(c.date));
        EXPECT_EQ(l->text(4), QStringLiteral("12,5"));
        EXPECT_EQ(couleur(l, 0), c.couleurProduit);
        // The name is bold exactly when it is coloured.
        EXPECT_EQ(l->font(0).bold(), c.couleurProduit.isValid());
        EXPECT_EQ(couleur(l, 2), c.couleurUnites);
        EXPECT_EQ(l->font(2).bold(), c.unitesGras);
        // The date column is red and bold exactly when its text carries [périmé].
        const bool perime = QString::fromUtf8(c.date).endsWith(QStringLiteral("[périmé]"));
        EXPECT_EQ(couleur(l, 3), perime ? rouge : QColor());
        EXPECT_EQ(l->font(3).bold(), perime);
        // The form column is never coloured.
        EXPECT_EQ(couleur(l, 1), QColor());
        // Each item keeps its row's Index in UserRole.
        EXPECT_EQ(l->data(0, Qt::UserRole).toLongLong(), index);
    }
}

TEST_F(Listage, SeulUnPourListeGrasMetLeNomEnGrasEtLaListeRepartVide) {
    Kit::ajouter(base_, {.nom = QStringLiteral("Aspirine"), .quantite = 4, .alerte = 1.0});
    FrmBolvane& f = ouvrir();
    // Stale text that every listing must clear.
    f.LblMed->setText(QStringLiteral("ancien"));
    // The row is neither low nor expired, so bold can only come from ListeGras, and only 1 makes
    // the name bold.
    for (const int gras : {0, 1, 2}) {
        Bolvane::ListeGras = gras;
        lister(QStringLiteral("Toute la bolvane"));
        ASSERT_EQ(f.LstV->topLevelItemCount(), 1);
        EXPECT_EQ(f.LstV->topLevelItem(0)->font(0).bold(), gras == 1) << gras;
        EXPECT_EQ(f.LstV->topLevelItem(0)->font(1).bold(), false);
        EXPECT_TRUE(f.LblMed->text().isEmpty());
        EXPECT_TRUE(f.LstV->selectedItems().isEmpty());
    }
}

TEST_F(Listage, BrancheMereListeChaqueLigneUneFoisGroupeeParEnfantDansLOrdreDeLArbre) {
    Kit::ajouterBranche(base_, QStringLiteral("Toute la bolvane"), "");
    Kit::ajouterBranche(base_, QStringLiteral("Spécialités"), "");
    Kit::ajouterBranche(base_, QStringLiteral("Vide"), "");
    Kit::ajouterBranche(base_, QStringLiteral("Spécialités"), QStringLiteral("Pneumo"));
    Kit::ajouterBranche(base_, QStringLiteral("Spécialités"), QStringLiteral("Cardio"));
    Kit::ajouterBranche(base_, QStringLiteral("Spécialités"), QStringLiteral("Cardiologie"));
    // C2 matches all three children but must be listed once.
    Kit::ajouter(base_, {.nom = QStringLiteral("P1"), .categorie = QStringLiteral("*Pneumo*")});
    Kit::ajouter(base_,
                 {.nom = QStringLiteral("C1"), .categorie = QStringLiteral("*Cardiologie*")});
    Kit::ajouter(base_, {.nom = QStringLiteral("C2"),
                         .categorie = QStringLiteral("*Pneumo*Cardio*Cardiologie*")});
    // Rien names no branch, so only Toute la bolvane lists it, with all rows in insertion order.
    Kit::ajouter(base_, {.nom = QStringLiteral("Rien"), .categorie = QStringLiteral("*")});
    ouvrir();
    // Cardio comes first in the tree; Cardiologie contains Cardio.
    EXPECT_EQ(lister(QStringLiteral("Spécialités")), (QStringList{"C1", "C2", "P1"}));
    // A child matches its name whole: Cardio alone lists only C2, while Cardiologie lists C1 and
    // C2.
    EXPECT_EQ(lister(QStringLiteral("Cardio")), QStringList{"C2"});
    EXPECT_EQ(lister(QStringLiteral("Cardiologie")), (QStringList{"C1", "C2"}));
    EXPECT_EQ(lister(QStringLiteral("Vide")), QStringList());
    EXPECT_EQ(lister(QStringLiteral("Toute la bolvane")), (QStringList{"P1", "C1", "C2", "Rien"}));
}

TEST_F(Listage, NomsAvecGuillemetsApostrophesEtEtoiles) {
    // Quotes, an apostrophe and % in names must be matched literally.
    const QString bizarre = QStringLiteral("L'\"urgence\" 100%");
    Kit::ajouterBranche(base_, QStringLiteral("La \"mère\""), "");
    Kit::ajouterBranche(base_, QStringLiteral("La \"mère\""), bizarre);
    Kit::ajouterBranche(base_, QStringLiteral("Étoilée"), "");
    Kit::ajouterBranche(base_, QStringLiteral("Étoilée"), QStringLiteral("Alpha*Beta"));
    Kit::ajouter(base_, {.nom = QStringLiteral("Oui"), .categorie = "*" + bizarre + "*"});
    Kit::ajouter(
        base_, {.nom = QStringLiteral("Presque"), .categorie = QStringLiteral("*L'urgence 100%*")});
    // Neither Presque, which lacks the quotes, nor Joker, whose % and _ would be LIKE wildcards,
    // may match.
    Kit::ajouter(base_, {.nom = QStringLiteral("Joker"), .categorie = QStringLiteral("*%*_*")});
    Kit::ajouter(base_, {.nom = QStringLiteral("B"), .categorie = QStringLiteral("*Beta*")});
    Kit::ajouter(base_, {.nom = QStringLiteral("AB"), .categorie = QStringLiteral("*Alpha*Beta*")});
    ouvrir();
    EXPECT_EQ(lister(bizarre), QStringList{"Oui"});
    EXPECT_EQ(lister(QStringLiteral("La \"mère\"")), QStringList{"Oui"});
    // The child "Alpha*Beta" counts as the two names Alpha and Beta.
    EXPECT_EQ(lister(QStringLiteral("Étoilée")), (QStringList{"AB", "B"}));
    // The child itself lists only AB, whose category contains both names.
    EXPECT_EQ(lister(QStringLiteral("Alpha*Beta")), QStringList{"AB"});
}

TEST_F(Listage, MaterielDiversEnToutesLettresEtNomsSpeciauxSelonLeTexte) {
    Kit::ajouterBranche(base_, QStringLiteral("Matériel divers"), "");
    Kit::ajouterBranche(base_, QStringLiteral("Autre"), "");
    Kit::ajouterBranche(base_, QStringLiteral("Autre"), QStringLiteral("Toute la bolvane"));
    Kit::ajouterBranche(base_, QStringLiteral("Autre"), QStringLiteral("Matériel divers"));
    // Matériel divers matches its text anywhere in the category, ignoring case even for É, but not
    // the unaccented spelling.
    Kit::ajouter(base_, {.nom = QStringLiteral("Majuscules"),
                         .categorie = QStringLiteral("*MATÉRIEL DIVERS*")});
    Kit::ajouter(base_, {.nom = QStringLiteral("Plus long"),
                         .categorie = QStringLiteral("*Cardio*matériel divers pour soins*")});
    Kit::ajouter(base_, {.nom = QStringLiteral("Sans accent"),
                         .categorie = QStringLiteral("*Materiel divers*")});
    FrmBolvane& f = ouvrir();
    const QStringList materiel{"Majuscules", "Plus long"};
    EXPECT_EQ(lister(QStringLiteral("Matériel divers")), materiel);
    // The sub-branches named like the special branches follow their rules.
    QTreeWidgetItem* autre = noeudNomme(QStringLiteral("Autre"));
    // TV_NodeClick lists a node as a click would: a child named Matériel divers follows that rule,
    // and one named Toute la bolvane lists every product.
    for (int i = 0; i < autre->childCount(); ++i) {
        f.TV_NodeClick(autre->child(i));
        EXPECT_EQ(produits(), autre->child(i)->text(0) == QStringLiteral("Matériel divers")
                                  ? materiel
                                  : QStringList({"Majuscules", "Plus long", "Sans accent"}));
    }
}
