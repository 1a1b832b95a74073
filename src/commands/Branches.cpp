/*
 * Edits the Arbre table through a DataSource. Adding writes a single Parent/Enfant row. Renaming
 * or deleting first selects the node's rows, then walks them inside a Transaction that is
 * committed only after the loop. A mother branch is written as a row with an empty Enfant, and a
 * sub-branch as a row naming its mother in Parent.
 */
#include "commands/Branches.h"

#include "browser/ConstruireArbre.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"
#include "platform/Dialogs.h"

#include <QTreeWidgetItem>

namespace Branches {

namespace {

void ajouterLigne(DataSource& Data2, const QString& parent, const QString& enfant) {
    // Reopens the whole table so that addNew appends to it, whatever record source Data2 had
    // before.
    Data2.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Arbre")));
    Data2.refresh();
    Data2.addNew();
    Data2.setColumn(ColArbre::Parent, parent);
    Data2.setColumn(ColArbre::Enfant, enfant);
    Data2.update();
}

// The rows a command on this node changes: a mother branch's own row and those of all its
// sub-branches, or the sub-branch's row alone.
void selectionner(DataSource& Data2, const QTreeWidgetItem& noeud) {
    // A sub-branch is found by its tag read as a row index, so another row with the same name is
    // left alone.
    Data2.setRecordSource(Noeud::estMere(noeud) ? RecordSource::branchesDe(noeud.text(0))
                                                : RecordSource::arbreParIndex(
                                                      noeud.data(0, Noeud::Tag).toLongLong()));
    Data2.refresh();
}

} // namespace

bool estProtegee(const QString& nom) {
    return nom == brancheToutLaBolvane || nom == brancheMaterielDivers;
}

QString nomSaisi(const QString& texte) {
    return QString(texte).replace(QLatin1Char('\''), QLatin1Char(' '));
}

bool confirmer() {
    return platform::dialogs().question(
        QStringLiteral("Attention, action irréversible,\nvous risquez de perdre des informations "
                       "!\n\nContinuer ?"),
        platform::Icone::Information);
}

void ajouterMere(DataSource& Data2, const QString& nom) {
    ajouterLigne(Data2, nom, QString(QLatin1String("")));
}

void ajouterSousBranche(DataSource& Data2, const QString& mere, const QString& nom) {
    ajouterLigne(Data2, mere, nom);
}

void renommer(DataSource& Data2, const QTreeWidgetItem& noeud, const QString& nouveau) {
    const bool mere = Noeud::estMere(noeud);
    Transaction transaction(Data2);
    selectionner(Data2, noeud);
    for (Data2.moveFirst(); !Data2.eof(); Data2.moveNext()) {
        Data2.edit();
        // For a mother branch, every selected row gets the new Parent, so its sub-branches follow
        // it. For a sub-branch, only its own Enfant changes.
        Data2.setColumn(mere ? ColArbre::Parent : ColArbre::Enfant, nouveau);
        Data2.update();
    }
    transaction.commit();
}

void supprimer(DataSource& Data2, const QTreeWidgetItem& noeud) {
    Transaction transaction(Data2);
    selectionner(Data2, noeud);
    for (Data2.moveFirst(); !Data2.eof(); Data2.moveNext())
        Data2.remove();
    transaction.commit();
}

} // namespace Branches
