/*
 * Tests ConstruireArbre, which reads the Arbre table of a fresh test base into a QTreeWidget. Rows
 * with an empty Enfant become top-level mother nodes named by Parent. Rows with an Enfant become
 * children of each mother of that name. Every node carries a key (P0, P1... for mothers, C0, C1...
 * for children), a position and a tag in its item data, and the helpers read these back as text.
 * The tests cover seeding an empty table with the standard branches, ordering and numbering
 * sub-branches, and which mother BrancheDefaut expands.
 */
#include "ImpressionQt.h"
#include "browser/ConstruireArbre.h"
#include "common/Bolvane.h"
#include "data/DataSource.h"
#include "support/Environnement.h"
#include "support/Kit.h"

#include <QTreeWidget>

class Arbre : public Environnement {
protected:
    // Each test starts from a new base made by creerBase; base_ holds its path for Kit queries.
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
    }
    // Rebuilds arbre_ from data2_; calling it twice checks that a rebuild does not keep the old
    // items.
    void construire() { ConstruireArbre(&arbre_, data2_); }

    static QString cle(const QTreeWidgetItem* n) { return n->data(0, Noeud::Cle).toString(); }
    static qint64 tag(const QTreeWidgetItem* n) { return n->data(0, Noeud::Tag).toLongLong(); }
    static int position(const QTreeWidgetItem* n) { return n->data(0, Noeud::Position).toInt(); }
    // "text key position" of a node's children, in the order shown.
    static QStringList enfants(const QTreeWidgetItem* n) {
        QStringList textes;
        for (int i = 0; i < n->childCount(); ++i)
            textes << QStringLiteral("%1 %2 %3")
                          .arg(n->child(i)->text(0), cle(n->child(i)))
                          .arg(position(n->child(i)));
        return textes;
    }
    // Top-level nodes as "text key", in tree order.
    QStringList meres() const {
        QStringList textes;
        for (int i = 0; i < arbre_.topLevelItemCount(); ++i)
            textes << arbre_.topLevelItem(i)->text(0) + " " + cle(arbre_.topLevelItem(i));
        return textes;
    }

    QString base_;
    QTreeWidget arbre_;
    DataSource data2_;
};

TEST_F(Arbre, TableVideRecoitLesTreizeBranchesStandard) {
    // 3 asks for the third mother, Par discipline, to be expanded.
    Bolvane::BrancheDefaut = 3;
    construire();
    QStringList lignes;
    // Reads back the rows the build inserted, in Index order, as Parent/Enfant.
    for (const QVariant& v :
         Kit::requete(base_, "SELECT Parent || '/' || Enfant FROM Arbre ORDER BY \"Index\""))
        lignes << v.toString();
    EXPECT_EQ(lignes,
              (QStringList{"Toute la bolvane/", "Matériel divers/", "Par discipline/",
                           "Par discipline/Algologie", "Par discipline/Cardiologie",
                           "Par discipline/Divers", "Par discipline/Gastro-entérologie",
                           "Par discipline/Gynéco-obstétrique", "Par discipline/Infectiologie",
                           "Par discipline/Neuro-psychiatrie", "Par discipline/Pneumologie",
                           "Par discipline/Réanimation", "Par discipline/Rhumatologie"}));
    EXPECT_EQ(meres(),
              (QStringList{"Toute la bolvane P0", "Matériel divers P1", "Par discipline P2"}));
    QTreeWidgetItem* discipline = arbre_.topLevelItem(2);
    // Children take keys C0..C9 in insertion order and positions 4..13, continuing after the three
    // mothers.
    EXPECT_EQ(
        enfants(discipline),
        (QStringList{"Algologie C0 4", "Cardiologie C1 5", "Divers C2 6", "Gastro-entérologie C3 7",
                     "Gynéco-obstétrique C4 8", "Infectiologie C5 9", "Neuro-psychiatrie C6 10",
                     "Pneumologie C7 11", "Réanimation C8 12", "Rhumatologie C9 13"}));
    EXPECT_TRUE(discipline->isExpanded());
    EXPECT_FALSE(arbre_.topLevelItem(0)->isExpanded());
    const QVariantList index = Kit::requete(
        base_, "SELECT \"Index\" FROM Arbre WHERE Parent = 'Par discipline' ORDER BY \"Index\"");
    // A mother's tag is the Index of its own row, which is the first Par discipline row; the last
    // child's tag is the last row's Index.
    EXPECT_EQ(tag(discipline), index.first().toLongLong());
    EXPECT_EQ(tag(discipline->child(9)), index.last().toLongLong());
    // Both levels get an icon, and no node is current after a build.
    EXPECT_FALSE(arbre_.topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(discipline->child(0)->icon(0).isNull());
    EXPECT_EQ(arbre_.currentItem(), nullptr);

    // A second build finds rows and adds none.
    construire();
    // The second build finds the rows and inserts nothing, and the tree is rebuilt rather than
    // appended to, so it still has 3 top-level nodes.
    EXPECT_EQ(Kit::requete(base_, "SELECT count(*) FROM Arbre").first().toInt(), 13);
    EXPECT_EQ(arbre_.topLevelItemCount(), 3);
}

TEST_F(Arbre, SousBranchesRattacheesParNomTrieesMaisNumeroteesDansLOrdreDAjout) {
    // Rows are added in this order so that the keys (insertion order) and the display order (by
    // name) differ.
    Kit::ajouterBranche(base_, QStringLiteral("Zoo"), "");
    // Orphelins has no mother row, so Perdu shows under no node, though its row still counts among
    // the 7.
    Kit::ajouterBranche(base_, QStringLiteral("Orphelins"), QStringLiteral("Perdu"));
    Kit::ajouterBranche(base_, QStringLiteral("Zoo"), QStringLiteral("zèbre"));
    Kit::ajouterBranche(base_, QStringLiteral("Vide"), "");
    Kit::ajouterBranche(base_, QStringLiteral("Zoo"), QStringLiteral("Éléphant"));
    Kit::ajouterBranche(base_, QStringLiteral("Zoo"), "");
    Kit::ajouterBranche(base_, QStringLiteral("Zoo"), QStringLiteral("abeille"));
    construire();
    EXPECT_EQ(Kit::requete(base_, "SELECT count(*) FROM Arbre").first().toInt(), 7);
    // Mothers keep insertion order, so the two Zoo rows give two nodes. Children are sorted
    // ignoring case and accents (abeille, Éléphant, zèbre; code-point order would put É after z).
    // Keys and positions follow insertion instead: zèbre, added first, is C0 at position 4.
    EXPECT_EQ(meres(), (QStringList{"Zoo P0", "Vide P1", "Zoo P2"}));
    // Both mothers named Zoo receive every Zoo sub-branch; keys run on from one to the next.
    EXPECT_EQ(enfants(arbre_.topLevelItem(0)),
              (QStringList{"abeille C2 6", "Éléphant C1 5", "zèbre C0 4"}));
    // Vide has no sub-branch, so its node has no children.
    EXPECT_EQ(enfants(arbre_.topLevelItem(1)), QStringList());
    // The second Zoo continues the numbering: C3..C5 at positions 7..9.
    EXPECT_EQ(enfants(arbre_.topLevelItem(2)),
              (QStringList{"abeille C5 9", "Éléphant C4 8", "zèbre C3 7"}));
}

TEST_F(Arbre, SeuleLaPositionDUneBrancheMereEstDeployee) {
    Kit::ajouterBranche(base_, QStringLiteral("A"), "");
    Kit::ajouterBranche(base_, QStringLiteral("B"), "");
    Kit::ajouterBranche(base_, QStringLiteral("A"), QStringLiteral("a1"));
    Kit::ajouterBranche(base_, QStringLiteral("B"), QStringLiteral("b1"));
    // Pairs of BrancheDefaut and the top-level index expected to be expanded (-1 for none). A
    // value n expands node n-1; 0, negative values, and 3 (past the two mothers) expand nothing.
    for (const auto& [defaut, deployee] :
         std::initializer_list<std::pair<int, int>>{{0, -1}, {-1, -1}, {1, 0}, {2, 1}, {3, -1}}) {
        Bolvane::BrancheDefaut = defaut;
        construire();
        // Only the chosen node may be expanded; each rebuild resets the others.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(arbre_.topLevelItem(i)->isExpanded(), i == deployee)
                << "BrancheDefaut " << defaut << ", node " << i;
    }
}
