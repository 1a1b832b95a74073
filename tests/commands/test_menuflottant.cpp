/*
 * Tests for the tree's context menu and for the FrmOption window that it opens to edit the tree. A
 * right click, or the keyboard menu key, selects the node and builds a menu whose entries depend
 * on whether the node is a mother branch or a sub-branch. Choosing an entry either shows a
 * message, marks a default branch, or opens FrmOption with one of its two frames: Frame1 adds a
 * mother branch and Frame2 adds a sub-branch. The helpers clicDroit, avecFrmOption and
 * activerEntree run these steps, and the checks then read the tree, the item list and the scripted
 * dialogs.
 */
#include "FixtureArbre.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QLineEdit>

using Genre = platform::ScriptedDialogs::Genre;

namespace {

// This entry comes first in every menu, whatever kind of node was clicked.
const QString ajouterMere = QStringLiteral("Ajouter une branche mère à l'arborescence");

// The menu expected for a mother branch: five entries with "-" separators between them, the
// clicked name quoted in each.
QStringList menuComplet(const QString& n) {
    const QString q = QLatin1Char('"') + n + QLatin1Char('"');
    return {ajouterMere,
            "-",
            QStringLiteral("Ajouter une sous-branche à ") + q,
            "-",
            QStringLiteral("Supprimer ") + q,
            "-",
            QStringLiteral("Renommer ") + q,
            "-",
            QStringLiteral("Branche ") + q + QStringLiteral(" déployée par défaut ?")};
}

// A sub-branch's menu drops the entries for adding a sub-branch and for expanding by default.
QStringList menuSousBranche(const QString& n) {
    const QString q = QLatin1Char('"') + n + QLatin1Char('"');
    return {ajouterMere, "-", QStringLiteral("Supprimer ") + q, "-",
            QStringLiteral("Renommer ") + q};
}

} // namespace

class MenuFlottantTest : public FixtureArbre {};

TEST_F(MenuFlottantTest, LeMenuNommeLaBrancheCliqueeEtMontreSesEntreesSelonSonNiveau) {
    Kit::ajouter(base_, {.nom = "COEUR", .categorie = "*Cardiologie*"});
    Kit::ajouter(base_, {.nom = "TROUSSE", .categorie = "*Matériel divers*"});
    FrmBolvane& frm = ouvrir();
    // The name mixes characters that have meaning in menu mnemonics, rich text and QString::arg,
    // and the menu must show it exactly as typed.
    const QString bizarre = QStringLiteral("R&D <b>\"x\"</b> 50%");
    Kit::ajouterBranche(base_, QStringLiteral("Par discipline"), bizarre);
    // The branch is added after the window is open, so the tree has to be rebuilt to show it.
    frm.reconstruireArbre();
    struct Cas {
        QString noeud;
        QStringList entrees;
        QString lblBM;
        QStringList liste;
    };
    // Mother branches fill LblBM with their name and list the items under them. Sub-branches leave
    // LblBM empty and list only their own items, none for the new odd branch.
    const Cas cas[] = {
        {"Par discipline", menuComplet("Par discipline"), "Par discipline", {"COEUR"}},
        {"Cardiologie", menuSousBranche("Cardiologie"), "", {"COEUR"}},
        {"Toute la bolvane",
         menuComplet("Toute la bolvane"),
         "Toute la bolvane",
         {"COEUR", "TROUSSE"}},
        {bizarre, menuSousBranche(bizarre), "", {}},
        {"Matériel divers", menuComplet("Matériel divers"), "Matériel divers", {"TROUSSE"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.noeud.toStdString());
        QStringList lues;
        clicDroit(c.noeud, [&](QMenu& menu) { lues = entreesAccessibles(menu); });
        EXPECT_EQ(lues, c.entrees);
        EXPECT_EQ(frm.TV->currentItem()->text(0), c.noeud);
        // NoeudSel follows the position of the clicked node.
        EXPECT_EQ(Bolvane::NoeudSel, frm.position(frm.TV->currentItem()));
        EXPECT_EQ(frm.frmOption().LblBM->text(), c.lblBM);
        EXPECT_EQ(produits(), c.liste);
    }
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
}

TEST_F(MenuFlottantTest, LeBoutonGaucheRetientLeNoeudSansOuvrirDeMenu) {
    FrmBolvane& frm = ouvrir();
    QTreeWidgetItem* n = noeud(QStringLiteral("Matériel divers"));
    // A left click picks the node but must not open a popup.
    QTest::mouseClick(frm.TV->viewport(), Qt::LeftButton, {}, frm.TV->visualItemRect(n).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Matériel divers is at position 2, and as a mother branch it also fills LblBM.
    EXPECT_EQ(Bolvane::NoeudSel, 2);
    EXPECT_EQ(frm.frmOption().LblBM->text(), QStringLiteral("Matériel divers"));
    n = noeud(QStringLiteral("Algologie"));
    QTest::mouseClick(frm.TV->viewport(), Qt::LeftButton, {}, frm.TV->visualItemRect(n).center());
    EXPECT_EQ(Bolvane::NoeudSel, frm.position(n));
    EXPECT_EQ(frm.frmOption().LblBM->text(), QString());
}

TEST_F(MenuFlottantTest, LaToucheMenuOuvreLeMenuDuNoeudSelectionne) {
    FrmBolvane& frm = ouvrir();
    QTreeWidgetItem* n = noeud(QStringLiteral("Cardiologie"));
    frm.TV->setCurrentItem(n);
    frm.TV->setFocus();
    QStringList lues;
    // The menu runs its own event loop, so a zero-delay timer reads it and closes it from inside
    // that loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        lues = entreesAccessibles(*menu);
        menu->close();
    });
    // A keyboard event has no useful position, so the menu has to come from the current item,
    // Cardiologie.
    QContextMenuEvent clavier(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(frm.TV, &clavier);
    EXPECT_EQ(lues, menuSousBranche(QStringLiteral("Cardiologie")));
    EXPECT_EQ(Bolvane::NoeudSel, frm.position(n));
}

TEST_F(MenuFlottantTest, LExplicationDuMenuOptionsNeChangeRien) {
    FrmBolvane& frm = ouvrir();
    const QStringList avant = arbre();
    // This entry only shows an information message and leaves the tree unchanged.
    ASSERT_TRUE(activerEntree(frm, QStringLiteral("Modifier l'arborescence")));
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches.at(0).genre, Genre::Information);
    EXPECT_EQ(dialogs_.affiches.at(0).texte,
              QStringLiteral(
                  "Un click droit sur l'arborescence vous permet de la personnaliser à votre "
                  "goût.\n\nSelon la branche sélectionnée (branche  mère, ou sous-branche), un "
                  "menu vous indiquera les possibilités offertes.\n\nPour créer une sous-branche, "
                  "le click droit doit se faire sur la branche mère concernée"));
    EXPECT_EQ(arbre(), avant);
}

TEST_F(MenuFlottantTest, UneBrancheMereEnregistreeFermeLaFenetre) {
    FrmBolvane& frm = ouvrir();
    const QStringList avant = arbre();
    avecFrmOption(QStringLiteral("Cardiologie"), ajouterMere, [&](FrmOption& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("       Modifier l'arborescence"));
        EXPECT_TRUE(f.Frame1->isVisible());
        EXPECT_FALSE(f.Frame2->isVisible());
        EXPECT_EQ(f.focusWidget(), f.TxtBM);
        EXPECT_EQ(f.CmdQuitter->text(), QStringLiteral("Annuler / Quitter"));
        EXPECT_TRUE(f.CmdQuitter->font().bold());
        // controlesSansNom must find no control without a name in the window.
        EXPECT_EQ(controlesSansNom(f), QStringList());
        // Nothing to save: the focus comes back, without a message.
        for (const char* vide : {"", "   ", "'"}) {
            f.TxtBM->setText(QString::fromUtf8(vide));
            f.CmdEBM->setFocus();
            f.CmdEBM->click();
            EXPECT_TRUE(f.isVisible()) << vide;
            EXPECT_EQ(f.focusWidget(), f.TxtBM) << vide;
        }
        EXPECT_EQ(arbre(), avant);
        // Apostrophes are stored as spaces, so "L'été d'abord" becomes "L été d abord". The "|"
        // with nothing after it marks a mother branch with no sub-branch.
        f.TxtBM->setText(QStringLiteral("L'été d'abord"));
        f.CmdEBM->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(arbre(), avant + QStringList{"L été d abord|"});
    // The new mother branch is placed fourth among the top nodes.
    EXPECT_EQ(noeuds().mid(0, 4), (QStringList{"Toute la bolvane", "Matériel divers",
                                               "Par discipline", "L été d abord"}));
    EXPECT_EQ(frm.TV->currentItem(), frm.noeud(Bolvane::NoeudSel)) << "listed on return";
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
}

TEST_F(MenuFlottantTest, PlusieursSousBranchesALaSuiteLArbreSuitAChaqueFois) {
    Kit::ajouter(base_, {.nom = "FORT", .categorie = "*Dose \"forte\" 50%*"});
    Kit::ajouter(base_, {.nom = "DOSE", .categorie = "*Dose*"});
    FrmBolvane& frm = ouvrir();
    const QStringList avant = arbre();
    const QString forte = QStringLiteral("Dose \"forte\" 50%");
    // The window stays open between saves and empties TxtSB after each one. A blank name saves
    // nothing, while double quotes and "%" are kept as typed.
    avecFrmOption(
        QStringLiteral("Par discipline"),
        QStringLiteral("Ajouter une sous-branche à \"Par discipline\""), [&](FrmOption& f) {
            EXPECT_FALSE(f.Frame1->isVisible());
            EXPECT_TRUE(f.Frame2->isVisible());
            EXPECT_EQ(f.LblBM->text(), QStringLiteral("Par discipline"));
            EXPECT_EQ(f.focusWidget(), f.TxtSB);
            QTest::keyClicks(f.TxtSB, QStringLiteral("Dermato"));
            f.CmdESB->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.TxtSB->text(), QString());
            EXPECT_EQ(f.focusWidget(), f.TxtSB);
            EXPECT_TRUE(
                enfants(QStringLiteral("Par discipline")).contains(QStringLiteral("Dermato")));
            // Enter in the box saves as well.
            QTest::keyClicks(f.TxtSB, QStringLiteral("Ophtalmo d'urgence"));
            QTest::keyClick(f.TxtSB, Qt::Key_Return);
            EXPECT_TRUE(f.isVisible());
            f.TxtSB->setText(QStringLiteral("   "));
            f.CmdESB->click();
            f.TxtSB->setText(forte);
            f.CmdESB->click();
            // Neither the close box nor Escape closes the window.
            f.close();
            QTest::keyClick(&f, Qt::Key_Escape);
            EXPECT_TRUE(f.isVisible());
            f.CmdQuitter->click();
            EXPECT_FALSE(f.isVisible());
        });
    EXPECT_EQ(arbre(),
              avant + QStringList({"Par discipline|Dermato", "Par discipline|Ophtalmo d urgence",
                                   "Par discipline|" + forte}));
    EXPECT_TRUE(enfants(QStringLiteral("Par discipline")).contains(forte));
    // Only FORT is listed, not DOSE, so the item's category must match the whole branch name, not
    // the "Dose" prefix.
    frm.TV_NodeClick(noeud(forte));
    EXPECT_EQ(produits(), QStringList{"FORT"});
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
}

TEST_F(MenuFlottantTest, AnnulerReconstruitLArbreEtLaFenetreRevientVide) {
    FrmBolvane& frm = ouvrir();
    avecFrmOption(QStringLiteral("Par discipline"),
                  QStringLiteral("Ajouter une sous-branche à \"Par discipline\""),
                  [&](FrmOption& f) {
                      // Text typed but never saved is dropped, while a branch written straight to
                      // the database appears, because closing the window rebuilds the tree from
                      // the database.
                      f.TxtSB->setText(QStringLiteral("pas enregistrée"));
                      Kit::ajouterBranche(base_, QStringLiteral("Venue d'ailleurs"), QString(""));
                  });
    EXPECT_TRUE(noeuds().contains(QStringLiteral("Venue d'ailleurs")));
    EXPECT_FALSE(noeuds().contains(QStringLiteral("pas enregistrée")));
    // Opened again, the window shows the frame for the chosen entry and comes back with an empty
    // TxtSB.
    avecFrmOption(QStringLiteral("Toute la bolvane"), ajouterMere, [&](FrmOption& f) {
        EXPECT_TRUE(f.Frame1->isVisible());
        EXPECT_FALSE(f.Frame2->isVisible());
        EXPECT_EQ(f.TxtSB->text(), QString());
    });
    EXPECT_TRUE(frm.isVisible());
}

TEST_F(MenuFlottantTest, UnEnregistrementEnEchecLeDitEtGardeLaFenetreOuverte) {
    ouvrir();
    // The trigger makes every insert into Arbre fail.
    Kit::requete(base_, QStringLiteral("CREATE TRIGGER panne BEFORE INSERT ON Arbre BEGIN "
                                       "SELECT RAISE(ABORT, 'disque plein'); END"));
    const QStringList avant = arbre();
    avecFrmOption(QStringLiteral("Par discipline"),
                  QStringLiteral("Ajouter une sous-branche à \"Par discipline\""),
                  [&](FrmOption& f) {
                      f.TxtSB->setText(QStringLiteral("Perdue ?"));
                      f.CmdESB->click();
                      // After the failure the window stays open with the typed text kept, so the
                      // user can try again; one critical message is shown.
                      EXPECT_TRUE(f.isVisible());
                      EXPECT_EQ(f.TxtSB->text(), QStringLiteral("Perdue ?"));
                  });
    EXPECT_EQ(arbre(), avant);
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches.at(0).genre, Genre::Critique);
}
