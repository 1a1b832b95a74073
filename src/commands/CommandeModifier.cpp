#include "commands/CommandeModifier.h"

#include "browser/FrmBolvane.h"
#include "commands/CommandeListe.h"
#include "commands/Commandes.h"
#include "common/Bolvane.h"
#include "common/Francais.h"
#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/DataError.h"
#include "editor/FrmNewMed.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace {

// Runs one of the steps that restore the main window after the editor; the editor may have
// emptied or reordered the list, so a step that cannot run is simply skipped.
template <typename F> void sansErreur(F&& etape) {
    try {
        etape();
    } catch (const DataError&) {
    }
}

} // namespace

void commandeModifier(FrmBolvane& frm) {
    QTreeWidgetItem* ligne = CommandeListe::ligneSelectionnee(frm);
    if (frm.LstV->topLevelItemCount() == 0 || !ligne) {
        platform::dialogs().message(platform::Icone::Information,
                                    QStringLiteral("Aucun médicament n'est sélectionné !"));
        frm.TV->setFocus();
        return;
    }
    const int position = frm.LstV->indexOfTopLevelItem(ligne);
    const qint64 index = CommandeListe::indexDe(ligne);

    frm.Data.setRecordSource(RecordSource::kitParIndex(index));
    frm.Data.refresh();
    auto texte = [&](int colonne) { return Francais::texte(frm.Data.column(colonne)); };
    const float qteGroupe = frm.Data.column(ColBolvane::QuantiteGroupe).toFloat();
    const QString groupe = texte(ColBolvane::Groupe);
    const QString nom = texte(ColBolvane::Medicament);
    const QString forme = texte(ColBolvane::FormePharma);
    const QString quantite = texte(ColBolvane::Quantite);
    const QString peremption = texte(ColBolvane::Peremption);
    const QString categories = texte(ColBolvane::Categorie);
    const QString alerte = texte(ColBolvane::QuantiteAlerte);
    const QString prix = texte(ColBolvane::Prix);
    Bolvane::QteGroupe = qteGroupe;
    Bolvane::ListeGroupe = groupe;
    Bolvane::Modif = 1;

    // The editor loads its lists from the hand-over above before it is filled.
    FrmNewMed editeur(frm.Data, frm.Data2, index, &frm);
    for (int i = 0; i < editeur.LstClasse->count(); ++i) {
        QListWidgetItem* categorie = editeur.LstClasse->item(i);
        if (ListeEtoiles::contient(categories, categorie->text()))
            categorie->setCheckState(Qt::Checked);
    }
    editeur.CboForme->setEditText(forme);
    editeur.LblF->setText(forme);
    editeur.LblN->setText(nom);
    editeur.LblQ->setText(quantite);
    editeur.LblDP->setText(peremption);
    editeur.LblA->setText(alerte);
    editeur.LblPr->setText(prix);

    frm.afficherModal(editeur);
    // The main window's activation lists the branch again before the row is selected.
    QCoreApplication::processEvents();

    sansErreur([&] {
        if (QTreeWidgetItem* meme = frm.LstV->topLevelItem(position))
            frm.LstV->setCurrentItem(meme);
    });
    frm.LstV->setFocus();
    sansErreur([&] { Commandes::LstV_Click(frm); });
    sansErreur([&] { frm.Alerte(); });
}
