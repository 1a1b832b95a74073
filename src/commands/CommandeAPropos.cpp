/*
 * FrmAP lives on the stack and is destroyed once afficherModal returns.
 */
#include "commands/CommandeAPropos.h"

#include "browser/FrmBolvane.h"
#include "commands/FrmAP.h"

void commandeAPropos(FrmBolvane& frm) {
    FrmAP apropos(&frm);
    frm.afficherModal(apropos);
}
