/*
 * Builds the category tree from the Arbre table. An empty table is first seeded with the standard
 * branches in one transaction. The builder then queries the mother branches and, for each one by
 * name, its sub-branches. Each node carries a key, its row's Index and a running position shared
 * by mothers and sub-branches, which FrmBolvane uses to find nodes again. Sub-branches are finally
 * sorted for display without changing those numbers.
 */
#include "browser/ConstruireArbre.h"

#include "common/Bolvane.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"

#include <QCollator>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The name of the standard mother branch that groups the medical disciplines; its sub-branches are
// seeded below.
const QString discipline = QStringLiteral("Par discipline");

void creerBranchesStandard(DataSource& Data2) {
    // A mother branch's own row holds the empty text, not null: it is found by Enfant = ''.
    const QString mere = QStringLiteral("");
    // Each pair is a Parent and an Enfant; the three rows with an empty Enfant are mother
    // branches, and the rest hang under "Par discipline".
    const std::pair<QString, QString> lignes[] = {
        {brancheToutLaBolvane, mere},
        {brancheMaterielDivers, mere},
        {discipline, mere},
        {discipline, QStringLiteral("Algologie")},
        {discipline, QStringLiteral("Cardiologie")},
        {discipline, QStringLiteral("Divers")},
        {discipline, QStringLiteral("Gastro-entérologie")},
        {discipline, QStringLiteral("Gynéco-obstétrique")},
        {discipline, QStringLiteral("Infectiologie")},
        {discipline, QStringLiteral("Neuro-psychiatrie")},
        {discipline, QStringLiteral("Pneumologie")},
        {discipline, QStringLiteral("Réanimation")},
        {discipline, QStringLiteral("Rhumatologie")},
    };
    // All thirteen or none: a half-seeded table would never be completed.
    Transaction transaction(Data2);
    for (const auto& [parent, enfant] : lignes) {
        Data2.addNew();
        Data2.setColumn(ColArbre::Parent, parent);
        Data2.setColumn(ColArbre::Enfant, enfant);
        Data2.update();
    }
    transaction.commit();
}

QTreeWidgetItem* nouveauNoeud(const QString& cle, const QString& texte, const QIcon& image,
                              const QVariant& tag, int position) {
    auto* noeud = new QTreeWidgetItem(QStringList{texte});
    noeud->setIcon(0, image);
    noeud->setData(0, Noeud::Cle, cle);
    // The Index is kept as a qint64; a null Index is stored as 0.
    noeud->setData(0, Noeud::Tag, tag.toLongLong());
    noeud->setData(0, Noeud::Position, position);
    return noeud;
}

// Sub-branches show in alphabetical order, as a French reader expects it (accents and case do
// not split the list); their keys and positions keep the order they were added in.
void trierEnfants(QTreeWidgetItem* mere) {
    // Built once on first use and shared by every later sort; it compares in French order,
    // ignoring case.
    static const QCollator ordre = [] {
        QCollator c(QLocale(QLocale::French, QLocale::France));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // The children are detached, sorted and reattached; stable_sort keeps sub-branches with equal
    // texts in the order they were added.
    QList<QTreeWidgetItem*> enfants = mere->takeChildren();
    std::stable_sort(enfants.begin(), enfants.end(),
                     [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return ordre.compare(a->text(0), b->text(0)) < 0;
                     });
    mere->addChildren(enfants);
}

} // namespace

bool Noeud::estMere(const QTreeWidgetItem& noeud) {
    // Only ConstruireArbre gives keys starting with "P", and only to mothers; a node without a key
    // counts as a sub-branch.
    return noeud.data(0, Noeud::Cle).toString().startsWith(QLatin1Char('P'));
}

void ConstruireArbre(QTreeWidget* TV, DataSource& Data2) {
    Data2.setDatabase(Bolvane::cheminBase());
    Data2.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Arbre")));
    Data2.refresh();
    // Seeding happens only when the table has no row at all; a table that has lost only some of
    // its rows is not completed.
    if (Data2.recordCount() == 0)
        creerBranchesStandard(Data2);

    TV->clear();
    const QIcon imageMere = TV->style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon imageEnfant = TV->style()->standardIcon(QStyle::SP_FileIcon);
    int position = 0;

    QStringList noms;
    QList<QTreeWidgetItem*> meres;
    // Keys and positions follow the query's order. With three mothers, they get P0, P1, P2 and
    // positions 1 to 3, and the first sub-branch gets position 4.
    Data2.setRecordSource(RecordSource::branchesMeres());
    Data2.refresh();
    for (Data2.moveFirst(); !Data2.eof(); Data2.moveNext()) {
        const QString nom = Data2.column(ColArbre::Parent).toString();
        // The count is taken before the append, so key "P<n>" matches the index of the same mother
        // in noms and meres.
        const int n = noms.size();
        noms << nom;
        meres << nouveauNoeud(QStringLiteral("P%1").arg(n), nom, imageMere,
                              Data2.column(ColArbre::Index), ++position);
    }
    TV->addTopLevelItems(meres);

    int m = 0;
    for (int i = 0; i < noms.size(); ++i) {
        Data2.setRecordSource(RecordSource::branchesDe(noms.at(i)));
        Data2.refresh();
        for (Data2.moveFirst(); !Data2.eof(); Data2.moveNext()) {
            const QString enfant = Data2.column(ColArbre::Enfant).toString();
            // The mother's own row has an empty Enfant and is not listed as its child.
            if (enfant.isEmpty())
                continue;
            // m runs over all mothers, so each "C<m>" key is unique in the whole tree.
            meres.at(i)->addChild(nouveauNoeud(QStringLiteral("C%1").arg(m++), enfant, imageEnfant,
                                               Data2.column(ColArbre::Index), ++position));
        }
    }
    // Sorting comes after every position is assigned, so positions reflect the query order rather
    // than the displayed order.
    for (QTreeWidgetItem* mere : meres)
        trierEnfants(mere);
    // BrancheDefaut is a 1-based index among mothers; a value outside 1..count leaves every branch
    // collapsed.
    if (Bolvane::BrancheDefaut >= 1 && Bolvane::BrancheDefaut <= meres.size())
        meres.at(Bolvane::BrancheDefaut - 1)->setExpanded(true);
}
