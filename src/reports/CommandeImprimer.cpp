#include "reports/CommandeImprimer.h"

#include "browser/FrmBolvane.h"
#include "platform/Dialogs.h"
#include "reports/Impression.h"
#include "reports/PageContenu.h"

#include <QTreeWidget>

namespace CommandeImprimer {

void mnuImprime_Click(FrmBolvane& frm) {
    if (!platform::dialogs().question(
            QStringLiteral("Vous êtes prêt à imprimer le contenu de la bolvane ?")))
        return;
    QList<PageContenu::Ligne> lignes;
    {
        Impression::Sablier sablier;
        // The first node lists the whole kit in a database the program created.
        QTreeWidgetItem* premier = frm.noeud(1);
        if (premier)
            frm.TV->setCurrentItem(premier);
        frm.TV_NodeClick(premier);
        lignes = PageContenu::lignes(*frm.LstV);
    }

    const QDateTime moment = Impression::maintenant();
    Impression::imprimer(&frm, QStringLiteral("Contenu bolvane"),
                         [&](QPainter& painter, QPrinter& imprimante) {
                             return PageContenu::dessiner(painter, imprimante, lignes, moment);
                         });
    // Back on the branch the user had selected, whether the pages went out or not.
    frm.Activate();
}

} // namespace CommandeImprimer
