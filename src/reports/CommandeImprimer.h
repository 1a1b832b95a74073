#pragma once
// The main window's command that prints the whole contents of the kit.

#include <QString>

class FrmBolvane;

namespace CommandeImprimer {

// Caption of the menu entry.
inline const QString mnuImprimeTexte = QStringLiteral("Imprimer le contenu de la bolvane");

// Asks first; lists the tree's first node, prints its rows, then lists again the branch the
// user had selected.
void mnuImprime_Click(FrmBolvane& frm);

} // namespace CommandeImprimer
