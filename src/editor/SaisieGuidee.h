#pragma once
// The guided entry of a new item: name, quantity, expiry month, alert quantity and price, asked
// one after the other and placed in the editor's boxes.

class FrmNewMed;

void saisieGuidee(FrmNewMed& editeur);
