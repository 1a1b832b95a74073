/*
 * Exercises the FrmBolvane window end to end against a test base and scripted dialogs. It covers
 * the first-start defaults, position memory in Pos.ini, unusual Arbre.cfg values, relisting after
 * a modal dialog, mouse and keyboard input on the tree and list, the startup-alert toggle,
 * quitting, and a missing database. ouvrir() builds the window, show() triggers the first listing,
 * and close() is when Pos.ini is written if MemoPosition is 1. centre() recomputes the centred
 * placement so that positions can be compared exactly.
 */
#include "FenetreBolvane.h"
#include "alert/Registre.h"
#include "browser/Infobulle.h"
#include "common/Bolvane.h"
#include "platform/AppInfo.h"
#include "platform/Horloge.h"
#include "support/Accessibilite.h"
#include "support/Kit.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

class Fenetre : public FenetreBolvane {
protected:
    // Top-left corner that centres the window frame on its screen, halving both sizes with integer
    // division.
    static QPoint centre(const FrmBolvane& f) {
        const QRect ecran = f.screen()->geometry();
        return {ecran.width() / 2 - f.frameGeometry().width() / 2,
                ecran.height() / 2 - f.frameGeometry().height() / 2};
    }
    static QStringList textesMeres(const QTreeWidget* arbre) {
        QStringList textes;
        for (int i = 0; i < arbre->topLevelItemCount(); ++i)
            textes << arbre->topLevelItem(i)->text(0);
        return textes;
    }
};

TEST_F(Fenetre, PremierDemarrage) {
    // One categorised product and one uncategorised product; both show under Toute la bolvane.
    Kit::ajouter(base_, {.nom = QStringLiteral("A"), .categorie = QStringLiteral("*Divers*")});
    Kit::ajouter(base_, {.nom = QStringLiteral("B")});
    FrmBolvane& f = ouvrir();
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral(
                  "   Quevral vous aide à optimiser le contenu de votre bolvane d'urgence ..."));
    // With no Arbre.cfg, the settings start as 3,0,0,0.
    EXPECT_EQ((std::array<int, 4>{Bolvane::BrancheDefaut, Bolvane::ListeGras, Bolvane::MemoPosition,
                                  Bolvane::ZeroPerime}),
              (std::array<int, 4>{3, 0, 0, 0}));
    EXPECT_EQ(f.pos(), centre(f));
    EXPECT_EQ(textesMeres(f.TV),
              (QStringList{"Toute la bolvane", "Matériel divers", "Par discipline"}));
    // BrancheDefaut 3 expands the third mother, and NoeudSel starts at position 1, the first
    // mother.
    EXPECT_TRUE(f.TV->topLevelItem(2)->isExpanded());
    EXPECT_EQ(Bolvane::NoeudSel, 1);
    EXPECT_EQ(f.mnuAlerte->text(), QStringLiteral("Activer alerte au démarrage de la session"));
    EXPECT_EQ(f.mnuQuitter->text(), QStringLiteral("&Quitter"));
    EXPECT_EQ(f.LblVersion->text(), QStringLiteral("[Version %1.%2.%3]")
                                        .arg(BOLVANE_VERSION_MAJOR)
                                        .arg(BOLVANE_VERSION_MINOR)
                                        .arg(BOLVANE_VERSION_REVISION));
    EXPECT_EQ(platform::app().fichierAide, app(QStringLiteral("Bolvane.html")));
    EXPECT_EQ(f.Lblcom[0]->text(), QStringLiteral("Ajouter "));
    EXPECT_EQ(f.Lblcom[1]->text(), QStringLiteral("Modifier"));
    EXPECT_EQ(f.Lblcom[2]->text(), QStringLiteral("Supprimer "));
    EXPECT_EQ(f.Bth[3]->accessibleName(), QStringLiteral("Quitter le programme"));
    // Every control must have an accessible name.
    EXPECT_EQ(controlesSansNom(f), QStringList());
    const QTreeWidgetItem* entetes = f.LstV->headerItem();
    const QStringList attendus{"Produit", "Forme utilisable", "Nombre d'unités",
                               "Date de péremption", "Prix"};
    ASSERT_EQ(f.LstV->columnCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entetes->text(i), attendus.at(i));
        // Only the unit and date columns are centred.
        EXPECT_EQ(entetes->textAlignment(i) & Qt::AlignHorizontal_Mask,
                  i == 2 || i == 3 ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    EXPECT_EQ(f.LstV->topLevelItemCount(), 0) << "listed only when activated";

    // Showing the window activates it: the first mother becomes current, its products are listed,
    // and four Infobulle tooltips are attached.
    f.show();
    EXPECT_EQ(f.TV->currentItem(), f.TV->topLevelItem(0));
    EXPECT_EQ(produits(), (QStringList{"A", "B"}));
    EXPECT_EQ(f.findChildren<Infobulle*>().size(), 4);

    // No node has position 99, so activating empties the list instead of failing.
    Bolvane::NoeudSel = 99;
    f.Activate();
    EXPECT_TRUE(produits().isEmpty()) << "no node at that position";

    // With MemoPosition 0 and nothing changed, closing writes neither file and shows no dialog.
    f.close();
    EXPECT_FALSE(QFile::exists(app(QStringLiteral("Pos.ini"))));
    EXPECT_FALSE(QFile::exists(app(QStringLiteral("Arbre.cfg"))));
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
}

TEST_F(Fenetre, PositionLueEtEcriteSeulementAvecMemoPositionAUn) {
    // Pos.ini holds the position times 15 at 96 dpi (100,50 is written as 1500,750), so the
    // expected numbers need this density.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96);
    struct Cas {
        const char* nom;
        const char* arbreCfg;
        const char* posIni; // nullptr: no file
        bool centree;
        QPoint lue;
        std::optional<QPoint> deplacee; // where the user leaves the window
        const char* posIniApres;
    };
    // MemoPosition 0 ignores the file and leaves it unchanged. 1 with no file centres the window
    // and saves the moved position. An off-screen value is applied without clamping (-3000,45000
    // is read as -200,3000) and written back. Unreadable fields fall back to centring, and -7,0 is
    // saved as -105,0. A value of 2 behaves like 0.
    const Cas cas[] = {
        {"mémoire éteinte",
         "3,0,0,0\r\n",
         "2520,1335\r\n",
         true,
         {},
         QPoint(100, 50),
         "2520,1335\r\n"},
        {"mémoire allumée sans fichier",
         "3,0,1,0\r\n",
         nullptr,
         true,
         {},
         QPoint(100, 50),
         "1500,750\r\n"},
        {"hors de l'écran, rendue telle quelle", "3,0,1,0\r\n", "-3000,45000\r\n", false,
         QPoint(-200, 3000), std::nullopt, "-3000,45000\r\n"},
        {"champs illisibles",
         "3,0,1,0\r\n",
         "gauche,haut\r\n",
         true,
         {},
         QPoint(-7, 0),
         "-105,0\r\n"},
        {"deux n'est pas un",
         "3,0,2,0\r\n",
         "2520,1335\r\n",
         true,
         {},
         QPoint(100, 50),
         "2520,1335\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Removes the previous case's output, so a case without posIni really starts with no file.
        QFile::remove(app(QStringLiteral("Pos.ini")));
        ecrireApp(QStringLiteral("Arbre.cfg"), c.arbreCfg);
        if (c.posIni)
            ecrireApp(QStringLiteral("Pos.ini"), c.posIni);
        FrmBolvane& f = ouvrir();
        f.show();
        EXPECT_EQ(f.pos(), c.centree ? centre(f) : c.lue);
        if (c.deplacee)
            f.move(*c.deplacee);
        f.close();
        EXPECT_EQ(lireApp(QStringLiteral("Pos.ini")), QByteArray(c.posIniApres));
        // Destroys the window so that the next case opens a fresh one that reads the new files.
        fenetre_.reset();
    }
}

TEST_F(Fenetre, ArbreCfgAvecDesDeux) {
    // ListeGras 2 and ZeroPerime 2, with MemoPosition 1.
    ecrireApp(QStringLiteral("Arbre.cfg"), "3,2,1,2\r\n");
    // Expired since 2020, with threshold -1 so that only expiry can mark it.
    Kit::ajouter(base_, {.nom = QStringLiteral("Vieux"),
                         .quantite = 3,
                         .peremption = QStringLiteral("01/01/2020"),
                         .alerte = -1.0});
    FrmBolvane& f = ouvrir();
    f.show();
    ASSERT_EQ(produits(), QStringList{"Vieux"});
    const QTreeWidgetItem* l = f.LstV->topLevelItem(0);
    // ZeroPerime 2 still shows the expired row's units as 0, and the name is bold because the row
    // has expired.
    EXPECT_EQ(l->text(2), QStringLiteral("0"));
    EXPECT_TRUE(l->font(0).bold()) << "expired";
    EXPECT_FALSE(l->font(1).bold());
    // Clearing ZeroPerime and the date removes the expiry, leaving ListeGras 2 as the only
    // possible cause of bold, and it causes none.
    Bolvane::ZeroPerime = 0;
    Kit::requete(base_, QStringLiteral("UPDATE Bolvane SET Peremption = ''"));
    f.Activate();
    EXPECT_FALSE(f.LstV->topLevelItem(0)->font(0).bold()) << "ListeGras 2 is not bold";
}

TEST_F(Fenetre, RetourDUneFenetreModaleRelisteLeNoeudEtAjouteQuatreInfobulles) {
    Kit::ajouter(base_, {.nom = QStringLiteral("Avant")});
    FrmBolvane& f = ouvrir();
    f.show();
    ASSERT_EQ(produits(), QStringList{"Avant"});
    QDialog editeur(&f);
    // Runs once the dialog's event loop starts: adds a row while the dialog is open, then accepts
    // it.
    QTimer::singleShot(0, &editeur, [&] {
        Kit::ajouter(base_, {.nom = QStringLiteral("Pendant")});
        editeur.accept();
    });
    // afficherModal returns the dialog's result but leaves the relisting to a later event.
    EXPECT_EQ(f.afficherModal(editeur), QDialog::Accepted);
    EXPECT_EQ(produits(), QStringList{"Avant"}) << "activation runs once events are processed";
    QCoreApplication::processEvents();
    EXPECT_EQ(produits(), (QStringList{"Avant", "Pendant"}));
    // Each activation attaches four more tooltips, giving 8 after the second; closing destroys all
    // of them.
    EXPECT_EQ(f.findChildren<Infobulle*>().size(), 8);
    f.close();
    EXPECT_TRUE(f.findChildren<Infobulle*>().isEmpty());
}

TEST_F(Fenetre, ClicEtClavierSurLArbreListentEtRetiennentLeNoeud) {
    Kit::ajouter(base_,
                 {.nom = QStringLiteral("Coeur"), .categorie = QStringLiteral("*Cardiologie*")});
    Kit::ajouter(base_,
                 {.nom = QStringLiteral("Douleur"), .categorie = QStringLiteral("*Algologie*")});
    FrmBolvane& f = ouvrir();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Clicks at the centre of a node's rectangle on the viewport, which receives the item mouse
    // events.
    const auto cliquer = [&](QTreeWidgetItem* n, Qt::MouseButton bouton) {
        QTest::mouseClick(f.TV->viewport(), bouton, {}, f.TV->visualItemRect(n).center());
    };
    QTreeWidgetItem* discipline = noeudNomme(QStringLiteral("Par discipline"));
    cliquer(discipline, Qt::LeftButton);
    // Par discipline is the third mother, at position 3; its listing groups products by child in
    // tree order, Algologie before Cardiologie.
    EXPECT_EQ(Bolvane::NoeudSel, 3);
    EXPECT_EQ(produits(), (QStringList{"Douleur", "Coeur"}));

    // The right button opens the tree's menu without moving the selection: the menu names and
    // acts on the selected node.
    bool menu = false;
    // Runs inside the context menu's event loop: finding no popup fails the test; otherwise it
    // closes the menu so that the click returns.
    QTimer::singleShot(0, [&] {
        QWidget* ouvert = QApplication::activePopupWidget();
        ASSERT_NE(ouvert, nullptr);
        menu = true;
        ouvert->close();
    });
    cliquer(noeudNomme(QStringLiteral("Cardiologie")), Qt::RightButton);
    EXPECT_TRUE(menu);
    EXPECT_EQ(f.mnuSupB->text(), QStringLiteral("Supprimer \"%1\"").arg(discipline->text(0)));
    EXPECT_EQ(f.TV->currentItem(), discipline);
    EXPECT_EQ(Bolvane::NoeudSel, 3);
    EXPECT_EQ(produits(), (QStringList{"Douleur", "Coeur"}));
    // The middle one does nothing.
    cliquer(noeudNomme(QStringLiteral("Cardiologie")), Qt::MiddleButton);
    EXPECT_EQ(f.TV->currentItem(), discipline);

    // Down moves from the expanded mother to its first child, Algologie, and relists with only
    // that child's product.
    f.TV->setFocus();
    QTest::keyClick(f.TV, Qt::Key_Down);
    EXPECT_EQ(f.TV->currentItem()->text(0), QStringLiteral("Algologie"));
    EXPECT_EQ(produits(), QStringList{"Douleur"});
    // position() and noeud() map between a node and NoeudSel in both directions.
    EXPECT_EQ(Bolvane::NoeudSel, f.position(f.TV->currentItem()));
    EXPECT_EQ(f.noeud(Bolvane::NoeudSel), f.TV->currentItem());
}

TEST_F(Fenetre, AlerteAuDemarrageBasculeEtSeRelitAuChargement) {
    {
        FrmBolvane& f = ouvrir();
        EXPECT_EQ(f.mnuAlerte->text(), QStringLiteral("Activer alerte au démarrage de la session"));
        // Triggering the action flips both the menu text and the stored state.
        f.mnuAlerte->trigger();
        EXPECT_EQ(f.mnuAlerte->text(),
                  QStringLiteral("Désactiver alerte au démarrage de la session"));
        EXPECT_TRUE(AlerteDemarrageActive());
    }
    // A window opened afterwards must read the toggled state back.
    FrmBolvane& f = ouvrir();
    EXPECT_EQ(f.mnuAlerte->text(), QStringLiteral("Désactiver alerte au démarrage de la session"));
    f.mnuAlerte->trigger();
    EXPECT_EQ(f.mnuAlerte->text(), QStringLiteral("Activer alerte au démarrage de la session"));
    EXPECT_FALSE(AlerteDemarrageActive());
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
}

TEST_F(Fenetre, QuitterFermeToutesLesFenetresEtRetientLaPosition) {
    // MemoPosition 1, so quitting saves the position.
    ecrireApp(QStringLiteral("Arbre.cfg"), "3,0,1,0\r\n");
    FrmBolvane& f = ouvrir();
    f.show();
    f.move(30, 45);
    QWidget autre;
    autre.show();
    // Quitter closes every top-level window, including the unrelated autre.
    f.mnuQuitter->trigger();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(autre.isVisible());
    ASSERT_EQ(f.screen()->logicalDotsPerInchX(), 96);
    // 30,45 times 15 gives 450,675.
    EXPECT_EQ(lireApp(QStringLiteral("Pos.ini")), QByteArray("450,675\r\n"));
}

TEST_F(Fenetre, BaseIntrouvableSignaleeSansArreterLaFenetre) {
    // The database file is deleted before the window opens.
    ASSERT_TRUE(QFile::remove(base_));
    FrmBolvane& f = ouvrir();
    f.show();
    ASSERT_FALSE(dialogs_.affiches.isEmpty());
    // Every dialog shown must be critical and name Bolvane.mdb; the window still opens, with an
    // empty tree and no alert.
    for (const auto& affiche : dialogs_.affiches) {
        EXPECT_EQ(affiche.genre, platform::ScriptedDialogs::Genre::Critique);
        EXPECT_TRUE(affiche.texte.contains(QStringLiteral("Bolvane.mdb")))
            << affiche.texte.toStdString();
    }
    EXPECT_EQ(f.TV->topLevelItemCount(), 0);
    EXPECT_TRUE(f.LblAlerte->isHidden());
}

TEST_F(Fenetre, SourisEtClavierDeLaListeEtBoutonsVontAuxCommandes) {
    // Thresholds 3 and 4 appear in LblMed's text for whichever row is selected.
    Kit::ajouter(base_, {.nom = QStringLiteral("A"), .alerte = 3.0});
    Kit::ajouter(base_, {.nom = QStringLiteral("B"), .alerte = 4.0});
    FrmBolvane& f = ouvrir();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_EQ(produits(), (QStringList{"A", "B"}));
    const auto centreLigne = [&](int i) {
        return f.LstV->visualItemRect(f.LstV->topLevelItem(i)).center();
    };
    const QString seuil =
        QStringLiteral("Nombre minimum d'unités restantes de %1 devant générer une alerte : %2");

    // Clicking the first row selects it and shows its threshold; Down then moves to B.
    QTest::mouseClick(f.LstV->viewport(), Qt::LeftButton, {}, centreLigne(0));
    EXPECT_EQ(f.LblMed->text(), seuil.arg("A", "3"));
    f.LstV->setFocus();
    QTest::keyClick(f.LstV, Qt::Key_Down);
    EXPECT_EQ(f.LblMed->text(), seuil.arg("B", "4"));

    // Queues one "no" answer; the right click asks to delete A and uses it up, leaving none.
    dialogs_.repondreNon();
    QTest::mouseClick(f.LstV->viewport(), Qt::RightButton, {}, centreLigne(0));
    EXPECT_EQ(dialogs_.textes().value(0), QStringLiteral("Supprimer A ?"));
    EXPECT_EQ(dialogs_.reponsesRestantes(), 0u);

    QTest::mouseClick(f.Bth[3], Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}
