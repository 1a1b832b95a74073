#include "commands/OptionsAffichage.h"

#include "browser/FrmBolvane.h"
#include "browser/Reglages.h"
#include "common/Bolvane.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QTreeWidget>

namespace OptionsAffichage {

namespace {

// The new value holds for the run even when the file cannot keep it; the user is told so.
void enregistrer() {
    if (Reglages::ecrireArbreCfg())
        return;
    platform::dialogs().message(
        platform::Icone::Exclamation,
        QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : ce réglage vaudra jusqu'à "
                       "la fermeture du programme, mais il ne sera pas conservé.")
            .arg(platform::app().cheminReglage(QStringLiteral("Arbre.cfg"))));
}

// Turns an option off when it is on (any value but 0), on otherwise; the check mark follows.
void basculer(quint8& reglage, QAction* entree) {
    reglage = reglage != 0 ? 0 : 1;
    entree->setChecked(reglage != 0);
}

} // namespace

void mnuGras_Click(FrmBolvane& frm) {
    basculer(Bolvane::ListeGras, frm.mnuGras);
    frm.reconstruireArbre();
    frm.relister();
    enregistrer();
}

void mnuMemorise_Click(FrmBolvane& frm) {
    basculer(Bolvane::MemoPosition, frm.mnuMemorise);
    enregistrer();
}

void mnuMAZ_Click(FrmBolvane& frm) {
    // The entry's check mark has already been inverted by the click.
    Bolvane::ZeroPerime = frm.mnuMAZ->isChecked() ? 1 : 0;
    frm.relister();
    enregistrer();
}

void mnuDef_Click(FrmBolvane& frm) {
    const QTreeWidgetItem* noeud = frm.TV->currentItem();
    if (!noeud)
        return;
    Bolvane::BrancheDefaut = static_cast<qint16>(frm.position(noeud));
    enregistrer();
    platform::dialogs().message(platform::Icone::Information,
                                QStringLiteral("La branche \"") + noeud->text(0) +
                                    QStringLiteral("\" sera déployée par défaut à l'ouverture du "
                                                   "programme."));
    frm.reconstruireArbre();
    frm.relister();
}

} // namespace OptionsAffichage
