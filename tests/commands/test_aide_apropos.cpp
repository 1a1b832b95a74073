/*
 * Exercises the help and about commands. AideTest hands commandeAide a bare QWidget as owner and
 * looks for the help window among its children, so each test sees whether a window was created and
 * whether a later command reuses it. Messages go to the fixture's scripted dialogs, where
 * dialogs_.affiches records what was shown. The shipped guide's internal links are checked against
 * its anchors. APProposTest opens the real main window, answers the modal about box from a queued
 * step, and checks its texts, accessible names and background gradient.
 */
#include "FixtureCommandes.h"
#include "commands/CommandeAPropos.h"
#include "commands/CommandeAide.h"
#include "commands/FenetreAide.h"
#include "commands/FrmAP.h"
#include "platform/AppInfo.h"
#include "support/Accessibilite.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

using Genre = platform::ScriptedDialogs::Genre;

class AideTest : public Environnement {
protected:
    // A guide long enough to scroll, with a link to its end.
    void ecrireGuide() {
        // Two hundred paragraphs make the text taller than the window, so the scroll position can
        // be tested. The link at the top points to the anchor at the end.
        QByteArray html = "<html><body><h1>Guide de test</h1><p><a href=\"#fin\">Fin</a></p>";
        for (int i = 0; i < 200; ++i)
            html += "<p>Paragraphe " + QByteArray::number(i) + "</p>";
        html += "<h2><a name=\"fin\"></a>Fin du guide</h2></body></html>";
        ecrireApp("Bolvane.html", html);
        // The help command opens whatever path fichierAide holds, so it is pointed at the file
        // just written.
        platform::app().fichierAide = app("Bolvane.html");
    }
    FenetreAide* fenetreAide() const { return principale_.findChild<FenetreAide*>(); }

    QWidget principale_;
};

TEST_F(AideTest, OuvreLeGuideASonDebutEtLeRameneAuDebut) {
    ecrireGuide();
    principale_.show();

    commandeAide(&principale_);

    FenetreAide* aide = fenetreAide();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->isVisible());
    // No message may be shown when the guide opens normally.
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
    EXPECT_EQ(aide->Texte->source(), QUrl::fromLocalFile(app("Bolvane.html")));
    EXPECT_TRUE(aide->Texte->toPlainText().startsWith("Guide de test"));
    EXPECT_EQ(aide->Texte->verticalScrollBar()->value(), 0);
    // controlesSansNom lists the controls that lack an accessible name; it must find none in the
    // help window.
    EXPECT_EQ(controlesSansNom(*aide), QStringList());

    // Following a link moves down and allows going back; a new help command reopens the one
    // window at the guide's start.
    aide->Texte->setSource(QUrl::fromLocalFile(app("Bolvane.html")).resolved(QUrl("#fin")));
    EXPECT_GT(aide->Texte->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(aide->CmdPrecedent->isEnabled());
    // The second command must reuse the same window, return to the top and clear the back history,
    // which disables CmdPrecedent.
    commandeAide(&principale_);
    EXPECT_EQ(principale_.findChildren<FenetreAide*>().size(), 1);
    EXPECT_EQ(fenetreAide(), aide);
    EXPECT_EQ(aide->Texte->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(aide->CmdPrecedent->isEnabled());
}

TEST_F(AideTest, GuideAbsentOuVideDonneUnMessageEtAucuneFenetre) {
    ecrireApp("Vide.html", "");
    const std::pair<const char*, QString> cas[] = {
        {"absent", app("Bolvane.html")},
        {"vide", app("Vide.html")},
        {"un dossier", dossierApp_},
    };
    for (const auto& [nom, fichier] : cas) {
        SCOPED_TRACE(nom);
        // affiches accumulates over the whole test, so it is emptied before each case to count
        // exactly one message.
        dialogs_.affiches.clear();
        // The three cases are a missing path, a zero-byte file and a directory. Each must end in
        // the same Exclamation message naming the path, with no window created.
        platform::app().fichierAide = fichier;

        commandeAide(&principale_);

        EXPECT_EQ(fenetreAide(), nullptr);
        ASSERT_EQ(dialogs_.affiches.size(), 1);
        EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Exclamation);
        EXPECT_EQ(dialogs_.affiches[0].texte,
                  "Le guide d'utilisation est introuvable ou illisible :\n" + fichier +
                      "\nRéinstallez le programme pour le retrouver.");
    }
}

// The guide shipped with the program: it opens, and every link of its table of contents leads
// to a heading of the guide.
TEST_F(AideTest, GuideLivreOuvertEtLiensInternesValides) {
    // BOLVANE_GUIDE is a string literal macro naming the guide shipped with the program.
    platform::app().fichierAide = QStringLiteral(BOLVANE_GUIDE);
    commandeAide(&principale_);
    ASSERT_NE(fenetreAide(), nullptr);
    EXPECT_TRUE(
        fenetreAide()->Texte->toPlainText().startsWith("Bolvane d'urgence : guide d'utilisation"));

    const QString html = QString::fromUtf8(contenuFichier(QStringLiteral(BOLVANE_GUIDE)));
    QStringList ancres;
    // Every name="..." anchor is collected first; then each internal href target must be among
    // them.
    for (const auto& m : QRegularExpression("<a name=\"([^\"]+)\"").globalMatch(html))
        ancres << m.captured(1);
    int liens = 0;
    for (const auto& m : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(html)) {
        ++liens;
        EXPECT_TRUE(ancres.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    // Requiring more than ten links keeps the check from passing when the pattern matches nothing.
    EXPECT_GT(liens, 10);
}

class APProposTest : public FixtureCommandes {
protected:
    // platform::app() is shared by all tests, so the version numbers a test sets are put back to
    // the build's values before the next test runs.
    void TearDown() override {
        auto& a = platform::app();
        a.majeur = BOLVANE_VERSION_MAJOR;
        a.mineur = BOLVANE_VERSION_MINOR;
        a.revision = BOLVANE_VERSION_REVISION;
        FixtureCommandes::TearDown();
    }
};

TEST_F(APProposTest, CommandeMontreLaFenetreModaleAvecSesTextesPuisReactiveLaFenetrePrincipale) {
    auto& a = platform::app();
    a.majeur = 7;
    a.mineur = 1;
    a.revision = 13;
    FrmBolvane& principale = ouvrir();
    bool vue = false;
    // The step is queued before the command because the about box is modal. The step runs inside
    // the box's event loop, checks the box and closes it.
    QTimer::singleShot(0, [&] {
        auto* frm = qobject_cast<FrmAP*>(QApplication::activeModalWidget());
        ASSERT_NE(frm, nullptr);
        vue = true;
        EXPECT_EQ(frm->windowTitle(), "    A propos de Quevral ...");
        EXPECT_EQ(frm->Lblversion->text(), "© Quevral, 2004-2024  [Version 7.1.13]");
        EXPECT_FALSE(frm->Image1->pixmap().isNull());
        for (const QLabel* l : {frm->Label1, frm->Label2}) {
            EXPECT_FALSE(l->text().isEmpty());
            EXPECT_EQ(l->accessibleName(), l->text());
        }
        EXPECT_FALSE(frm->Image1->accessibleName().isEmpty());
        EXPECT_EQ(frm->Lblversion->accessibleName(), frm->Lblversion->text());
        // No button: the close box is the only way out.
        EXPECT_TRUE(frm->findChildren<QPushButton*>().isEmpty());
        // A medicine added to the kit while the box is open appears in the list only if the main
        // window lists the kit again when it is reactivated.
        Kit::ajouter(base_, {.nom = "AJOUTÉ PENDANT", .quantite = 1});
        frm->close();
    });
    commandeAPropos(principale);
    EXPECT_TRUE(vue);
    // Back in the main window, its activation lists the kit again.
    QCoreApplication::processEvents();
    EXPECT_EQ(produits(), QStringList({"AJOUTÉ PENDANT"}));
}

TEST_F(APProposTest, DegradeDuJaunePaleAuBleuFonceAToutesLesTailles) {
    FrmAP frm;
    // The two sizes check that the gradient spreads over the whole height of the window at each
    // size.
    for (const QSize taille : {QSize(300, 200), QSize(900, 700)}) {
        SCOPED_TRACE(taille.height());
        frm.resize(taille);
        const QImage image = frm.grab().toImage();
        const auto couleur = [&](double part) {
            // Samples column 1 at a fraction of the height, clamped to the last row so that a
            // fraction near 1 stays inside the image.
            return image.pixelColor(1, std::min(int(part * image.height()), image.height() - 1));
        };
        // The top starts at (255,255,100). At the bottom, red and green fall to about 0 while blue
        // stays at 100, so halfway down red and green are equal and near 128.
        EXPECT_EQ(couleur(0), QColor(255, 255, 100));
        // The last band but one reaches the bottom edge; the last one starts there.
        const QColor bas = couleur(0.999);
        EXPECT_LE(bas.red(), 1);
        EXPECT_EQ(bas.green(), bas.red());
        EXPECT_EQ(bas.blue(), 100);
        const QColor milieu = couleur(0.5);
        EXPECT_NEAR(milieu.red(), 128, 2);
        EXPECT_EQ(milieu.red(), milieu.green());
        EXPECT_EQ(milieu.blue(), 100);
    }
}
