#include "DemarrageTest.h"
#include "startup/Demarrage.h"
#include "support/Kit.h"

using Genre = platform::ScriptedDialogs::Genre;
using Demarrage::Suite;

namespace {

const QString debutMiseAJour =
    "La nouvelle version du programme va faire la mise à jour de votre base de données.";
const QString finMiseAJour = "Mise à jour de la base terminée.";

} // namespace

class DemarrageDonneesTest : public DemarrageTest {};

TEST_F(DemarrageDonneesTest, CheminDataCfgNonFiableFaitChoisirDeNouveau) {
    QDir().mkpath(maison_ + "/ancien/databolvane");
    const std::pair<const char*, QByteArray> cas[] = {
        {"sans DataBolvane à la bonne casse",
         "\"" + maison_.toUtf8() + "/ancien/databolvane\"\r\n"},
        {"dossier disparu", "\"" + maison_.toUtf8() + "/disparu/DataVestrand/DataBolvane\"\r\n"},
        {"lu jusqu'à la virgule", maison_.toUtf8() + "/x,DataBolvane\r\n"},
    };
    for (const auto& [nom, cfg] : cas) {
        SCOPED_TRACE(nom);
        QDir(maison_ + "/DataVestrand").removeRecursively();
        ecrireFichier(app("CheminData.cfg"), cfg);
        livrerBaseNeuve();
        dialogs_.affiches.clear();
        dialogs_.repondreRepertoire(maison_);

        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

        EXPECT_EQ(dialogs_.affiches.size(), 3);
        EXPECT_EQ(contenuFichier(app("CheminData.cfg")),
                  "\"" + dossierDonnees_.toUtf8() + "\"\r\n");
        EXPECT_TRUE(QFile::exists(donnees("Bolvane.mdb")));
    }
    EXPECT_FALSE(QFile::exists(maison_ + "/disparu"));
}

TEST_F(DemarrageDonneesTest, NouvelleVersionMetAJourUneSeuleFois) {
    dejaInstalle();
    creerBase();
    Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Aspirine", .quantite = 2});
    livrerBaseNeuve();

    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    EXPECT_EQ(dialogs_.textes(), QStringList({debutMiseAJour, finMiseAJour}));
    EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Medicament FROM Bolvane"),
              QVariantList({"Aspirine"}));
    const QByteArray ancienne = contenuFichier(donnees("Ancien_Bolvane.mdb"));
    EXPECT_FALSE(ancienne.isEmpty());

    dialogs_.affiches.clear();
    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
    EXPECT_EQ(contenuFichier(donnees("Ancien_Bolvane.mdb")), ancienne);
}

TEST_F(DemarrageDonneesTest, BaseNeuveLaisseeParUnDemarrageInterrompu) {
    // With the kit beside it, the leftover is replaced by the new version's file; alone, it is
    // the kit (an upgrade stopped before naming it) and is named Bolvane.mdb first.
    for (const bool kitPresent : {true, false}) {
        SCOPED_TRACE(kitPresent ? "avec Bolvane.mdb" : "sans Bolvane.mdb");
        QDir(dossierDonnees_).removeRecursively();
        dejaInstalle();
        KitSchema::creerBaseVide(donnees("Bolvane_base.mdb"));
        Kit::ajouterForme(donnees("Bolvane_base.mdb"), "Reste");
        if (kitPresent) {
            creerBase();
            Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Aspirine"});
        }
        livrerBaseNeuve();
        dialogs_.affiches.clear();

        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

        EXPECT_EQ(dialogs_.textes(), QStringList({debutMiseAJour, finMiseAJour}));
        EXPECT_FALSE(QFile::exists(app("Bolvane_base.mdb")));
        EXPECT_FALSE(QFile::exists(donnees("Bolvane_base.mdb")));
        EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Medicament FROM Bolvane"),
                  kitPresent ? QVariantList({"Aspirine"}) : QVariantList());
        EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT * FROM Forme"),
                  kitPresent ? QVariantList() : QVariantList({"Reste"}));
    }
}

TEST_F(DemarrageDonneesTest, KitInutilisableArreteLeProgrammeSansToucherAuFichier) {
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        Suite suite;
        int messages;
    };
    const Cas cas[] = {
        {"Bolvane.mdb absent", [] {}, Suite::Arreter, 1},
        {"Bolvane.mdb illisible",
         [&] { ecrireFichier(donnees("Bolvane.mdb"), QByteArray(4096, 'x')); }, Suite::Arreter, 1},
        {"Bolvane.mdb sans table Forme",
         [&] {
             Kit::requete(donnees("Bolvane.mdb"), "CREATE TABLE Bolvane (\"Index\" INTEGER)");
             Kit::requete(donnees("Bolvane.mdb"), "CREATE TABLE Arbre (\"Index\" INTEGER)");
         },
         Suite::Arreter, 1},
        // The upgrade cannot read the kit, which cannot be used as it is either.
        {"mise à jour d'un Bolvane.mdb illisible",
         [&] {
             ecrireFichier(donnees("Bolvane.mdb"), QByteArray(4096, 'x'));
             livrerBaseNeuve();
         },
         Suite::Arreter, 3},
        // The upgrade fails on the new file, and the program goes on with the user's kit.
        {"mise à jour vers une base neuve illisible",
         [&] {
             creerBase();
             ecrireFichier(app("Bolvane_base.mdb"), QByteArray(4096, 'y'));
         },
         Suite::Continuer, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QDir(dossierDonnees_).removeRecursively();
        dejaInstalle();
        c.preparer();
        const bool present = QFile::exists(donnees("Bolvane.mdb"));
        const QByteArray avant = contenuFichier(donnees("Bolvane.mdb"));
        dialogs_.affiches.clear();

        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), c.suite);

        EXPECT_EQ(QFile::exists(donnees("Bolvane.mdb")), present);
        EXPECT_EQ(contenuFichier(donnees("Bolvane.mdb")), avant);
        ASSERT_EQ(dialogs_.affiches.size(), c.messages);
        const auto& dernier = dialogs_.affiches.last();
        EXPECT_EQ(dernier.genre, Genre::Critique);
        if (c.suite == Suite::Arreter) {
            EXPECT_TRUE(dernier.texte.contains("« " + donnees("Bolvane.mdb") + " »"))
                << dernier.texte.toStdString();
            EXPECT_TRUE(dernier.texte.endsWith("Lancement du programme interrompu."));
        }
    }
}
