#include "FixtureCommandes.h"
#include "commands/FenetreAide.h"
#include "commands/FrmAP.h"
#include "reports/FrmRenouveler.h"
#include "support/Accessibilite.h"

#include <QAccessible>
#include <QMenuBar>

using Genre = platform::ScriptedDialogs::Genre;

namespace {

// The visible entries of the menu bar as assistive technology reads them.
QStringList entreesDeLaBarre(QMenuBar* barre) {
    QStringList entrees;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(barre);
    for (int i = 0; i < iface->childCount(); ++i)
        if (!iface->child(i)->state().invisible)
            entrees << iface->child(i)->text(QAccessible::Name);
    return entrees;
}

// Presses an entry of the bar once a step is queued for the modal window it opens; the step
// receives that window, which is closed afterwards.
template <typename Fenetre> bool ouvreSaFenetre(FrmBolvane& frm, const QString& caption) {
    bool vue = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<Fenetre*>(QApplication::activeModalWidget());
        if (!f)
            return;
        vue = true;
        f->close();
    });
    EXPECT_TRUE(activerEntree(frm, caption)) << caption.toStdString();
    QCoreApplication::processEvents();
    return vue;
}

} // namespace

using BarreMenus = FixtureCommandes;

TEST_F(BarreMenus, ChaqueEntreeEstLueParSonNomEtLanceSaCommande) {
    ecrireApp(QStringLiteral("Bolvane.html"), "<html><body><h1>Guide</h1></body></html>");
    FrmBolvane& frm = ouvrir();

    EXPECT_EQ(
        entreesDeLaBarre(frm.menuBar()),
        (QStringList{"Options", "Imprimer le contenu de la bolvane", "Médicaments à renouveler",
                     "Activer alerte au démarrage de la session", "Aide", "A propos", "Quitter"}));

    // Printing asks first; No prints nothing.
    dialogs_.repondreNon();
    ASSERT_TRUE(activerEntree(frm, QStringLiteral("Imprimer le contenu de la bolvane")));
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Question);
    EXPECT_EQ(dialogs_.reponsesRestantes(), 0u);

    EXPECT_TRUE(ouvreSaFenetre<FrmRenouveler>(frm, QStringLiteral("Médicaments à renouveler")));
    EXPECT_TRUE(ouvreSaFenetre<FrmAP>(frm, QStringLiteral("A propos")));

    ASSERT_TRUE(activerEntree(frm, QStringLiteral("Aide")));
    FenetreAide* aide = frm.findChild<FenetreAide*>();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(dialogs_.affiches.size(), 1);
}
