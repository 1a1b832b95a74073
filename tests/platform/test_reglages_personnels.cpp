#include "platform/AppInfo.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

// Where the settings files go, with the user's settings folder inside the test's folder.
class ReglagesPersonnelsTest : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        xdg_ = racine_.filePath(QStringLiteral("xdg"));
        qputenv("XDG_CONFIG_HOME", xdg_.toUtf8());
        personnel_ = xdg_ + QStringLiteral("/bolvane-urgence");
    }
    void TearDown() override {
        QFile::setPermissions(dossierApp_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qunsetenv("XDG_CONFIG_HOME");
        Environnement::TearDown();
    }
    // What an installation leaves in its application folder.
    void marquerInstallation() { ecrireApp(platform::marqueInstallation, "installé\n"); }

    QString xdg_;
    QString personnel_;
};

TEST_F(ReglagesPersonnelsTest, DossierModifiableGardeSesReglagesACoteDuProgramme) {
    for (const char* nom : {"CheminData.cfg", "Arbre.cfg", "Pos.ini"})
        EXPECT_EQ(platform::app().cheminReglage(nom), app(nom));
    EXPECT_TRUE(platform::app().dossierModifiable());
    EXPECT_FALSE(QFile::exists(xdg_));
}

TEST_F(ReglagesPersonnelsTest, InstallationMarqueeRedirigeMemePourRoot) {
    marquerInstallation();
    EXPECT_FALSE(platform::app().dossierModifiable());
    const QString cfg = platform::app().cheminReglage("Pos.ini");
    EXPECT_EQ(cfg, personnel_ + "/Pos.ini");
    // The folder is there to be written in, the file is not made up.
    EXPECT_TRUE(QDir(personnel_).exists());
    EXPECT_FALSE(QFile::exists(cfg));
    ecrireFichier(cfg, "10,20\r\n");
    EXPECT_EQ(contenuFichier(platform::app().cheminReglage("Pos.ini")), "10,20\r\n");
    EXPECT_FALSE(QFile::exists(app("Pos.ini")));
}

TEST_F(ReglagesPersonnelsTest, FichierDuDossierDuProgrammeLuParUneCopiePersonnelle) {
    ecrireApp("Arbre.cfg", "1,1,0,0\r\n");
    QFile::setPermissions(app("Arbre.cfg"), QFile::ReadOwner | QFile::ReadOther);
    marquerInstallation();

    const QString cfg = platform::app().cheminReglage("Arbre.cfg");
    EXPECT_EQ(cfg, personnel_ + "/Arbre.cfg");
    EXPECT_EQ(contenuFichier(cfg), "1,1,0,0\r\n");
    // The copy is the user's: it can be written, and the shared file does not come back over it.
    QFile f(cfg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("3,0,0,0\r\n");
    f.close();
    EXPECT_EQ(contenuFichier(platform::app().cheminReglage("Arbre.cfg")), "3,0,0,0\r\n");
    EXPECT_EQ(lireApp("Arbre.cfg"), "1,1,0,0\r\n");
}

TEST_F(ReglagesPersonnelsTest, DossierDesReglagesSelonXdgConfigHome) {
    const QString defaut = platform::app().maison + "/.config/bolvane-urgence";
    const std::pair<QByteArray, QString> cas[] = {
        {xdg_.toUtf8(), personnel_},
        {"", defaut},
        {"relatif/xdg", defaut},
    };
    for (const auto& [valeur, attendu] : cas) {
        qputenv("XDG_CONFIG_HOME", valeur);
        EXPECT_EQ(platform::app().dossierReglages(), attendu) << valeur.toStdString();
    }
}

// Root writes anywhere, so only another user sees a read-only folder as such; root's case is the
// installation mark above.
TEST_F(ReglagesPersonnelsTest, DossierEnLectureSeuleRedirige) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root peut écrire dans un dossier en lecture seule";
    ASSERT_TRUE(QFile::setPermissions(dossierApp_, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(platform::app().dossierModifiable());
    EXPECT_EQ(platform::app().cheminReglage("CheminData.cfg"), personnel_ + "/CheminData.cfg");
}
