/*
 * Renames the tree's current branch unless it is protected. It asks for the new name and then for
 * confirmation, and rebuilds and relists the tree afterwards.
 */
#include "commands/CommandeRenommerBranche.h"

#include "browser/FrmBolvane.h"
#include "browser/Protege.h"
#include "commands/Branches.h"
#include "platform/Dialogs.h"

#include <QTreeWidget>

void mnuRenomme_Click(FrmBolvane& frm) {
    const QTreeWidgetItem* noeud = frm.TV->currentItem();
    if (!noeud)
        return;
    const QString nom = noeud->text(0);
    auto& d = platform::dialogs();
    if (Branches::estProtegee(nom)) {
        d.message(platform::Icone::Information,
                  QStringLiteral("Cette branche ne peut pas être renommée!"));
        return;
    }
    // The input box starts with the current name, so the user can edit it rather than retype it.
    const QString nouveau = d.saisie(QStringLiteral("Renommer ") + nom + QStringLiteral(" ?"), nom,
                                     QStringLiteral("Renommer"));
    // A blank name would leave a branch nobody can see or choose.
    if (nouveau.trimmed().isEmpty())
        return;
    if (Branches::confirmer())
        protege([&] { Branches::renommer(frm.Data2, *noeud, nouveau); });
    // The rebuild and relist also run when the user declines the confirmation.
    frm.reconstruireArbre();
    frm.relister();
}
