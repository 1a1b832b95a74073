#include "commands/CommandeAjouterBranche.h"

#include "browser/FrmBolvane.h"
#include "commands/FrmOption.h"

#include <QFrame>

namespace CommandeAjouterBranche {

namespace {

// Shows FrmOption with one frame; it is unloaded once closed, so the next load starts afresh.
void afficher(FrmBolvane& frm, QFrame* FrmOption::*cadre) {
    FrmOption& fenetre = frm.frmOption();
    (fenetre.*cadre)->show();
    frm.afficherModal(fenetre);
    frm.dechargerFrmOption();
}

} // namespace

void mnuBM_Click(FrmBolvane& frm) {
    afficher(frm, &FrmOption::Frame1);
}

void mnuSB_Click(FrmBolvane& frm) {
    afficher(frm, &FrmOption::Frame2);
}

} // namespace CommandeAjouterBranche
