#include "commands/CommandeSupprimerBranche.h"

#include "browser/FrmBolvane.h"
#include "browser/Protege.h"
#include "commands/Branches.h"
#include "common/Bolvane.h"
#include "platform/Dialogs.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

void mnuSupB_Click(FrmBolvane& frm) {
    const QTreeWidgetItem* noeud = frm.TV->currentItem();
    if (!noeud)
        return;
    if (Branches::estProtegee(noeud->text(0))) {
        platform::dialogs().message(platform::Icone::Information,
                                    QStringLiteral("Impossible de supprimer cette branche !"));
        return;
    }
    if (Branches::confirmer())
        protege([&] { Branches::supprimer(frm.Data2, *noeud); });
    frm.reconstruireArbre();
    int noeuds = 0;
    for (QTreeWidgetItemIterator it(frm.TV); *it; ++it)
        ++noeuds;
    if (Bolvane::NoeudSel == noeuds + 1)
        --Bolvane::NoeudSel;
    frm.relister();
}
