/*
 * Dispatches the main window's command buttons and the medicine list's events to the add, modify,
 * delete and quit actions. Clicking or arrowing onto a row loads its kit record and shows its
 * alert threshold in LblMed. A double-click or Enter opens the editor, and a right mouse-up asks
 * to delete the selected row.
 */
#include "commands/Commandes.h"

#include "browser/FrmBolvane.h"
#include "commands/CommandeListe.h"
#include "commands/CommandeModifier.h"
#include "commands/CommandeSupprimer.h"
#include "common/Bolvane.h"
#include "common/Francais.h"
#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "editor/FrmNewMed.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

// Windows virtual key codes, as received in touche.
enum : int { toucheEntree = 13, toucheHaut = 38, toucheBas = 40 };

// Resets the hand-over so the editor starts a new medicine alone in its group, with Modif set to
// 0.
void ajouter(FrmBolvane& frm) {
    frm.LblMed->clear();
    Bolvane::Modif = 0;
    Bolvane::QteGroupe = 0;
    Bolvane::ListeGroupe = ListeEtoiles::vide;
    // A new item is edited: no row of the list stands for it.
    FrmNewMed editeur(frm.Data, frm.Data2, std::nullopt, &frm);
    frm.afficherModal(editeur);
    CommandeListe::deselectionner(frm);
    frm.Alerte();
}

void quitter(FrmBolvane& frm) {
    frm.TV->setFocus();
    frm.close();
}

} // namespace

namespace Commandes {

// Indexes 1 and 2 act on the list's selected row and report it when none is selected.
void Bth_Click(FrmBolvane& frm, int index) {
    switch (index) {
    case 0:
        ajouter(frm);
        break;
    case 1:
        commandeModifier(frm);
        break;
    case 2:
        commandeSupprimer(frm);
        break;
    case 3:
        quitter(frm);
        break;
    default:
        break;
    }
}

void LstV_Click(FrmBolvane& frm) {
    const QTreeWidgetItem* ligne = CommandeListe::ligneSelectionnee(frm);
    if (frm.LstV->topLevelItemCount() == 0 || !ligne)
        return;
    // The selected row's kit record is loaded so its alert quantity can be read into the label.
    frm.Data.setRecordSource(RecordSource::kitParIndex(CommandeListe::indexDe(ligne)));
    frm.Data.refresh();
    frm.LblMed->setText(QStringLiteral("Nombre minimum d'unités restantes de ") + ligne->text(0) +
                        QStringLiteral(" devant générer une alerte : ") +
                        Francais::texte(frm.Data.column(ColBolvane::QuantiteAlerte)));
}

// An empty list opens nothing; with rows but no selection, commandeModifier reports the missing
// selection.
void LstV_DblClick(FrmBolvane& frm) {
    if (frm.LstV->topLevelItemCount() > 0)
        Bth_Click(frm, 1);
}

void LstV_KeyDown(FrmBolvane& frm, int touche) {
    if (touche == toucheBas || touche == toucheHaut)
        LstV_Click(frm);
}

void LstV_KeyUp(FrmBolvane& frm, int touche) {
    if (touche == toucheBas || touche == toucheHaut)
        LstV_Click(frm);
    else if (touche == toucheEntree)
        LstV_DblClick(frm);
}

// Releasing the right button on the list starts the deletion of the selected row, which still asks
// for confirmation first.
void LstV_MouseUp(FrmBolvane& frm, int bouton) {
    if (bouton == Qt::RightButton)
        Bth_Click(frm, 2);
}

} // namespace Commandes
