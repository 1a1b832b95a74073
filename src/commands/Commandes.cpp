#include "commands/Commandes.h"

namespace Commandes {

void Bth_Click(FrmBolvane&, int) {}
void LstV_Click(FrmBolvane&) {}
void LstV_DblClick(FrmBolvane&) {}
void LstV_KeyDown(FrmBolvane&, int) {}
void LstV_KeyUp(FrmBolvane&, int) {}
void LstV_MouseUp(FrmBolvane&, int) {}

} // namespace Commandes
