#pragma once
// Start-up situations: an application folder, the user's home folder without any data folder
// yet, scripted dialogs and waits that never wait.

#include "common/Bolvane.h"
#include "data/KitSchema.h"
#include "platform/AppInfo.h"
#include "platform/testing/AttenteEnregistree.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"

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

    QString maison_;
    platform::AttenteEnregistree attente_;
};
