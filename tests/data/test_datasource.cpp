/*
 * Checks DataSource, the record set over a kit database. Tests point it at a file with
 * setDatabase, choose rows with a RecordSource, then call refresh before moving with moveFirst,
 * moveNext and eof. Writes go through addNew or edit, then setColumn and update, or through
 * remove. They cover keys, cancelled additions, deletion during a scan, transactions and read-only
 * mode. Also covered: errors for files that are not kit bases, rows deleted by another program,
 * and a lazy scan that does not lock the file.
 */
#include "data/Colonnes.h"
#include "data/DataError.h"
#include "data/DataSource.h"
#include "support/Environnement.h"
#include "support/Kit.h"

#include <QFile>

class DataSourceTest : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
    }
    QString base_;
};

TEST_F(DataSourceTest, AjoutDonneLaCleAvantEnregistrementEtRelitParIndex) {
    DataSource ds;
    ds.setDatabase(base_);
    ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 0);
    ds.addNew();
    // addNew assigns the key before update: the first row of an empty table gets 1.
    const qint64 cle = ds.column(ColBolvane::Index).toLongLong();
    EXPECT_EQ(cle, 1);
    // Quotes, a star and an SQL fragment must come back verbatim, so the value is stored as data
    // and does not alter the statement.
    ds.setColumn(ColBolvane::Medicament, QStringLiteral("L'\"ASPIRINE\"* ; DROP TABLE Bolvane"));
    ds.setColumn(ColBolvane::Quantite, 2.5);
    ds.update();

    // Reopening through kitParIndex reads the saved row back by its key.
    ds.setRecordSource(RecordSource::kitParIndex(cle));
    ds.refresh();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.column(ColBolvane::Medicament).toString(),
              QStringLiteral("L'\"ASPIRINE\"* ; DROP TABLE Bolvane"));
    EXPECT_FLOAT_EQ(ds.column(ColBolvane::Quantite).toFloat(), 2.5f);
    // A column never set reads as null, and a column number past the end also reads as null
    // instead of failing.
    EXPECT_TRUE(ds.column(ColBolvane::Prix).isNull());
    EXPECT_TRUE(ds.column(42).isNull());
}

TEST_F(DataSourceTest, AjoutAbandonneNeLaisseRienEtLesClesNeSontJamaisReutilisees) {
    DataSource ds;
    ds.setDatabase(base_);
    ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    ds.refresh();
    ds.addNew();
    // Cancelling the pending addition leaves no row after refresh. It does not use up key 1
    // either, since the next saved row A still gets 1.
    ds.cancelUpdate();
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 0);

    const qint64 a = Kit::ajouter(base_, {.nom = QStringLiteral("A")});
    const qint64 b = Kit::ajouter(base_, {.nom = QStringLiteral("B")});
    ds.setRecordSource(RecordSource::kitParIndex(b));
    ds.refresh();
    ds.remove();
    ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    ds.refresh();
    ds.addNew();
    // b is 2 and was deleted, yet the next key is above 2: the deleted key is not handed out
    // again.
    EXPECT_GT(ds.column(0).toLongLong(), b);
    EXPECT_EQ(a, 1);
}

TEST_F(DataSourceTest, ParcoursModificationEtSuppression) {
    for (const char* nom : {"A", "B", "C"})
        Kit::ajouter(base_, {.nom = QString::fromUtf8(nom), .quantite = 1});
    DataSource ds;
    ds.setDatabase(base_);
    ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    ds.refresh();
    QStringList vus;
    for (ds.moveFirst(); !ds.eof(); ds.moveNext()) {
        vus << ds.column(ColBolvane::Medicament).toString();
        if (vus.last() == QLatin1String("B")) {
            // Removing the current row mid-scan does not end or skip the scan: moveNext still
            // reaches C.
            ds.remove();
        } else {
            ds.edit();
            ds.setColumn(ColBolvane::Quantite, 7.0);
            ds.update();
        }
    }
    EXPECT_EQ(vus, QStringList({"A", "B", "C"}));
    EXPECT_EQ(ds.recordCount(), 2);
    // Quantite is stored as a real, so the concatenation gives 7.0, hence "A7.0".
    EXPECT_EQ(Kit::requete(base_, QStringLiteral("SELECT Medicament || Quantite FROM Bolvane")),
              QVariantList({"A7.0", "C7.0"}));
}

TEST_F(DataSourceTest, MaterielDiversSansEgardALaCasseNiAuxAccents) {
    Kit::ajouter(base_, {.nom = QStringLiteral("A"),
                         .quantite = 1,
                         .categorie = QStringLiteral("*Matériel divers*")});
    Kit::ajouter(base_, {.nom = QStringLiteral("B"),
                         .quantite = 1,
                         .categorie = QStringLiteral("*MATÉRIEL DIVERS urgence*")});
    Kit::ajouter(base_, {.nom = QStringLiteral("C"),
                         .quantite = 1,
                         .categorie = QStringLiteral("*Materiel divers*")});
    Kit::ajouter(
        base_,
        {.nom = QStringLiteral("D"), .quantite = 1, .categorie = QStringLiteral("*Cardiologie*")});
    DataSource ds;
    ds.setDatabase(base_);
    // A and B match, B's "*MATÉRIEL DIVERS urgence*" despite its case and trailing word. The
    // unaccented "Materiel" of C does not match, nor does D.
    ds.setRecordSource(RecordSource::materielDivers());
    ds.refresh();
    QStringList vus;
    for (ds.moveFirst(); !ds.eof(); ds.moveNext())
        vus << ds.column(ColBolvane::Medicament).toString();
    EXPECT_EQ(vus, QStringList({"A", "B"}));
}

TEST_F(DataSourceTest, TransactionAnnuleeNeLaisseRien) {
    DataSource ds;
    ds.setDatabase(base_);
    ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Arbre")));
    ds.refresh();
    {
        // Destroyed without commit, this Transaction undoes row X; only the committed Y remains.
        Transaction t(ds);
        ds.addNew();
        ds.setColumn(ColArbre::Parent, QStringLiteral("X"));
        ds.update();
    }
    {
        Transaction t(ds);
        ds.addNew();
        ds.setColumn(ColArbre::Parent, QStringLiteral("Y"));
        ds.update();
        t.commit();
    }
    EXPECT_EQ(Kit::requete(base_, QStringLiteral("SELECT Parent FROM Arbre")), QVariantList({"Y"}));
}

TEST_F(DataSourceTest, FichiersQuiNeSontPasDesBasesDuKit) {
    // Three files that are not kit bases: a missing one, plain text, and a valid SQLite file
    // without the Bolvane table.
    const QString absent = donnees(QStringLiteral("absent.mdb"));
    const QString texte = donnees(QStringLiteral("texte.mdb"));
    QFile f(texte);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Ceci n'est pas une base de données, mais un texte assez long pour SQLite.\n");
    f.close();
    const QString sansTable = donnees(QStringLiteral("vide.mdb"));
    Kit::requete(sansTable, QStringLiteral("CREATE TABLE Autre (x)"));

    const std::pair<QString, const char*> cas[] = {
        {absent, "introuvable"},
        {texte, "n'est pas une base de données de la bolvane"},
        {sansTable, "table « Bolvane » est absente"}};
    for (const auto& [fichier, attendu] : cas) {
        DataSource ds;
        ds.setDatabase(fichier);
        ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        try {
            ds.refresh();
            // Reached only if refresh accepted the file.
            ADD_FAILURE() << "no error for " << fichier.toStdString();
        } catch (const DataError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(attendu))) << e.what();
            EXPECT_TRUE(e.message().contains(fichier)) << e.what();
        }
    }
    // Trying to open the missing file did not create it, and the text file is unchanged.
    EXPECT_FALSE(QFile::exists(absent));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("Ceci n'est pas"));
}

TEST_F(DataSourceTest, LectureSeuleRefuseLesEcritures) {
    Kit::ajouter(base_, {.nom = QStringLiteral("A")});
    DataSource ds;
    // Read-only is set before the database. edit and setColumn still work; only update throws,
    // leaving A in place.
    ds.setLectureSeule(true);
    ds.setDatabase(base_);
    ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    ds.refresh();
    ds.edit();
    ds.setColumn(ColBolvane::Medicament, QStringLiteral("B"));
    EXPECT_THROW(ds.update(), DataError);
    EXPECT_EQ(Kit::requete(base_, QStringLiteral("SELECT Medicament FROM Bolvane")),
              QVariantList({"A"}));
}

// Another running copy of the program deletes the row between the reading and the writing.
TEST_F(DataSourceTest, FicheSupprimeeParUnAutreProgrammeSignaleeALaModificationEtALaSuppression) {
    // The first round edits and the second deletes. The table is emptied at the end of each round,
    // so each round starts with A as first row.
    for (const bool suppression : {false, true}) {
        const qint64 a = Kit::ajouter(base_, {.nom = QStringLiteral("A")});
        Kit::ajouter(base_, {.nom = QStringLiteral("B")});
        DataSource ds;
        ds.setDatabase(base_);
        ds.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        ds.refresh();
        // Deleted through a separate connection after refresh, while ds still sits on A, its first
        // row.
        Kit::requete(base_, QStringLiteral("DELETE FROM Bolvane WHERE \"Index\" = %1").arg(a));
        try {
            if (suppression) {
                ds.remove();
            } else {
                ds.edit();
                ds.setColumn(ColBolvane::Medicament, QStringLiteral("A modifié"));
                ds.update();
            }
            ADD_FAILURE() << "no error, deletion " << suppression;
        } catch (const DataError& e) {
            // Both edit and delete report the row as gone instead of doing nothing.
            EXPECT_TRUE(e.message().contains(QStringLiteral("n'existe plus"))) << e.what();
        }
        // B is untouched by the failed operation.
        EXPECT_EQ(Kit::requete(base_, QStringLiteral("SELECT Medicament FROM Bolvane")),
                  QVariantList({"B"}));
        Kit::requete(base_, QStringLiteral("DELETE FROM Bolvane"));
    }
}

// A scan that stops early has read few rows, and an idle record set lets another program write:
// the rest of the scan sees the file as that program left it.
TEST_F(DataSourceTest, ParcoursInterrompuNeLitPasLaSuiteNiNeBloqueLeFichier) {
    // A recursive query inserts M1 to M1000 in order.
    Kit::requete(base_, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                       "FROM n WHERE i < 1000) INSERT INTO Bolvane (Medicament) "
                                       "SELECT 'M' || i FROM n"));
    int lues = 0;
    RecordSource source = RecordSource::tableEntiere(QStringLiteral("Bolvane"));
    // The filter keeps every row, since lues is positive after the increment, and counts how many
    // rows were fetched.
    source.filtre = [&lues](const QVariantList&) { return ++lues > 0; };
    DataSource ds;
    ds.setDatabase(base_);
    ds.setRecordSource(source);
    ds.refresh();
    for (const char* attendu : {"M1", "M2", "M3"}) {
        ASSERT_FALSE(ds.eof());
        EXPECT_EQ(ds.column(ColBolvane::Medicament).toString(), QString::fromLatin1(attendu));
        ds.moveNext();
    }
    // Fewer than 8 rows were read to show three: rows are fetched on demand, not all at refresh.
    EXPECT_LT(lues, 2 * 4);

    // This delete succeeds while ds is idle mid-scan, so ds holds no lock on the file.
    Kit::requete(base_, QStringLiteral("DELETE FROM Bolvane WHERE Medicament IN ('M500', 'M600')"));
    QStringList suite;
    for (; !ds.eof(); ds.moveNext())
        suite << ds.column(ColBolvane::Medicament).toString();
    // 1000 rows less the 3 already read and the 2 just deleted: 995.
    ASSERT_EQ(suite.size(), 1000 - 3 - 2);
    EXPECT_EQ(suite.first(), QStringLiteral("M4"));
    EXPECT_FALSE(suite.contains(QStringLiteral("M500")));
    EXPECT_TRUE(suite.contains(QStringLiteral("M501")));
    EXPECT_EQ(suite.last(), QStringLiteral("M1000"));
    // The count reflects the table after the deletion: 1000 - 2 = 998.
    EXPECT_EQ(ds.recordCount(), 998);
}
