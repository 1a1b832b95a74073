/*
 * Builds the main window's menu bar and the tree's hidden context menu, storing each QAction in a
 * member of FrmBolvane so other code can reach it. Most entries go through entree(), which
 * connects the action's triggered signal to a command taking the window and runs it inside
 * protege, so a DataError is shown to the user rather than escaping the slot. Checkable options
 * are ordinary entries made checkable. cocherOptions then sets their check marks from the Bolvane
 * settings, and it reads the stored actions, so it must run after creer().
 */
#include "browser/MenusBolvane.h"

#include "browser/FrmBolvane.h"
#include "browser/Protege.h"
#include "commands/CommandeAPropos.h"
#include "commands/CommandeAide.h"
#include "commands/CommandeAjouterBranche.h"
#include "commands/CommandeAlerte.h"
#include "commands/CommandeModifierArbre.h"
#include "commands/CommandeRenommerBranche.h"
#include "commands/CommandeSupprimerBranche.h"
#include "commands/OptionsAffichage.h"
#include "common/Bolvane.h"
#include "reports/CommandeImprimer.h"
#include "reports/CommandeRenouveler.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace MenusBolvane {

namespace {

// An entry running a command of the main window.
template <typename Menu, typename Commande>
QAction* entree(FrmBolvane& frm, Menu* menu, const QString& caption, Commande commande) {
    // Menu is either QMenu or QMenuBar, since both offer addAction(text).
    QAction* a = menu->addAction(caption);
    // The lambda copies the command but captures frm by reference. frm is also the connection's
    // context object, so the connection ends when the window is destroyed.
    QObject::connect(a, &QAction::triggered, &frm,
                     [&frm, commande] { protege([&] { commande(frm); }); });
    return a;
}

// A checkable QAction flips its check mark as it is triggered, so the command sees the new state.
QAction* option(FrmBolvane& frm, QMenu* menu, const QString& caption,
                void (*commande)(FrmBolvane&)) {
    QAction* a = entree(frm, menu, caption, commande);
    a->setCheckable(true);
    return a;
}

} // namespace

void creer(FrmBolvane& frm) {
    QMenuBar* barre = frm.menuBar();

    QMenu* options = barre->addMenu(QStringLiteral("&Options"));
    frm.mnuGras = option(frm, options, QStringLiteral("Afficher en gras la liste des médicaments"),
                         OptionsAffichage::mnuGras_Click);
    frm.mnuMemorise = option(frm, options, QStringLiteral("Mémoriser la position en quittant"),
                             OptionsAffichage::mnuMemorise_Click);
    frm.mnuMAZ = option(frm, options, QStringLiteral("Mettre quantité à zéro si périmé"),
                        OptionsAffichage::mnuMAZ_Click);
    options->addSeparator();
    // mnuModifier_Click takes no window, so a lambda adapts it to the call commande(frm) that
    // entree makes.
    frm.mnuModifier = entree(frm, options, QStringLiteral("Modifier l'arborescence"),
                             [](FrmBolvane&) { mnuModifier_Click(); });

    frm.mnuImprime =
        entree(frm, barre, CommandeImprimer::mnuImprimeTexte, CommandeImprimer::mnuImprime_Click);
    frm.mnuRenouveler = entree(frm, barre, QStringLiteral("Médicaments à renouveler"),
                               CommandeRenouveler::mnuRenouveler_Click);
    // Its caption is set at load from the registration, without the accelerator.
    frm.mnuAlerte = barre->addAction(QStringLiteral("Activer alerte au &démarrage de la session"));
    // This entry is connected directly rather than through entree, because its command receives
    // the action itself rather than the window, and it is not wrapped in protege.
    QObject::connect(frm.mnuAlerte, &QAction::triggered, &frm,
                     [&frm] { CommandeAlerte::mnuAlerte_Click(frm.mnuAlerte); });
    frm.mnuAide =
        entree(frm, barre, QStringLiteral("&Aide"), [](FrmBolvane& f) { commandeAide(&f); });
    frm.mnuAP = entree(frm, barre, QStringLiteral("A &propos"), commandeAPropos);
    frm.mnuQuitter = barre->addAction(QStringLiteral("&Quitter"));
    // Quitting closes the main window through QWidget::close, the same path as its close box.
    QObject::connect(frm.mnuQuitter, &QAction::triggered, &frm, &QWidget::close);

    // The tree's context menu: a hidden entry of the bar whose captions are set as it opens.
    frm.mnuFlottant = barre->addMenu(QStringLiteral("Invisible"));
    // Hiding the menu's action keeps it out of the bar while its entries still exist to be popped
    // up as the tree's context menu.
    frm.mnuFlottant->menuAction()->setVisible(false);
    QMenu* m = frm.mnuFlottant;
    frm.mnuBM = entree(frm, m, QString(), CommandeAjouterBranche::mnuBM_Click);
    // Each separator's action is stored in FrmBolvane, just like the entries it divides.
    frm.mnusep0 = m->addSeparator();
    frm.mnuSB = entree(frm, m, QString(), CommandeAjouterBranche::mnuSB_Click);
    frm.mnusep1 = m->addSeparator();
    frm.mnuSupB = entree(frm, m, QString(), mnuSupB_Click);
    frm.mnusep2 = m->addSeparator();
    frm.mnuRenomme = entree(frm, m, QString(), mnuRenomme_Click);
    frm.mnusep3 = m->addSeparator();
    frm.mnuDef = entree(frm, m, QString(), OptionsAffichage::mnuDef_Click);
}

void cocherOptions(FrmBolvane& frm) {
    frm.mnuGras->setChecked(Bolvane::ListeGras != 0);
    frm.mnuMemorise->setChecked(Bolvane::MemoPosition != 0);
    frm.mnuMAZ->setChecked(Bolvane::ZeroPerime != 0);
}

} // namespace MenusBolvane
