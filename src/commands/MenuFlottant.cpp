/*
 * Handles a mouse-up on the tree. It records the current node's position and, for a mother branch,
 * its name for later commands. On a right click it then fills the captions of the shared context
 * menu and opens it.
 */
#include "commands/MenuFlottant.h"

#include "browser/ConstruireArbre.h"
#include "browser/FrmBolvane.h"
#include "commands/Branches.h"
#include "commands/FrmOption.h"
#include "common/Bolvane.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

namespace MenuFlottant {

void TV_MouseUp(FrmBolvane& frm, Qt::MouseButton bouton, const QPoint& ou) {
    const QTreeWidgetItem* noeud = frm.TV->currentItem();
    if (!noeud)
        return;
    // Stored 1-based, as frm.position gives it; the rename, delete and default-branch commands
    // relist from it.
    Bolvane::NoeudSel = static_cast<qint16>(frm.position(noeud));
    const QString nom = noeud->text(0);
    const bool mere = Noeud::estMere(*noeud);
    // This is set for every button, so a later sub-branch command reads the node clicked last.
    frm.frmOption().LblBM->setText(mere ? nom : QString());
    if (bouton != Qt::RightButton)
        return;

    // In a menu caption "&" marks a shortcut key; doubled, it shows as typed.
    const QString cite =
        QLatin1Char('"') + QString(nom).replace(QLatin1Char('&'), "&&") + QLatin1Char('"');
    // For example, a branch named A&B is cited as "A&&B" and shows as "A&B" in the captions.
    frm.mnuBM->setText(QStringLiteral("Ajouter une branche mère à l'arborescence"));
    frm.mnuSB->setText(QStringLiteral("Ajouter une sous-branche à ") + cite);
    frm.mnuSupB->setText(QStringLiteral("Supprimer ") + cite);
    frm.mnuRenomme->setText(QStringLiteral("Renommer ") + cite);
    frm.mnuDef->setText(QStringLiteral("Branche ") + cite +
                        QStringLiteral(" déployée par défaut ?"));
    // The two separators are shown or hidden along with the sub-branch and default-branch entries.
    for (QAction* entree : {frm.mnuSB, frm.mnusep0, frm.mnuDef, frm.mnusep3})
        entree->setVisible(mere);
    frm.mnuFlottant->exec(ou);
}

} // namespace MenuFlottant
