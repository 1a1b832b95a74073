#pragma once
// Start-up situations: an application folder, the user's home folder without any data folder
// yet, scripted dialogs and waits that never wait.

#include "common/Bolvane.h"
#include "data/KitSchema.h"
#include "platform/AppInfo.h"
#include "platform/testing/AttenteEnregistree.h"
#include "startup/Demarrage.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"
#include "support/Kit.h"

#include <QDir>
#include <QFile>

class DemarrageTest : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        platform::installerAttente(&attente_);
        maison_ = platform::app().maison;
        QDir(maison_ + "/DataVestrand").removeRecursively();
        Bolvane::CheminData.clear();
    }
    void TearDown() override {
        platform::installerAttente(nullptr);
        Environnement::TearDown();
    }

    // What a new build leaves in the application folder.
    void livrerBaseNeuve() { KitSchema::creerBaseVide(app("Bolvane_base.mdb")); }
    // A data folder chosen on an earlier run, recorded in CheminData.cfg.
    void dejaInstalle() {
        QDir().mkpath(dossierDonnees_);
        ecrireFichier(app("CheminData.cfg"), "\"" + dossierDonnees_.toUtf8() + "\"\r\n");
    }

    // A start with a new version to put in place over a kit holding one "Aspirine": the upgrade
    // runs, keeps the kit aside, and the next start leaves everything as it is.
    void verifierMiseAJourUneSeuleFois() {
        dialogs_.affiches.clear();
        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Demarrage::Suite::Continuer);
        EXPECT_EQ(dialogs_.textes(), QStringList({debutMiseAJour, finMiseAJour}));
        EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Medicament FROM Bolvane"),
                  QVariantList({"Aspirine"}));
        const QByteArray ancienne = contenuFichier(donnees("Ancien_Bolvane.mdb"));
        ASSERT_FALSE(ancienne.isEmpty());

        dialogs_.affiches.clear();
        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Demarrage::Suite::Continuer);
        EXPECT_TRUE(dialogs_.affiches.isEmpty());
        EXPECT_EQ(contenuFichier(donnees("Ancien_Bolvane.mdb")), ancienne);
    }

    const QString debutMiseAJour =
        "La nouvelle version du programme va faire la mise à jour de votre base de données.";
    const QString finMiseAJour = "Mise à jour de la base terminée.";
    QString maison_;
    platform::AttenteEnregistree attente_;
};
