/*
 * Checks how kit databases are opened through DataSource and how failures are reported. A hot
 * journal left by a crash is rolled back even in read-only mode, and a folder name full of
 * URI-like characters still opens for reading and writing. Each kind of failure gives its own
 * French message naming the file in « », and long paths are shortened in messages. The fixture
 * adds three products to a fresh base before each test. erreurEnLecture and medicaments open its
 * Bolvane table in the chosen mode and return the error text or the product names.
 */
#include "data/Colonnes.h"
#include "data/Connexion.h"
#include "data/DataError.h"
#include "data/DataSource.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"
#include "support/JournalChaud.h"
#include "support/Kit.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <unistd.h>

namespace {

// The message of the error met on reading the kit table of the file, or "" when it reads.
QString erreurEnLecture(const QString& base, bool lectureSeule) {
    // Only DataError is caught; any other exception still ends the test.
    try {
        DataSource ds;
        ds.setLectureSeule(lectureSeule);
        ds.setDatabase(base);
        ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        ds.refresh();
        return {};
    } catch (const DataError& e) {
        return e.message();
    }
}

QStringList medicaments(const QString& base, bool lectureSeule) {
    DataSource ds;
    ds.setLectureSeule(lectureSeule);
    ds.setDatabase(base);
    ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    ds.refresh();
    QStringList noms;
    for (ds.moveFirst(); !ds.eof(); ds.moveNext())
        noms << ds.column(ColBolvane::Medicament).toString();
    return noms;
}

// Replaces the first occurrence of `avant` in the file by `apres`, of the same length.
void alterer(const QString& fichier, const QByteArray& avant, const QByteArray& apres) {
    // Replacing apres.size() bytes at the match keeps the file length and every later offset,
    // which is why both texts must be the same length. ASSERT_GE returns from this void helper
    // when the text is not found.
    QByteArray contenu = contenuFichier(fichier);
    const qsizetype position = contenu.indexOf(avant);
    ASSERT_GE(position, 0);
    contenu.replace(position, apres.size(), apres);
    ecrireFichier(fichier, contenu);
}

// Message endings for a file that can't be read, isn't a database, is damaged or is busy. Each
// failure case must produce exactly one of them.
const char* const libelles[] = {"ne peut pas être lu", "n'est pas une base de données",
                                "est endommagée", "est occupée"};

} // namespace

class ConnexionTest : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
        for (const char* nom : {"Aspirine", "Doliprane", "Ventoline"})
            Kit::ajouter(base_, {.nom = QString::fromUtf8(nom), .quantite = 2});
    }
    QString base_;
};

TEST_F(ConnexionTest, JournalLaisseParUnArretBrutalEstRejoueMemeEnLectureSeule) {
    for (const bool lectureSeule : {true, false}) {
        SCOPED_TRACE(lectureSeule ? "lecture seule" : "lecture et écriture");
        const QByteArray avant = contenuFichier(base_);
        // avant is taken before the journal is left, so the check below shows the rollback
        // restores the file byte for byte.
        laisserJournalChaud(base_);

        // Reading the rows replays the journal. The loop tries read-only mode first, where the
        // rollback must still happen.
        EXPECT_EQ(medicaments(base_, lectureSeule),
                  QStringList({"Aspirine", "Doliprane", "Ventoline"}));

        // Rolled back: the file is again what it was before the interrupted save, and the
        // journal is gone.
        EXPECT_FALSE(QFile::exists(base_ + "-journal"));
        EXPECT_EQ(contenuFichier(base_), avant);
    }
}

TEST_F(ConnexionTest, UnDossierAuNomInhabituelSOuvreEnLectureCommeEnEcriture) {
    // A folder name with an accent, %, #, ?, & and "mode=ro", characters that carry meaning inside
    // a URI.
    const QString dossier = racine_.filePath("Données à 50% #1 ?&mode=ro");
    QDir().mkpath(dossier);
    const QString base = dossier + "/Bolvane.mdb";
    ASSERT_TRUE(QFile::copy(base_, base));
    EXPECT_EQ(medicaments(base, true), QStringList({"Aspirine", "Doliprane", "Ventoline"}));
    // One product is written through Kit::ajouter and one through a DataSource in default mode, so
    // 3 products become 5 here while the original base keeps 3.
    Kit::ajouter(base, {.nom = "Zovirax"});
    DataSource ds;
    ds.setDatabase(base);
    ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    ds.refresh();
    ds.addNew();
    ds.setColumn(ColBolvane::Medicament, QStringLiteral("Zyrtec"));
    ds.update();
    EXPECT_EQ(medicaments(base, true).size(), 5);
    EXPECT_EQ(medicaments(base_, true).size(), 3);
    // Opening never creates a file, whatever its name.
    EXPECT_NE(erreurEnLecture(dossier + "/Absent.mdb", true), "");
    EXPECT_FALSE(QFile::exists(dossier + "/Absent.mdb"));
}

TEST_F(ConnexionTest, ChaquePanneASonMessage) {
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        const char* libelle;
    };
    const QString verrou = QStringLiteral("verrou");
    const Cas cas[] = {
        {"un texte", [&] { ecrireFichier(base_, QByteArray(4096, 'x')); },
         "n'est pas une base de données"},
        {"schéma altéré", [&] { alterer(base_, "CREATE TABLE Forme", "CREATE TABLX Forme"); },
         "est endommagée"},
        {"page de la table altérée",
         [&] {
             // The first page's header says it is a table page (13); 1 is no page type.
             QByteArray contenu = contenuFichier(base_);
             // Offset 100 because page 1 begins with SQLite's 100-byte file header. The ASSERT
             // makes sure the changed byte is the one meant.
             ASSERT_EQ(contenu.at(100), 13);
             contenu[100] = 1;
             ecrireFichier(base_, contenu);
         },
         "est endommagée"},
        {"en cours d'écriture par un autre programme",
         [&] {
             QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verrou);
             db.setDatabaseName(base_);
             ASSERT_TRUE(db.open());
             // The exclusive lock is held until the connection named verrou is closed after the
             // reads, so both read modes meet a busy file.
             ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
         },
         "est occupée"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(base_);
        // Each case starts from a new base at the same path before damaging it.
        creerBase();
        c.preparer();
        // Taken after the damage, so the final check shows that a failed read, in either mode,
        // leaves the file as it was.
        const QByteArray avant = contenuFichier(base_);
        for (const bool lectureSeule : {true, false}) {
            const QString message = erreurEnLecture(base_, lectureSeule);
            EXPECT_TRUE(message.contains("« " + base_ + " »")) << message.toStdString();
            // Exactly one fragment must appear: the expected one, and none of the other three.
            for (const char* libelle : libelles)
                EXPECT_EQ(message.contains(QString::fromUtf8(libelle)),
                          qstrcmp(libelle, c.libelle) == 0)
                    << libelle << " / " << message.toStdString();
        }
        // With open set to false, cases that never made this connection don't open one. Closing
        // releases the lock before the next case.
        QSqlDatabase::database(verrou, false).close();
        QSqlDatabase::removeDatabase(verrou);
        EXPECT_EQ(contenuFichier(base_), avant);
    }
}

TEST_F(ConnexionTest, FichierSansDroitDeLecture) {
    // root is not bound by file permissions, so the read would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ASSERT_TRUE(QFile::setPermissions(base_, QFile::WriteOwner));
    const QString message = erreurEnLecture(base_, true);
    // Permissions are restored before the check, so a failing expectation still leaves a readable
    // file.
    QFile::setPermissions(base_, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(message, "Le fichier « " + base_ +
                           " » ne peut pas être lu : vous n'avez pas le droit de le lire.");
}

TEST_F(ConnexionTest, UnCheminTresLongEstRaccourciDansLesMessages) {
    // More than 3000 characters, ending with é so the kept tail holds a non-ASCII character.
    const QString dossier = dossierDonnees_ + "/" + QString(3000, 'd') + "é";
    const QString chemin = dossier + "/Bolvane.mdb";
    const QString nom = Connexion::nomPourMessage(chemin);
    // The name is cut to at most 130 characters, quotes included. It keeps the start of the folder
    // and the end of the path on either side of an ellipsis (U+2026).
    EXPECT_LE(nom.size(), 130);
    EXPECT_TRUE(nom.startsWith("« " + dossierDonnees_.left(20))) << nom.toStdString();
    EXPECT_TRUE(nom.endsWith("dddé/Bolvane.mdb »")) << nom.toStdString();
    EXPECT_TRUE(nom.contains(QChar(0x2026)));
    // A usual path is shown whole.
    EXPECT_EQ(Connexion::nomPourMessage(base_), "« " + base_ + " »");
}
