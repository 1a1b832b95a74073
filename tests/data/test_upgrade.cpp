/*
 * Checks Bolvane::MiseAJourBase, which upgrades the old kit Bolvane.mdb. Its rows, forms and tree
 * are copied, with some columns converted, into the empty current-layout Bolvane_base.mdb. The old
 * file is kept as Ancien_Bolvane.mdb and the upgraded one takes the name Bolvane.mdb. ancienneBase
 * builds old kits with a chosen number of kit columns, and lignes reads a table back through
 * DataSource. The fixture forces minor version 5 and routes waits to attente_, restoring both and
 * the rename hook in TearDown. The tests check converted values, shown dialogs and which files
 * remain. On failure they check that the user's file is unchanged and that a critical message
 * names the faulty file.
 */
#include "data/Colonnes.h"
#include "data/DataSource.h"
#include "data/KitSchema.h"
#include "data/MiseAJourBase.h"
#include "platform/AppInfo.h"
#include "platform/testing/AttenteEnregistree.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"
#include "support/JournalChaud.h"
#include "support/Kit.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

using Genre = platform::ScriptedDialogs::Genre;

namespace {

// Kit table columns in the order every layout has them; old layouts stop before the later ones.
const QStringList colonnesKit = {"\"Index\" INTEGER PRIMARY KEY AUTOINCREMENT",
                                 "Medicament TEXT",
                                 "FormePharma TEXT",
                                 "Quantite REAL",
                                 "Peremption TEXT",
                                 "Categorie TEXT",
                                 "QuantiteAlerte REAL",
                                 "QuantiteGroupe REAL",
                                 "Groupe TEXT",
                                 "Prix TEXT"};

// Tree layout shared by old kits and by a separate Arbre.mdb.
const QString tableArbre =
    "CREATE TABLE Arbre (\"Index\" INTEGER PRIMARY KEY AUTOINCREMENT, Parent TEXT, Enfant TEXT)";

// A kit database of an older version whose kit table has only its first `colonnes` columns.
void ancienneBase(const QString& fichier, int colonnes, bool avecArbre = true) {
    // colonnes picks the leading columns: 7 stops after QuantiteAlerte, and 10 is the full layout
    // with QuantiteGroupe, Groupe and Prix.
    Kit::requete(fichier, "CREATE TABLE Bolvane (" + colonnesKit.mid(0, colonnes).join(", ") + ")");
    Kit::requete(fichier, "CREATE TABLE Forme (\"Forme pharmaceutique\" TEXT)");
    // Without this table the upgrade must take branches from Arbre.mdb or leave the tree empty.
    if (avecArbre)
        Kit::requete(fichier, tableArbre);
}

QList<QVariantList> lignes(const QString& base, const QString& table) {
    DataSource ds;
    ds.setDatabase(base);
    ds.setRecordSource(RecordSource::tableEntiere(table));
    ds.refresh();
    QList<QVariantList> resultat;
    // The scan runs only when rows exist, so an empty table gives an empty list.
    if (ds.recordCount() != 0)
        for (ds.moveFirst(); !ds.eof(); ds.moveNext()) {
            QVariantList l;
            for (int i = 0; i < ds.columnCount(); ++i)
                l << ds.column(i);
            resultat << l;
        }
    return resultat;
}

// First and last dialog texts of a successful upgrade.
const QString debut = "La nouvelle version du programme va faire la mise à jour de votre base de "
                      "données.";
const QString fin = "Mise à jour de la base terminée.";

QString nomDans(const QString& fichier) {
    return "« " + fichier + " »";
}

} // namespace

class MiseAJourTest : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        // Waits go to attente_, whose auMessage callback lets a test act at a given message.
        platform::installerAttente(&attente_);
        mineur_ = platform::app().mineur;
        // The running minor version is saved and set to 5, at which no extra warning appears. A
        // test sets 1 to get it.
        platform::app().mineur = 5;
        // The old kit, the new target, a separate tree file, and the name the old kit is kept
        // under after the upgrade.
        ancienne_ = donnees("Bolvane.mdb");
        neuve_ = donnees("Bolvane_base.mdb");
        arbre_ = donnees("Arbre.mdb");
        precedente_ = donnees("Ancien_Bolvane.mdb");
        // Each test starts with an empty target in the current layout.
        KitSchema::creerBaseVide(neuve_);
    }
    void TearDown() override {
        // An empty function puts back the default rename after tests that replace it.
        MiseAJour::installerRenommage({});
        platform::app().mineur = mineur_;
        platform::installerAttente(nullptr);
        Environnement::TearDown();
    }

    QString ancienne_, neuve_, arbre_, precedente_;
    platform::AttenteEnregistree attente_;
    int mineur_ = 0;
};

TEST_F(MiseAJourTest, AncienneDispositionSansColonnes7a9EtCategoriesConverties) {
    // Seven columns: the old layout lacks QuantiteGroupe, Groupe and Prix, which the upgrade must
    // fill.
    ancienneBase(ancienne_, 7);
    // Before and after. Blank-separated words become star-separated with a leading star, and a
    // starred "gool" becomes "gol". A missing leading star is added, starred text keeps its
    // blanks, and a bare star or null becomes "*".
    const std::pair<const char*, const char*> categories[] = {
        {"'Cardiologie Divers'", "*Cardiologie*Divers"},
        {"'Cardiologie'", "*Cardiologie"},
        {"'*Stomatogoologie*Divers*'", "*Stomatogologie*Divers*"},
        // Blank-separated texts are rebuilt from the old value, "gool" included.
        {"'Pneumogoologie Divers'", "*Pneumogoologie*Divers"},
        {"'Cardiologie*'", "*Cardiologie*"},
        {"'*Matériel divers pour soins*'", "*Matériel divers pour soins*"},
        {"'*'", "*"},
        {"NULL", "*"}};
    // Old keys start at 100 to show that the upgrade renumbers them.
    int index = 100;
    for (const auto& [avant, apres] : categories)
        Kit::requete(ancienne_, QString("INSERT INTO Bolvane VALUES (%1, 'Produit %1', 'Comprimé', "
                                        "2.5, '01/05/2025', %2, 1)")
                                    .arg(index++)
                                    .arg(QString::fromUtf8(avant)));

    EXPECT_TRUE(Bolvane::MiseAJourBase());

    const auto kit = lignes(ancienne_, "Bolvane");
    ASSERT_EQ(kit.size(), std::size(categories));
    for (int i = 0; i < kit.size(); ++i) {
        const QVariantList& l = kit.at(i);
        ASSERT_EQ(l.size(), 10);
        // Keys are renumbered from 1 in row order: 100 becomes 1 and 107 becomes 8.
        EXPECT_EQ(l.at(ColBolvane::Index).toInt(), i + 1);
        EXPECT_EQ(l.at(ColBolvane::Medicament).toString(), QString("Produit %1").arg(100 + i));
        EXPECT_EQ(l.at(ColBolvane::FormePharma).toString(), "Comprimé");
        EXPECT_FLOAT_EQ(l.at(ColBolvane::Quantite).toFloat(), 2.5f);
        EXPECT_EQ(l.at(ColBolvane::Peremption).toString(), "01/05/2025");
        EXPECT_EQ(l.at(ColBolvane::Categorie).toString(), QString::fromUtf8(categories[i].second));
        EXPECT_FLOAT_EQ(l.at(ColBolvane::QuantiteAlerte).toFloat(), 1.0f);
        // QuantiteGroupe takes the row's Quantite, and Groupe is a group of the row alone, named
        // by its new key. Prix is empty text, not null.
        EXPECT_FLOAT_EQ(l.at(ColBolvane::QuantiteGroupe).toFloat(), 2.5f);
        EXPECT_EQ(l.at(ColBolvane::Groupe).toString(), QString("*%1*").arg(i + 1));
        EXPECT_FALSE(l.at(ColBolvane::Prix).isNull());
        EXPECT_EQ(l.at(ColBolvane::Prix).toString(), "");
    }
    // Only the opening and closing messages appear.
    EXPECT_EQ(dialogs_.textes(), QStringList({debut, fin}));
}

TEST_F(MiseAJourTest, LigneGroupeeSortSeuleEnGardantSonTotalEtSonPrix) {
    ancienneBase(ancienne_, 10);
    // Two rows share group *5*9* with a group total of 7.
    Kit::requete(ancienne_, "INSERT INTO Bolvane VALUES (5, 'Aspirine', 'Comprimé', 2, "
                            "'01/01/2026', '*Cardiologie*', 1, 7, '*5*9*', '3,50')");
    Kit::requete(ancienne_, "INSERT INTO Bolvane VALUES (9, 'Kardégic', 'Sachet', 5, "
                            "'01/02/2026', '*Cardiologie*', 1, 7, '*5*9*', NULL)");

    EXPECT_TRUE(Bolvane::MiseAJourBase());

    const auto kit = lignes(ancienne_, "Bolvane");
    ASSERT_EQ(kit.size(), 2);
    // The shared group is split: each row gets a group named by its own new key and keeps the
    // total 7 and its price, with null becoming empty.
    EXPECT_EQ(kit[0][ColBolvane::Groupe].toString(), "*1*");
    EXPECT_EQ(kit[1][ColBolvane::Groupe].toString(), "*2*");
    EXPECT_FLOAT_EQ(kit[0][ColBolvane::QuantiteGroupe].toFloat(), 7.0f);
    EXPECT_FLOAT_EQ(kit[1][ColBolvane::QuantiteGroupe].toFloat(), 7.0f);
    EXPECT_EQ(kit[0][ColBolvane::Prix].toString(), "3,50");
    EXPECT_EQ(kit[1][ColBolvane::Prix].toString(), "");
}

TEST_F(MiseAJourTest, GrandKitCopieDansLOrdreAvecSesTypesEtSesTextes) {
    // Enough rows to be stored by several statements, the last one holding the odd rows left.
    ancienneBase(ancienne_, 10);
    // Quantities in turn: a real, a text with a comma, an integer and null.
    const char* quantites[] = {"2.5", "'2,5'", "3", "NULL"};
    const std::pair<const char*, const char*> categories[] = {
        {"'Médecine générale'", "*Médecine*générale"},
        {"'*Gastro-entérogoologie*'", "*Gastro-entérogologie*"},
        {"NULL", "*"}};
    const int n = 130;
    QStringList attendu;
    for (int i = 0; i < n; ++i) {
        // Row 7 gets a name of 50,000 é, built by printf padding then replace, so very long
        // non-ASCII text goes through the copy.
        const QString medicament = i == 7 ? "replace(printf('%.*c', 50000, 'x'), 'x', 'é')"
                                          : QString("'Sérum n°%1'").arg(i);
        // Old keys are 1000, 1002 and so on. Odd rows get a null group total, and every fifth row
        // a null price.
        Kit::requete(ancienne_,
                     QString("INSERT INTO Bolvane VALUES (%1, %2, 'Ampoule', %3, '01/05/2025', %4, "
                             "1, %5, '*5*9*', %6)")
                         .arg(1000 + 2 * i)
                         .arg(medicament, quantites[i % 4], categories[i % 3].first,
                              i % 2 ? "NULL" : "7", i % 5 ? "'3,50'" : "NULL"));
        // The integer 3 was stored as 3.0 in the REAL column, and a row without group total takes
        // its quantity, so quote gives 3.0. The text '2,5' stays quoted text.
        const QString quantite = QString(quantites[i % 4]).replace("3", "3.0");
        // Worked example, i = 1: key 1002 becomes 2, the category becomes
        // "*Gastro-entérogologie*", the group total '2,5' comes from the quantity, and the price
        // '3,50' is kept. That gives "2|*Gastro-entérogologie*|'2,5'|*2*|'3,50'".
        attendu << QString("%1|%2|%3|*%1*|%4")
                       .arg(i + 1)
                       .arg(QString::fromUtf8(categories[i % 3].second), i % 2 ? quantite : "7.0",
                            i % 5 ? "'3,50'" : "''");
    }
    // Copied unchanged, with the type SQLite gave each value.
    const QString copies = "SELECT quote(Medicament) || '|' || quote(FormePharma) || '|' || "
                           "quote(Quantite) || '|' || quote(Peremption) || '|' || "
                           "quote(QuantiteAlerte) FROM Bolvane ORDER BY rowid";
    // quote() shows each value's storage type, so equal lists mean the copied columns kept both
    // value and type.
    const QVariantList avant = Kit::requete(ancienne_, copies);
    ASSERT_EQ(avant.size(), n);

    EXPECT_TRUE(Bolvane::MiseAJourBase());

    EXPECT_EQ(Kit::requete(ancienne_, copies), avant);
    const QVariantList converties =
        Kit::requete(ancienne_, "SELECT \"Index\" || '|' || Categorie || '|' || "
                                "quote(QuantiteGroupe) || '|' || Groupe || '|' || quote(Prix) "
                                "FROM Bolvane ORDER BY rowid");
    QStringList obtenu;
    for (const QVariant& v : converties)
        obtenu << v.toString();
    EXPECT_EQ(obtenu, attendu);
}

TEST_F(MiseAJourTest, FormesEtArbreDeLAncienneBaseEtFichiersEnPlace) {
    ancienneBase(ancienne_, 10);
    // A form holding double quotes, and tree rows where "Matériel divers pour soins" appears both
    // as parent and as child.
    Kit::ajouterForme(ancienne_, "Comprimé");
    Kit::ajouterForme(ancienne_, "Sirop \"enfant\"");
    Kit::ajouterBranche(ancienne_, "Matériel divers pour soins", "");
    Kit::ajouterBranche(ancienne_, "Matériel divers pour soins", "Pansements");
    Kit::ajouterBranche(ancienne_, "Par discipline", "Matériel divers pour soins");
    Kit::requete(ancienne_, "INSERT INTO Bolvane (Medicament) VALUES ('Aspirine')");
    const QByteArray avant = contenuFichier(ancienne_);
    // A leftover Ancien_Bolvane.mdb from an earlier upgrade must be replaced by the old kit.
    ecrireFichier(precedente_, "base d'une mise à jour plus ancienne");

    EXPECT_TRUE(Bolvane::MiseAJourBase());

    EXPECT_EQ(lignes(ancienne_, "Forme"),
              QList<QVariantList>({{"Comprimé"}, {"Sirop \"enfant\""}}));
    // As a parent, "Matériel divers pour soins" becomes "Matériel divers"; as the child in row 3
    // it is kept.
    EXPECT_EQ(lignes(ancienne_, "Arbre"),
              QList<QVariantList>({{1, "Matériel divers", ""},
                                   {2, "Matériel divers", "Pansements"},
                                   {3, "Par discipline", "Matériel divers pour soins"}}));
    EXPECT_EQ(lignes(ancienne_, "Bolvane").size(), 1);
    // The old kit now lies byte for byte under the old-copy name, and the new file has taken
    // Bolvane.mdb.
    EXPECT_EQ(contenuFichier(precedente_), avant);
    EXPECT_FALSE(QFile::exists(neuve_));
    EXPECT_EQ(dialogs_.textes(), QStringList({debut, fin}));
    EXPECT_EQ(dialogs_.affiches.first().genre, Genre::Information);
    EXPECT_EQ(dialogs_.affiches.last().genre, Genre::Information);
}

TEST_F(MiseAJourTest, ArbreMdbRemplaceLArbreDeLAncienneBasePuisEstSupprime) {
    // An Arbre.mdb with rows beside a kit without tree table, and an empty one beside a kit
    // whose own tree must then be ignored.
    for (const bool arbreVide : {false, true}) {
        SCOPED_TRACE(arbreVide ? "Arbre.mdb vide" : "Arbre.mdb rempli");
        QFile::remove(ancienne_);
        QFile::remove(precedente_);
        QFile::remove(neuve_);
        KitSchema::creerBaseVide(neuve_);
        // With arbreVide, the old kit has its own tree and Arbre.mdb is empty. Otherwise the kit
        // has no tree table and Arbre.mdb holds the branches.
        ancienneBase(ancienne_, 7, arbreVide);
        Kit::requete(arbre_, tableArbre);
        if (arbreVide) {
            Kit::ajouterBranche(ancienne_, "Ancienne branche", "");
        } else {
            Kit::ajouterBranche(arbre_, "Matériel divers pour soins", "");
            Kit::ajouterBranche(arbre_, "Par discipline", "Cardiologie");
        }

        EXPECT_TRUE(Bolvane::MiseAJourBase());

        // An empty Arbre.mdb wins over the kit's own tree, which is dropped. A filled one is
        // copied with the same renaming of "Matériel divers pour soins".
        const QList<QVariantList> attendu =
            arbreVide ? QList<QVariantList>()
                      : QList<QVariantList>(
                            {{1, "Matériel divers", ""}, {2, "Par discipline", "Cardiologie"}});
        EXPECT_EQ(lignes(ancienne_, "Arbre"), attendu);
        // Arbre.mdb is deleted after a successful upgrade in both rounds.
        EXPECT_FALSE(QFile::exists(arbre_));
        EXPECT_TRUE(QFile::exists(precedente_));
        EXPECT_EQ(dialogs_.textes().last(), fin);
    }
}

TEST_F(MiseAJourTest, TablesVidesEtVersionMineureInferieureA2) {
    // Minor version 1 adds a warning, shown as Exclamation, between the opening and closing
    // messages.
    platform::app().mineur = 1;
    ancienneBase(ancienne_, 10);

    EXPECT_TRUE(Bolvane::MiseAJourBase());

    // Empty tables upgrade without error.
    for (const char* table : {"Bolvane", "Arbre", "Forme"})
        EXPECT_TRUE(lignes(ancienne_, table).isEmpty()) << table;
    EXPECT_EQ(
        dialogs_.textes(),
        QStringList({debut,
                     "Si vous avez associé des produits pour des alertes de quantité, il vous "
                     "faudra renouveler cette opération ... désolé !",
                     fin}));
    EXPECT_EQ(dialogs_.affiches.at(1).genre, Genre::Exclamation);
    EXPECT_TRUE(QFile::exists(precedente_));
    EXPECT_FALSE(QFile::exists(neuve_));
}

TEST_F(MiseAJourTest, EchecsLaissentLaBaseDeLUtilisateurEnPlace) {
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        QString fautif;
    };
    // Each case breaks one file, and fautif is the file the critical message must name.
    const Cas cas[] = {
        {"ancienne base illisible", [&] { ecrireFichier(ancienne_, QByteArray(4096, 'x')); },
         ancienne_},
        {"ancienne base sans table du kit",
         [&] {
             Kit::requete(ancienne_, "CREATE TABLE Forme (\"Forme pharmaceutique\" TEXT)");
             Kit::requete(ancienne_, tableArbre);
         },
         ancienne_},
        {"Arbre.mdb sans table Arbre",
         [&] {
             ancienneBase(ancienne_, 7, false);
             Kit::requete(arbre_, "CREATE TABLE Autre (x)");
         },
         arbre_},
        {"base neuve endommagée",
         [&] {
             ancienneBase(ancienne_, 10);
             ecrireFichier(neuve_, QByteArray(4096, 'y'));
         },
         neuve_},
        {"panne au milieu de la copie",
         [&] {
             ancienneBase(ancienne_, 10);
             Kit::requete(ancienne_, "INSERT INTO Bolvane (Medicament) VALUES ('Aspirine')");
             Kit::ajouterBranche(ancienne_, "Par discipline", "");
             // The new base's Arbre rejects every insert, so the copy fails part way. The check
             // after the loop shows the new base's kit table is left empty, so the partial copy
             // was undone.
             Kit::requete(neuve_, "CREATE TRIGGER panne BEFORE INSERT ON Arbre BEGIN "
                                  "SELECT RAISE(ABORT, 'disque plein'); END");
         },
         neuve_},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // All four files are removed so a case never sees another's leftovers.
        for (const QString& f : {ancienne_, neuve_, arbre_, precedente_})
            QFile::remove(f);
        KitSchema::creerBaseVide(neuve_);
        c.preparer();
        // Records whether the case made Arbre.mdb; on failure the upgrade must neither delete nor
        // create it.
        const bool arbreSepare = QFile::exists(arbre_);
        const QByteArray avant = contenuFichier(ancienne_);
        // Cleared so the count below holds just the opening message and the failure.
        dialogs_.affiches.clear();

        EXPECT_FALSE(Bolvane::MiseAJourBase());

        // On failure the old kit is unchanged, the target is still there and no old-copy file was
        // made.
        EXPECT_EQ(contenuFichier(ancienne_), avant);
        EXPECT_TRUE(QFile::exists(neuve_));
        EXPECT_FALSE(QFile::exists(precedente_));
        EXPECT_EQ(QFile::exists(arbre_), arbreSepare);
        ASSERT_EQ(dialogs_.affiches.size(), 2);
        const auto& echec = dialogs_.affiches.last();
        EXPECT_EQ(echec.genre, Genre::Critique);
        EXPECT_TRUE(echec.texte.startsWith("La mise à jour de la base n'a pas pu être faite"))
            << echec.texte.toStdString();
        EXPECT_TRUE(echec.texte.contains(c.fautif)) << echec.texte.toStdString();
        EXPECT_TRUE(echec.texte.endsWith("Vos données restent dans " + nomDans(ancienne_) +
                                         ", sans changement ; la mise à jour sera tentée de "
                                         "nouveau au prochain démarrage.\n\nLancement du "
                                         "programme interrompu."))
            << echec.texte.toStdString();
    }
    // The copy cut short by the failure left nothing in the new database.
    EXPECT_TRUE(lignes(neuve_, "Bolvane").isEmpty());
}

TEST_F(MiseAJourTest, ArretBrutalPendantLaCopiePuisNouvelleTentative) {
    ancienneBase(ancienne_, 10);
    for (int i = 0; i < 3; ++i)
        Kit::requete(ancienne_, QString("INSERT INTO Bolvane (Medicament) VALUES ('M%1')").arg(i));
    const QByteArray avant = contenuFichier(ancienne_);

    // The program dies once the kit rows are written and before they are committed.
    EXPECT_EXIT(
        {
            attente_.auMessage = [](int fois) {
                // EXPECT_EXIT runs the block in a child process. The hook ends it with _exit at
                // the second message, skipping all cleanup, and the parent then inspects the
                // files.
                if (fois == 2)
                    _exit(3);
            };
            (void)Bolvane::MiseAJourBase();
        },
        ::testing::ExitedWithCode(3), "");

    // The killed run left the old kit as it was and no old-copy file, and its uncommitted rows are
    // gone from the target.
    EXPECT_EQ(contenuFichier(ancienne_), avant);
    EXPECT_FALSE(QFile::exists(precedente_));
    EXPECT_TRUE(lignes(neuve_, "Bolvane").isEmpty());

    // The retry succeeds with three rows keyed from 1, so the interrupted run left no duplicates.
    EXPECT_TRUE(Bolvane::MiseAJourBase());
    const auto kit = lignes(ancienne_, "Bolvane");
    ASSERT_EQ(kit.size(), 3);
    EXPECT_EQ(kit.first().at(ColBolvane::Index).toInt(), 1);
    EXPECT_EQ(contenuFichier(precedente_), avant);
}

TEST_F(MiseAJourTest, RenommageImpossibleGardeLaBaseEtSeRefaitSansDoublon) {
    ancienneBase(ancienne_, 10);
    Kit::requete(ancienne_, "INSERT INTO Bolvane (Medicament) VALUES ('Aspirine')");
    Kit::ajouterForme(ancienne_, "Comprimé");
    const QByteArray avant = contenuFichier(ancienne_);
    // A folder in the way of Ancien_Bolvane.mdb cannot be deleted as a file.
    QDir().mkpath(precedente_ + "/occupe");

    // The old-copy name is taken by a folder, so the upgrade fails, names the file it could not
    // delete, and shows no closing message.
    EXPECT_FALSE(Bolvane::MiseAJourBase());

    EXPECT_EQ(contenuFichier(ancienne_), avant);
    EXPECT_TRUE(QFile::exists(neuve_));
    EXPECT_FALSE(dialogs_.textes().contains(fin));
    EXPECT_TRUE(dialogs_.textes().last().contains("n'a pas pu être supprimé"));

    // Once the folder is gone, the retry gives one row and one form, none doubled by the first
    // attempt.
    QDir(precedente_).removeRecursively();
    EXPECT_TRUE(Bolvane::MiseAJourBase());
    EXPECT_EQ(lignes(ancienne_, "Bolvane").size(), 1);
    EXPECT_EQ(lignes(ancienne_, "Forme").size(), 1);
    EXPECT_EQ(contenuFichier(precedente_), avant);
    EXPECT_EQ(dialogs_.textes().last(), fin);
}

TEST_F(MiseAJourTest, AncienKitSansArbreNiArbreMdbGardeLArbreStandard) {
    ancienneBase(ancienne_, 7, false);
    Kit::requete(ancienne_, "INSERT INTO Bolvane (Medicament) VALUES ('Aspirine')");
    Kit::ajouterForme(ancienne_, "Comprimé");

    EXPECT_TRUE(Bolvane::MiseAJourBase());

    // Without any tree source the upgrade shows only the usual two messages.
    EXPECT_EQ(dialogs_.textes(), QStringList({debut, fin}));
    EXPECT_EQ(lignes(ancienne_, "Bolvane").size(), 1);
    EXPECT_EQ(lignes(ancienne_, "Forme").size(), 1);
    // Left empty, the tree is seeded with the standard branches when the main window builds it.
    EXPECT_TRUE(lignes(ancienne_, "Arbre").isEmpty());
    EXPECT_FALSE(QFile::exists(neuve_));
}

TEST_F(MiseAJourTest, AncienneBaseLaisseeParUnArretBrutalPendantUnEnregistrement) {
    ancienneBase(ancienne_, 10);
    for (int i = 0; i < 3; ++i)
        Kit::requete(ancienne_, QString("INSERT INTO Bolvane (Medicament) VALUES ('M%1')").arg(i));
    const QByteArray avant = contenuFichier(ancienne_);
    // The hot journal on the old kit is rolled back before copying. The three committed rows come
    // through, and the old-copy file holds that committed state with no journal beside it.
    laisserJournalChaud(ancienne_);

    EXPECT_TRUE(Bolvane::MiseAJourBase());

    EXPECT_EQ(dialogs_.textes(), QStringList({debut, fin}));
    EXPECT_EQ(Kit::requete(ancienne_, "SELECT Medicament FROM Bolvane"),
              QVariantList({"M0", "M1", "M2"}));
    EXPECT_EQ(contenuFichier(precedente_), avant);
    EXPECT_FALSE(QFile::exists(precedente_ + "-journal"));
}

TEST_F(MiseAJourTest, RenommagesImpossiblesLeMessageNommeLeFichierQuiTientLesDonnees) {
    // The new file cannot take the name Bolvane.mdb; then, in the second case, the old file
    // cannot take it back either.
    for (const bool retourImpossible : {false, true}) {
        SCOPED_TRACE(retourImpossible ? "retour impossible" : "retour fait");
        for (const QString& f : {ancienne_, neuve_, precedente_})
            QFile::remove(f);
        KitSchema::creerBaseVide(neuve_);
        ancienneBase(ancienne_, 10);
        Kit::requete(ancienne_, "INSERT INTO Bolvane (Medicament) VALUES ('Aspirine')");
        const QByteArray avant = contenuFichier(ancienne_);
        dialogs_.affiches.clear();
        // Renaming the target to Bolvane.mdb is refused. With retourImpossible every rename to
        // Bolvane.mdb is refused, so the old kit, once moved aside, cannot come back.
        MiseAJour::installerRenommage([&](const QString& de, const QString& vers) {
            if (vers == ancienne_ && (de == neuve_ || retourImpossible))
                return false;
            return QFile::rename(de, vers);
        });

        EXPECT_FALSE(Bolvane::MiseAJourBase());

        // The unchanged data ends up back in Bolvane.mdb if the old kit returned. Otherwise it
        // stays under the old-copy name, with no Bolvane.mdb left.
        const QString fichierDesDonnees = retourImpossible ? precedente_ : ancienne_;
        EXPECT_EQ(contenuFichier(fichierDesDonnees), avant);
        EXPECT_FALSE(QFile::exists(retourImpossible ? ancienne_ : precedente_));
        // The upgraded copy stays in the target in both rounds.
        EXPECT_EQ(Kit::requete(neuve_, "SELECT Medicament FROM Bolvane"),
                  QVariantList({"Aspirine"}));
        ASSERT_EQ(dialogs_.affiches.size(), 2);
        const QString texte = dialogs_.affiches.last().texte;
        EXPECT_EQ(dialogs_.affiches.last().genre, Genre::Critique);
        // The message names where the unchanged data and the upgraded copy are, and says when
        // Bolvane.mdb no longer exists.
        const QString attendu =
            retourImpossible
                ? "Vos données sont dans " + nomDans(precedente_) +
                      ", sans changement, et leur copie mise à jour dans " + nomDans(neuve_) +
                      ". Il n'y a plus de fichier " + nomDans(ancienne_) + "."
                : "Vos données restent dans " + nomDans(ancienne_) + ", sans changement";
        EXPECT_TRUE(texte.contains(attendu)) << texte.toStdString();
        EXPECT_TRUE(texte.contains("le fichier " + nomDans(neuve_) + " n'a pas pu être renommé"))
            << texte.toStdString();
    }
}
