/*
 * Tests the first launch. It checks which folders PremierLancement::DossierAccepte accepts. It
 * also checks the dialogs, cfg file and file moves that Demarrage::PreparerDonnees produces when
 * no CheminData.cfg exists. Answers are queued on the scripted dialogs in the order the program
 * asks, and the texts at the top are compared as exact strings. Further tests cover refusing to
 * continue, a data folder that cannot be created, old files in the application folder, and a kit
 * already present in the data folder.
 */
#include "DemarrageTest.h"
#include "startup/Demarrage.h"
#include "startup/PremierLancement.h"
#include "support/Kit.h"

using Genre = platform::ScriptedDialogs::Genre;
using Demarrage::Suite;

namespace {

// Expected texts, compared verbatim, including the double spaces in explication2.
const QString explication1 = "Pour fonctionner correctement sous Linux,\nles "
                             "données doivent être placées dans un répertoire spécifique, "
                             "différent du répertoire de l'application.";
const QString explication2 =
    "Sélectionnez uniquement le répertoire où seront enregistrées les données du programme sur le "
    "disque dur de votre ordinateur.\n\nCe répertoire DOIT ETRE celui qui porte  \"VOTRE NOM D' "
    "UTILISATEUR\",   c'est-à-dire votre dossier personnel :\n\n- Dans \"/home\" sous Linux";
const QString titreChoix = "Sélectionnez uniquement le répertoire à votre NOM D'UTILISATEUR";
const QString obligatoire = "Ce renseignement est obligatoire ; voulez-vous continuer ?";
const QString pasLeBon = "Ce répertoire n'est pas le bon ; voulez-vous continuer ?";

} // namespace

class PremierLancementTest : public DemarrageTest {};

TEST_F(PremierLancementTest, DossiersDUnProfilUtilisateur) {
    // Profile-style paths under a drive are accepted in any letter case, but Public and Default
    // are not. Under the fixture's home, the home and its subfolders pass, while Public does not.
    // maison_ plus "2" fails even though it starts with maison_. A double quote or a line break
    // rejects a path; an apostrophe or comma does not.
    const std::pair<QString, bool> cas[] = {
        {"C:/Users/Medecin", true},
        {"c:/users/medecin", true},
        {"C:/Documents and Settings/Medecin", true},
        {"D:/Utilisateurs/Medecin", true},
        {"C:/Users/Public", false},
        {"C:/Users/Default", false},
        {"D:/Donnees", false},
        {maison_, true},
        {maison_ + "/Documents", true},
        {maison_ + "/Public", false},
        {maison_ + "2", false},
        {"/home/autre", false},
        {maison_ + "/dossier \"cité\"", false},
        {maison_ + "/deux\nlignes", false},
        {maison_ + "/l'été, 2024", true},
    };
    for (const auto& [chemin, accepte] : cas)
        EXPECT_EQ(PremierLancement::DossierAccepte(chemin), accepte) << chemin.toStdString();
}

TEST_F(PremierLancementTest, PremierDemarrageCommeUnUtilisateurPuisDemarrageSuivant) {
    // The queued answers: a folder outside the profile, "yes" to go on, an empty choice, "yes"
    // again, then the home folder. Together they produce the seven dialogs listed below.
    livrerBaseNeuve();
    dialogs_.repondreRepertoire(racine_.filePath("Donnees"));
    dialogs_.repondreOui();
    dialogs_.repondreRepertoire("");
    dialogs_.repondreOui();
    dialogs_.repondreRepertoire(maison_);

    ASSERT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

    QList<std::pair<Genre, QString>> vus;
    for (const auto& a : dialogs_.affiches) {
        vus.append({a.genre, a.texte});
        EXPECT_EQ(a.titre, "Bolvane d'urgence");
    }
    const QList<std::pair<Genre, QString>> attendus = {
        {Genre::Information, explication1}, {Genre::Information, explication2},
        {Genre::Repertoire, titreChoix},    {Genre::Question, pasLeBon},
        {Genre::Repertoire, titreChoix},    {Genre::Question, obligatoire},
        {Genre::Repertoire, titreChoix}};
    EXPECT_EQ(vus, attendus);

    // The data folder is derived from the chosen home by appending DataVestrand/DataBolvane.
    const QString donnees = maison_ + "/DataVestrand/DataBolvane";
    EXPECT_EQ(Bolvane::CheminData, donnees);
    EXPECT_EQ(contenuFichier(app("CheminData.cfg")), "\"" + donnees.toUtf8() + "\"\r\n");
    EXPECT_TRUE(QFile::exists(donnees + "/Bolvane.mdb"));
    // The delivered new base ends up as the kit: no Bolvane_base.mdb is left in either folder.
    EXPECT_FALSE(QFile::exists(donnees + "/Bolvane_base.mdb"));
    EXPECT_FALSE(QFile::exists(app("Bolvane_base.mdb")));
    // Every queued answer was consumed, so no dialog was skipped.
    EXPECT_EQ(dialogs_.reponsesRestantes(), 0u);

    dialogs_.affiches.clear();
    // Clearing CheminData proves the second run reads the folder back from the cfg, without any
    // dialog.
    Bolvane::CheminData.clear();
    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);
    EXPECT_TRUE(dialogs_.affiches.isEmpty());
    EXPECT_EQ(Bolvane::CheminData, donnees);
}

TEST_F(PremierLancementTest, RefusDeContinuerArreteSansRienCreer) {
    const std::pair<QString, QString> cas[] = {
        {"", "Lancement du programme interrompu par défaut de renseignement !"},
        {racine_.filePath("Donnees"),
         "Lancement du programme interrompu par erreur de renseignement !"}};
    livrerBaseNeuve();
    for (const auto& [choix, abandon] : cas) {
        dialogs_.affiches.clear();
        dialogs_.repondreRepertoire(choix);
        dialogs_.repondreNon();

        EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Arreter);

        ASSERT_FALSE(dialogs_.affiches.isEmpty());
        EXPECT_EQ(dialogs_.affiches.last().genre, Genre::Critique);
        EXPECT_EQ(dialogs_.affiches.last().texte, abandon);
        EXPECT_FALSE(QFile::exists(app("CheminData.cfg")));
        EXPECT_FALSE(QFile::exists(maison_ + "/DataVestrand"));
        // Stopping leaves the delivered new base where it was, with no cfg and no DataVestrand.
        EXPECT_TRUE(QFile::exists(app("Bolvane_base.mdb")));
    }
}

TEST_F(PremierLancementTest, DossierImpossibleACreerFaitChoisirDeNouveau) {
    // A plain file where DataVestrand should go makes its creation fail. After the error, an empty
    // choice answered "no" stops the run.
    ecrireFichier(maison_ + "/DataVestrand", "un fichier, pas un dossier");
    dialogs_.repondreRepertoire(maison_);
    dialogs_.repondreRepertoire("");
    dialogs_.repondreNon();

    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Arreter);

    const QStringList textes = dialogs_.textes();
    EXPECT_TRUE(textes.contains("Le répertoire « " + maison_ +
                                "/DataVestrand » n'a pas pu être créé.\nChoisissez un autre "
                                "répertoire."))
        << textes.join("|").toStdString();
    // The blocking file is left exactly as it was.
    EXPECT_EQ(contenuFichier(maison_ + "/DataVestrand"), "un fichier, pas un dossier");
    EXPECT_FALSE(QFile::exists(app("CheminData.cfg")));
}

TEST_F(PremierLancementTest, FichiersDUneAncienneVersionRejoignentLesDonneesEtSontMisAJour) {
    KitSchema::creerBaseVide(app("Bolvane.mdb"));
    Kit::ajouter(app("Bolvane.mdb"), {.nom = "Aspirine", .quantite = 3});
    Kit::requete(app("Arbre.mdb"), "CREATE TABLE Arbre (\"Index\" INTEGER PRIMARY KEY "
                                   "AUTOINCREMENT, Parent TEXT, Enfant TEXT)");
    Kit::ajouterBranche(app("Arbre.mdb"), "Matériel divers pour soins", "");
    const QByteArray ancienne = contenuFichier(app("Bolvane.mdb"));
    livrerBaseNeuve();
    dialogs_.repondreRepertoire(maison_);

    ASSERT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

    // None of the old files, nor the new base, remain in the application folder.
    for (const char* f : {"Bolvane.mdb", "Arbre.mdb", "Bolvane_base.mdb"})
        EXPECT_FALSE(QFile::exists(app(f))) << f;
    EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Medicament FROM Bolvane"),
              QVariantList({"Aspirine"}));
    // The old tree row "Matériel divers pour soins" reads back as "Matériel divers" from the kit's
    // Arbre table, while no Arbre.mdb is created in the data folder.
    EXPECT_EQ(Kit::requete(donnees("Bolvane.mdb"), "SELECT Parent FROM Arbre"),
              QVariantList({"Matériel divers"}));
    // The old kit's bytes survive as Ancien_Bolvane.mdb.
    EXPECT_EQ(contenuFichier(donnees("Ancien_Bolvane.mdb")), ancienne);
    EXPECT_FALSE(QFile::exists(donnees("Arbre.mdb")));
    // mid(2) skips the first two texts, leaving exactly the upgrade start and end messages.
    EXPECT_EQ(dialogs_.textes().mid(2),
              QStringList({"La nouvelle version du programme va faire la mise à jour de votre "
                           "base de données.",
                           "Mise à jour de la base terminée."}));
}

TEST_F(PremierLancementTest, BaseDejaPresenteDansLesDonneesNEstJamaisRemplacee) {
    QDir().mkpath(dossierDonnees_);
    creerBase();
    Kit::ajouter(donnees("Bolvane.mdb"), {.nom = "Dans les données"});
    KitSchema::creerBaseVide(app("Bolvane.mdb"));
    Kit::ajouter(app("Bolvane.mdb"), {.nom = "Dans l'application"});
    const QByteArray donneesAvant = contenuFichier(donnees("Bolvane.mdb"));
    const QByteArray appAvant = contenuFichier(app("Bolvane.mdb"));
    dialogs_.repondreRepertoire(maison_);

    EXPECT_EQ(Demarrage::PreparerDonnees(nullptr), Suite::Continuer);

    // Both kits keep their bytes: the one in the data folder is not overwritten, and the
    // application's copy is not moved.
    EXPECT_EQ(contenuFichier(donnees("Bolvane.mdb")), donneesAvant);
    EXPECT_EQ(contenuFichier(app("Bolvane.mdb")), appAvant);
    EXPECT_EQ(dialogs_.affiches.last().genre, Genre::Exclamation);
    EXPECT_EQ(dialogs_.affiches.last().texte,
              "Le fichier « " + app("Bolvane.mdb") + " » n'a pas été déplacé : « " +
                  donnees("Bolvane.mdb") + " » existe déjà.\nLes deux fichiers sont conservés.");
    // The cfg is still written, since the folder choice itself succeeded.
    EXPECT_TRUE(QFile::exists(app("CheminData.cfg")));
}
