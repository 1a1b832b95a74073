/*
 * Checks FrmDepart, the splash window of startup. Form_Load prepares the data and, when that
 * continues, starts an 800 ms timer without showing anything. Each Timer_Timer call then advances
 * one step toward opening the main window and closing the splash. Most tests call Timer_Timer
 * directly to step through the sequence; the last one runs the real event loop to show that the
 * program ends only with the main window. The fixture's SetUp gives every test an installed
 * program and an empty current kit.
 */
#include "DemarrageTest.h"
#include "browser/FrmBolvane.h"
#include "startup/FrmDepart.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>

using Demarrage::Suite;

class FrmDepartTest : public DemarrageTest {
protected:
    // With the install and kit in place, Form_Load can continue without any dialog, which
    // ChargementAvantAffichage checks.
    void SetUp() override {
        DemarrageTest::SetUp();
        dejaInstalle();
        creerBase();
    }
};

TEST_F(FrmDepartTest, ChargementAvantAffichage) {
    FrmDepart depart;
    EXPECT_FALSE(depart.Timer.isActive());
    EXPECT_EQ(depart.Timer.interval(), 800);

    ASSERT_EQ(depart.Form_Load(), Suite::Continuer);

    EXPECT_TRUE(depart.Timer.isActive());
    EXPECT_FALSE(depart.isVisible());
    EXPECT_EQ(depart.Label2->text(), "BOLVANE D'URGENCE");
    // The double space is expected verbatim.
    EXPECT_EQ(depart.Label1->text(), "vous aide à  surveiller le contenu et la validité de votre");
    const QString version = QString("[Version %1.%2.%3]")
                                .arg(BOLVANE_VERSION_MAJOR)
                                .arg(BOLVANE_VERSION_MINOR)
                                .arg(BOLVANE_VERSION_REVISION);
    EXPECT_TRUE(depart.Lblversion->text().endsWith(version))
        << depart.Lblversion->text().toStdString();
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
}

TEST_F(FrmDepartTest, AbandonDuPremierLancementNOuvreAucuneFenetre) {
    // With no cfg, the first-launch dialogs run; an empty folder choice answered "no" makes
    // Form_Load stop before the timer starts.
    QFile::remove(app("CheminData.cfg"));
    dialogs_.repondreRepertoire("");
    dialogs_.repondreNon();
    FrmDepart depart;

    EXPECT_EQ(depart.Form_Load(), Suite::Arreter);

    EXPECT_FALSE(depart.Timer.isActive());
    EXPECT_FALSE(depart.isVisible());
}

TEST_F(FrmDepartTest, TroisiemeTicOuvreLaFenetrePrincipaleQuatriemeFermeLeDepart) {
    FrmDepart depart;
    ASSERT_EQ(depart.Form_Load(), Suite::Continuer);
    depart.show();

    // The first two ticks open nothing; the third opens a top-level, non-modal main window while
    // the splash stays; the fourth hides the splash and stops the timer.
    depart.Timer_Timer();
    depart.Timer_Timer();
    EXPECT_EQ(depart.fenetrePrincipale(), nullptr);

    depart.Timer_Timer();
    FrmBolvane* principale = depart.fenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    EXPECT_TRUE(principale->isVisible());
    EXPECT_FALSE(principale->isModal());
    EXPECT_EQ(principale->parentWidget(), nullptr);
    EXPECT_EQ(principale->windowTitle(),
              "   Quevral vous aide à optimiser le contenu de votre bolvane d'urgence ...");
    EXPECT_TRUE(depart.isVisible());
    EXPECT_TRUE(depart.Timer.isActive());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());

    depart.Timer_Timer();
    EXPECT_FALSE(depart.isVisible());
    EXPECT_FALSE(depart.Timer.isActive());
    EXPECT_TRUE(principale->isVisible());
    EXPECT_EQ(depart.fenetrePrincipale(), principale);
    // No pause is requested along this path.
    EXPECT_TRUE(attente_.pauses.isEmpty());
}

TEST_F(FrmDepartTest, TroisiemeTicAvecLesDeuxBasesDansLApplication) {
    FrmDepart depart;
    ASSERT_EQ(depart.Form_Load(), Suite::Continuer);
    depart.show();
    // Written after Form_Load, so the two files are only found by the timer's steps.
    ecrireFichier(app("Bolvane.mdb"), "ancienne");
    ecrireFichier(app("Bolvane_base.mdb"), "neuve");

    for (int i = 0; i < 3; ++i)
        depart.Timer_Timer();

    EXPECT_FALSE(depart.Timer.isActive());
    EXPECT_FALSE(depart.isVisible());
    // In this case the third tick already closes the splash, after a single recorded pause of
    // 1000.
    EXPECT_EQ(attente_.pauses, QList<int>({1000}));
    ASSERT_NE(depart.fenetrePrincipale(), nullptr);
    EXPECT_TRUE(depart.fenetrePrincipale()->isVisible());
}

TEST_F(FrmDepartTest, FondDegradeDuJaunePaleAuBleuFonce) {
    FrmDepart depart;
    const QImage image = depart.grab().toImage();
    // Red and green must be within 3 of the expected level and blue exactly 100. From top to
    // middle to bottom, red and green go 255, about 128, then 0.
    const auto proche = [](QColor vu, int rouge, int vert) {
        return std::abs(vu.red() - rouge) <= 3 && std::abs(vu.green() - vert) <= 3 &&
               vu.blue() == 100;
    };
    const QColor haut = image.pixelColor(1, 0);
    const QColor milieu = image.pixelColor(1, image.height() / 2);
    const QColor bas = image.pixelColor(1, image.height() - 1);
    EXPECT_TRUE(proche(haut, 255, 255)) << haut.name().toStdString();
    EXPECT_TRUE(proche(milieu, 128, 128)) << milieu.name().toStdString();
    EXPECT_TRUE(proche(bas, 0, 0)) << bas.name().toStdString();
}

TEST_F(FrmDepartTest, LeProgrammeSeTermineQuandLaFenetrePrincipaleSeFerme) {
    // As the program starts: the splash's own closing must not end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    FrmDepart depart;
    ASSERT_EQ(depart.Form_Load(), Suite::Continuer);
    // 10 ms ticks get through the steps well inside the 5 s guard.
    depart.Timer.setInterval(10);
    depart.show();

    bool fermee = false;
    QTimer surveillance;
    surveillance.setInterval(100);
    QObject::connect(&surveillance, &QTimer::timeout, [&] {
        FrmBolvane* principale = depart.fenetrePrincipale();
        // Once the splash has gone, give a quit it would have caused time to happen first.
        if (!fermee && principale && !depart.isVisible() && !depart.Timer.isActive()) {
            fermee = true;
            principale->close();
        }
    });
    surveillance.start();
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    garde.start(5000);

    // Returns 0 only if closing the main window ended the loop; the guard exits with 1 after 5 s
    // instead.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(fermee);
}
