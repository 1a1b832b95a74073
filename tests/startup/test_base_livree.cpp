#include "DemarrageTest.h"
#include "startup/Demarrage.h"
#include "support/Kit.h"

#include <QCryptographicHash>
#include <QDirIterator>

using Demarrage::Suite;

// Starts of an installed copy: its application folder is shared and read-only, the user's
// settings folder lies inside the test's folder.
class BaseLivreeTest : public DemarrageTest {
protected:
    void SetUp() override {
        DemarrageTest::SetUp();
        qputenv("XDG_CONFIG_HOME", racine_.filePath("xdg").toUtf8());
        reglages_ = racine_.filePath("xdg/bolvane-urgence");
        ecrireApp(platform::marqueInstallation, "installé\n");
        livrerBaseNeuve();
    }
    void TearDown() override {
        platform::app().mineur = BOLVANE_VERSION_MINOR;
        qunsetenv("XDG_CONFIG_HOME");
        DemarrageTest::TearDown();
    }

    // Every file of the application folder with a digest of its bytes.
    QMap<QString, QByteArray> empreinteApp() const {
        QMap<QString, QByteArray> e;
        for (QDirIterator it(dossierApp_, QDir::Files | QDir::Hidden); it.hasNext();) {
            const QString f = it.next();
            e[f] = QCryptographicHash::hash(contenuFichier(f), QCryptographicHash::Sha1);
        }
        return e;
    }
    // A new version of the program installed over this one.
    void nouvelleVersion() {
        platform::app().mineur += 1;
        QFile::remove(app("Bolvane_base.mdb"));
        livrerBaseNeuve();
    }

    QString reglages_;
};

TEST_F(BaseLivreeTest, PremierDemarrageNEcritRienDansLeDossierDuProgramme) {
    const auto avant = empreinteApp();
    dialogs_.repondreRepertoire(maison_);

    ASSERT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

    EXPECT_EQ(empreinteApp(), avant);
    EXPECT_EQ(contenuFichier(reglages_ + "/CheminData.cfg"),
              "\"" + dossierDonnees_.toUtf8() + "\"\r\n");
    EXPECT_TRUE(QFile::exists(donnees("Bolvane.mdb")));
    EXPECT_FALSE(QFile::exists(donnees("Bolvane_base.mdb")));
    // The kit made from the shared file is the user's to write.
    EXPECT_TRUE(QFileInfo(donnees("Bolvane.mdb")).permission(QFile::WriteOwner));
    Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Aspirine", .quantite = 2});

    dialogs_.affiches.clear();
    Bolvane::CheminData.clear();
    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
    EXPECT_EQ(Bolvane::CheminData, dossierDonnees_);
    EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Medicament FROM Bolvane"),
              QVariantList({"Aspirine"}));
    EXPECT_EQ(empreinteApp(), avant);
}

TEST_F(BaseLivreeTest, ChaqueNouvelleVersionMetAJourUneSeuleFois) {
    dialogs_.repondreRepertoire(maison_);
    ASSERT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Aspirine", .quantite = 2});

    for (int version = 1; version <= 2; ++version) {
        SCOPED_TRACE(version);
        nouvelleVersion();
        verifierMiseAJourUneSeuleFois();
        // Copied, not moved: the installed folder keeps its file for the other users.
        EXPECT_TRUE(QFile::exists(app("Bolvane_base.mdb")));
    }
}

TEST_F(BaseLivreeTest, KitDisparuEstRemplaceParLaBaseVideSansMiseAJour) {
    dialogs_.repondreRepertoire(maison_);
    ASSERT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    ASSERT_TRUE(QFile::remove(donnees("Bolvane.mdb")));

    dialogs_.affiches.clear();
    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
    EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT COUNT(*) FROM Bolvane"),
              QVariantList{QVariant(0)});
}

TEST_F(BaseLivreeTest, MiseAJourInterrompueEstRefaiteAuDemarrageSuivant) {
    dialogs_.repondreRepertoire(maison_);
    ASSERT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Aspirine", .quantite = 2});
    nouvelleVersion();
    // A start stopped after the copy, before the upgrade: the new version is not yet in place.
    ASSERT_TRUE(QFile::copy(app("Bolvane_base.mdb"), donnees("Bolvane_base.mdb")));
    dialogs_.affiches.clear();

    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    EXPECT_EQ(dialogs_.textes(), QStringList({debutMiseAJour, finMiseAJour}));
    EXPECT_FALSE(QFile::exists(donnees("Bolvane_base.mdb")));
    EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Medicament FROM Bolvane"),
              QVariantList({"Aspirine"}));
}

TEST_F(BaseLivreeTest, VersionImpossibleARetenirEstSignalee) {
    // A folder in the file's place: no one, root included, can write the file.
    QDir().mkpath(reglages_ + "/VersionPlacee.cfg");
    dialogs_.repondreRepertoire(maison_);

    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

    ASSERT_FALSE(dialogs_.affiches.isEmpty());
    EXPECT_EQ(dialogs_.affiches.last().texte,
              "Le fichier « " + reglages_ +
                  "/VersionPlacee.cfg » n'a pas pu être écrit : la mise à jour de votre base sera "
                  "refaite au prochain démarrage.");
    EXPECT_TRUE(QFile::exists(donnees("Bolvane.mdb")));
}
