/*
 * Deletes a medicine from the main window's list and from the kit database. In the same
 * transaction, its quantity and Index are first taken out of the group list shared by the other
 * members of its equivalence group. commandeSupprimer checks the list and the selection and asks
 * for confirmation before calling supprimerArticle. The row leaves the list only after
 * supprimerArticle has returned without a DataError.
 */
#include "commands/CommandeSupprimer.h"

#include "browser/FrmBolvane.h"
#include "commands/CommandeListe.h"
#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/DataError.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QTreeWidget>

using platform::Icone;

void supprimerArticle(DataSource& data, qint64 index) {
    // commit is reached only after every step; a DataError thrown earlier leaves the function
    // before it.
    Transaction transaction(data);
    data.setRecordSource(RecordSource::kitParIndex(index));
    data.refresh();
    const float quantite = data.column(ColBolvane::Quantite).toFloat();
    const QVariant groupe = data.column(ColBolvane::Groupe);
    const QString n = QString::number(data.column(ColBolvane::Index).toLongLong());
    const QString liste = groupe.toString();

    // A null group, or a group list that is just this row's Index added to the empty list, means
    // the row is alone in its group, so only the row itself is deleted.
    if (!groupe.isNull() && liste != ListeEtoiles::ajoute(ListeEtoiles::vide, n)) {
        data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        data.refresh();
        // Every row with the identical group list, this one included, loses the deleted quantity
        // and this Index. For example, a group sharing 30 units with 10 on this row drops to 20 on
        // each member.
        for (data.moveFirst(); !data.eof(); data.moveNext()) {
            if (data.column(ColBolvane::Groupe).toString() != liste)
                continue;
            data.edit();
            data.setColumn(ColBolvane::QuantiteGroupe,
                           data.column(ColBolvane::QuantiteGroupe).toFloat() - quantite);
            data.setColumn(ColBolvane::Groupe, ListeEtoiles::retire(liste, n));
            data.update();
        }
    }
    // The source is set back to the single kit row because the loop has moved the cursor through
    // the whole table.
    data.setRecordSource(RecordSource::kitParIndex(index));
    data.refresh();
    data.remove();
    transaction.commit();
}

void commandeSupprimer(FrmBolvane& frm) {
    auto& d = platform::dialogs();
    if (frm.LstV->topLevelItemCount() == 0) {
        d.message(Icone::Information,
                  QStringLiteral("Aucun médicament n'est enregistré, la liste est vide !"));
        frm.TV->setFocus();
        return;
    }
    QTreeWidgetItem* ligne = CommandeListe::ligneSelectionnee(frm);
    if (!ligne) {
        d.message(Icone::Information, QStringLiteral("Aucun médicament n'est sélectionné !"));
        frm.TV->setFocus();
        return;
    }
    if (d.question(QStringLiteral("Supprimer ") + ligne->text(0) + QStringLiteral(" ?"))) {
        try {
            supprimerArticle(frm.Data, CommandeListe::indexDe(ligne));
            // Deleting the item also takes it out of the tree widget; this line is reached only
            // when supprimerArticle did not throw.
            delete ligne;
        } catch (const DataError& e) {
            signaler(e);
        }
    }
    frm.TV->setFocus();
    // The selection, the label and the indicator are reset whether the user confirmed, declined or
    // the deletion failed.
    CommandeListe::deselectionner(frm);
    frm.LblMed->clear();
    try {
        frm.Alerte();
    } catch (const DataError&) {
        // As after any command, a kit that cannot be evaluated leaves the indicator as it was.
    }
}
