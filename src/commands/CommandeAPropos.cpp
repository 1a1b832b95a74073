#include "commands/CommandeAPropos.h"

#include "commands/FrmAP.h"

void commandeAPropos(QWidget* principale) {
    FrmAP frm(principale);
    frm.exec();
}
