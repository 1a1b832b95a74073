/*
 * Reads the kit from the base path into a list. If a DataError is thrown, it reports it and
 * returns. Otherwise it moves the list into a restock window shown modally over the main window.
 */
#include "reports/CommandeRenouveler.h"

#include "browser/FrmBolvane.h"
#include "common/Bolvane.h"
#include "data/DataError.h"
#include "reports/FrmRenouveler.h"

namespace CommandeRenouveler {

void mnuRenouveler_Click(FrmBolvane& frm) {
    QList<Renouvellement::Produit> kit;
    try {
        kit = Renouvellement::lireKit(Bolvane::cheminBase());
    } catch (const DataError& e) {
        signaler(e);
        return;
    }
    FrmRenouveler fenetre(std::move(kit), &frm);
    frm.afficherModal(fenetre);
}

} // namespace CommandeRenouveler
