/*
 * Drives Demarrage::PreparerDonnees against prepared application and data folders, then checks
 * what it returns, which dialogs it shows and what it leaves on disk. Each test builds its files
 * with the fixture's helpers and Kit, queues answers on the scripted dialogs, and calls
 * PreparerDonnees once or twice. It then compares dialog counts and texts, file bytes and query
 * results. Looped cases use SCOPED_TRACE so a failure names its case. Each loop turn removes the
 * folders the previous turn touched before rebuilding them. Wherever PreparerDonnees returns
 * Suite::Arreter here, the kit file's bytes are also checked to be unchanged.
 */
#include "DemarrageTest.h"
#include "data/MiseAJourBase.h"
#include "startup/Demarrage.h"
#include "support/Kit.h"

using Genre = platform::ScriptedDialogs::Genre;
using Demarrage::Suite;

class DemarrageDonneesTest : public DemarrageTest {};

TEST_F(DemarrageDonneesTest, CheminDataCfgNonFiableFaitChoisirDeNouveau) {
    QDir().mkpath(maison_ + "/ancien/databolvane");
    // Each cfg names a folder that must be rejected. The first is a real folder whose last part is
    // not DataBolvane in that casing. The second is a folder that does not exist. The third is
    // unquoted and holds a comma.
    const std::pair<const char*, QByteArray> cas[] = {
        {"sans DataBolvane à la bonne casse",
         "\"" + maison_.toUtf8() + "/ancien/databolvane\"\r\n"},
        {"dossier disparu", "\"" + maison_.toUtf8() + "/disparu/DataVestrand/DataBolvane\"\r\n"},
        {"lu jusqu'à la virgule", maison_.toUtf8() + "/x,DataBolvane\r\n"},
    };
    for (const auto& [nom, cfg] : cas) {
        SCOPED_TRACE(nom);
        // Removing DataVestrand each turn means every case starts without a data folder, so the
        // one written into the cfg must be created by this run.
        QDir(maison_ + "/DataVestrand").removeRecursively();
        ecrireFichier(app("CheminData.cfg"), cfg);
        livrerBaseNeuve();
        dialogs_.affiches.clear();
        dialogs_.repondreRepertoire(maison_);

        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

        // Three dialogs means the rejected cfg led to exactly one folder choice, which the answer
        // above satisfied at the first try.
        EXPECT_EQ(dialogs_.affiches.size(), 3);
        // The cfg is rewritten as the quoted data folder followed by CRLF, whatever form the
        // rejected line had.
        EXPECT_EQ(contenuFichier(app("CheminData.cfg")),
                  "\"" + dossierDonnees_.toUtf8() + "\"\r\n");
        EXPECT_TRUE(QFile::exists(donnees("Bolvane.mdb")));
    }
    // Rejecting a path must not create it.
    EXPECT_FALSE(QFile::exists(maison_ + "/disparu"));
}

TEST_F(DemarrageDonneesTest, NouvelleVersionMetAJourUneSeuleFois) {
    dejaInstalle();
    creerBase();
    Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Aspirine", .quantite = 2});
    livrerBaseNeuve();
    verifierMiseAJourUneSeuleFois();
}

TEST_F(DemarrageDonneesTest, BaseNeuveLaisseeParUnDemarrageInterrompu) {
    // With the kit beside it, the leftover is replaced by the new version's file; alone, it is
    // the kit (an upgrade stopped before naming it) and is named Bolvane.mdb first.
    for (const bool kitPresent : {true, false}) {
        SCOPED_TRACE(kitPresent ? "avec Bolvane.mdb" : "sans Bolvane.mdb");
        // Starting from an empty data folder keeps one turn's leftover from deciding the next
        // turn's outcome.
        QDir(dossierDonnees_).removeRecursively();
        dejaInstalle();
        KitSchema::creerBaseVide(donnees("Bolvane_base.mdb"));
        // The "Reste" row in Forme marks the leftover, so the queries below can tell which file
        // ended up as Bolvane.mdb.
        Kit::ajouterForme(donnees("Bolvane_base.mdb"), "Reste");
        if (kitPresent) {
            creerBase();
            Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Aspirine"});
        }
        livrerBaseNeuve();
        dialogs_.affiches.clear();

        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

        // Both cases report exactly one upgrade, start and end.
        EXPECT_EQ(dialogs_.textes(), QStringList({debutMiseAJour, finMiseAJour}));
        EXPECT_FALSE(QFile::exists(app("Bolvane_base.mdb")));
        EXPECT_FALSE(QFile::exists(donnees("Bolvane_base.mdb")));
        // With the kit: Bolvane still holds Aspirine and Forme is empty, so the leftover was
        // discarded. Without it: Bolvane is empty and Forme holds Reste, so the leftover became
        // the kit.
        EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Medicament FROM Bolvane"),
                  kitPresent ? QVariantList({"Aspirine"}) : QVariantList());
        EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT * FROM Forme"),
                  kitPresent ? QVariantList() : QVariantList({"Reste"}));
    }
}

TEST_F(DemarrageDonneesTest, KitInutilisableArreteLeProgrammeSansToucherAuFichier) {
    // messages is the number of dialogs expected; raison is text the last one must contain, and
    // the empty default matches any text.
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        int messages;
        const char* raison = "";
    };
    const Cas cas[] = {
        {"Bolvane.mdb absent", [] {}, 1},
        {"Bolvane.mdb illisible",
         [&] { ecrireFichier(donnees("Bolvane.mdb"), QByteArray(4096, 'x')); }, 1},
        {"Bolvane.mdb sans table Forme",
         [&] {
             // Both tables exist but Forme does not, so the kit is rejected without any upgrade.
             Kit::requete(donnees("Bolvane.mdb"), "CREATE TABLE Bolvane (\"Index\" INTEGER)");
             Kit::requete(donnees("Bolvane.mdb"), "CREATE TABLE Arbre (\"Index\" INTEGER)");
         },
         1},
        // The upgrade cannot read the kit: the program stops there.
        {"mise à jour d'un Bolvane.mdb illisible",
         [&] {
             ecrireFichier(donnees("Bolvane.mdb"), QByteArray(4096, 'x'));
             livrerBaseNeuve();
         },
         2, "n'est pas une base de données de la bolvane"},
        // The upgrade fails on the new file: the kit keeps its old layout and is not opened.
        {"mise à jour vers une base neuve illisible",
         [&] {
             creerBase();
             ecrireFichier(app("Bolvane_base.mdb"), QByteArray(4096, 'y'));
         },
         2},
        {"Bolvane.mdb d'une ancienne disposition sans mise à jour",
         [&] {
             // This Bolvane table lacks QuantiteGroupe, Groupe and Prix, which Kit::ajouter
             // writes. With no new file delivered, no upgrade runs and the check reports the
             // missing columns.
             Kit::requete(donnees("Bolvane.mdb"),
                          "CREATE TABLE Bolvane (\"Index\" INTEGER PRIMARY KEY, Medicament TEXT, "
                          "FormePharma TEXT, Quantite REAL, Peremption TEXT, Categorie TEXT, "
                          "QuantiteAlerte REAL)");
             Kit::requete(donnees("Bolvane.mdb"), "CREATE TABLE Arbre (\"Index\" INTEGER "
                                                  "PRIMARY KEY, Parent TEXT, Enfant TEXT)");
             Kit::requete(donnees("Bolvane.mdb"), "CREATE TABLE Forme (F TEXT)");
         },
         1, "Il manque des colonnes de cette version à la table « Bolvane »"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QDir(dossierDonnees_).removeRecursively();
        dejaInstalle();
        c.preparer();
        // Recorded after preparer so each case compares against its own starting file; an absent
        // file reads as a null array both before and after.
        const bool present = QFile::exists(donnees("Bolvane.mdb"));
        const QByteArray avant = contenuFichier(donnees("Bolvane.mdb"));
        dialogs_.affiches.clear();

        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Arreter);

        EXPECT_EQ(QFile::exists(donnees("Bolvane.mdb")), present);
        EXPECT_EQ(contenuFichier(donnees("Bolvane.mdb")), avant);
        // ASSERT rather than EXPECT so last() is never reached on an empty list.
        ASSERT_EQ(dialogs_.affiches.size(), c.messages);
        const auto& dernier = dialogs_.affiches.last();
        EXPECT_EQ(dernier.genre, Genre::Critique);
        EXPECT_TRUE(dernier.texte.contains(QString::fromUtf8(c.raison)))
            << dernier.texte.toStdString();
        EXPECT_TRUE(dernier.texte.contains("« " + donnees("Bolvane.mdb") + " »"))
            << dernier.texte.toStdString();
        EXPECT_TRUE(dernier.texte.endsWith("Lancement du programme interrompu."));
    }
}

TEST_F(DemarrageDonneesTest, MiseAJourInacheveeArreteLeProgrammeEtSeRefaitAuDemarrageSuivant) {
    dejaInstalle();
    creerBase();
    Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Aspirine", .quantite = 2});
    const QByteArray avant = contenuFichier(donnees("Bolvane.mdb"));
    livrerBaseNeuve();
    // The new file cannot take its name: the old one takes its own back.
    MiseAJour::installerRenommage([&](const QString& de, const QString& vers) {
        return de != donnees("Bolvane_base.mdb") && QFile::rename(de, vers);
    });

    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Arreter);
    // The hook is reset before the second run, so that run renames normally and can finish the
    // upgrade.
    MiseAJour::installerRenommage({});

    EXPECT_EQ(contenuFichier(donnees("Bolvane.mdb")), avant);
    ASSERT_EQ(dialogs_.affiches.size(), 2);
    EXPECT_EQ(dialogs_.affiches.last().genre, Genre::Critique);
    EXPECT_TRUE(dialogs_.affiches.last().texte.endsWith("Lancement du programme interrompu."));

    dialogs_.affiches.clear();
    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    EXPECT_EQ(dialogs_.textes(), QStringList({debutMiseAJour, finMiseAJour}));
    // The rerun keeps the kit's original bytes as Ancien_Bolvane.mdb, and the upgraded kit still
    // holds Aspirine.
    EXPECT_EQ(contenuFichier(donnees("Ancien_Bolvane.mdb")), avant);
    EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Medicament FROM Bolvane"),
              QVariantList({"Aspirine"}));
}
