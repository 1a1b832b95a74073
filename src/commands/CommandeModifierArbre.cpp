/*
 * Shows, from the Options menu, a message explaining that the tree is changed through its
 * right-click menu, and that a sub-branch is created by right-clicking its mother branch.
 */
#include "commands/CommandeModifierArbre.h"

#include "platform/Dialogs.h"

void mnuModifier_Click() {
    platform::dialogs().message(
        platform::Icone::Information,
        QStringLiteral("Un click droit sur l'arborescence vous permet de la personnaliser à votre "
                       "goût.\n\nSelon la branche sélectionnée (branche  mère, ou sous-branche), "
                       "un menu vous indiquera les possibilités offertes.\n\nPour créer une "
                       "sous-branche, le click droit doit se faire sur la branche mère concernée"));
}
