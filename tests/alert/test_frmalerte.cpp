/*
 * Drives the alert form against a real SQLite kit base in a scratch environment: dialogs_ records
 * message boxes and plays back the queued answers, and processus_ records program launches. Each
 * test fills the kit, fixes today's date and queues answers, then calls verifier, which builds a
 * fresh FrmAlerte and runs charger; the assertions then read what dialogs_ and processus_
 * recorded. The parameterised suite checks which warning lines the question shows for each kit.
 * The fixed tests cover the answer to the question, launch failures, missing or foreign
 * configuration and bases, a locked or interrupted base, and the built program run as its own
 * process. Several tests hash the base before and after to show that the check writes nothing.
 */
#include "alert/FrmAlerte.h"
#include "common/CheminDataCfg.h"
#include "platform/AppInfo.h"
#include "platform/Horloge.h"
#include "platform/testing/ProcessusEnregistre.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"
#include "support/JournalChaud.h"
#include "support/Kit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using Genre = platform::ScriptedDialogs::Genre;

namespace {

// Texts are compared exactly: an expected question is one or both warning lines, Perime ahead of
// Insuffisant, followed by Question, and a failure message begins with Echec before naming its
// reason.
const QString Perime =
    QStringLiteral("o   Un médicament, au moins,  de votre bolvane, est périmé !\n");
const QString Insuffisant = QStringLiteral(
    "o   Un médicament, au moins, de votre bolvane, est en quantité insuffisante !\n");
const QString Question = QStringLiteral("\nVoulez-vous lancer 'Quevral' ?");
const QString Echec = QStringLiteral("La bolvane n'a pas pu être vérifiée.\n");

// Returns the SHA-256 of the whole file, or an empty array when it cannot be opened, so two equal
// fingerprints of a missing base also show that no file was created in between.
QByteArray empreinte(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

} // namespace

class AlerteTest : public Environnement {
protected:
    // CheminData.cfg in the application folder is written to point at the data folder holding the
    // base, and the recording process double goes in last, so every launch is recorded unless a
    // test removes it.
    void SetUp() override {
        Environnement::SetUp();
        platform::app().titre = QStringLiteral("Alerte pour votre bolvane d'urgence");
        base_ = creerBase();
        ASSERT_TRUE(CheminDataCfg::ecrire(app(QStringLiteral("CheminData.cfg")), dossierDonnees_));
        platform::installerProcessus(&processus_);
    }
    // The double is removed first so the installed pointer to processus_ does not outlive the
    // member it points at.
    void TearDown() override {
        platform::installerProcessus(nullptr);
        Environnement::TearDown();
    }

    // Every call starts from a new form; charger runs the whole check, including any question and
    // any launch that follows the answer.
    void verifier() {
        FrmAlerte frm;
        frm.charger();
    }
    // The one message shown, which must be an error naming what went wrong.
    void attendreEchec(const QString& raison) {
        ASSERT_EQ(dialogs_.affiches.size(), 1) << dialogs_.textes().join('|').toStdString();
        EXPECT_EQ(dialogs_.affiches.first().genre, Genre::Critique);
        EXPECT_TRUE(dialogs_.affiches.first().texte.startsWith(Echec));
        EXPECT_TRUE(dialogs_.affiches.first().texte.contains(raison))
            << dialogs_.affiches.first().texte.toStdString();
        // A failed check must not offer or start the main program.
        EXPECT_TRUE(processus_.lancements.isEmpty());
    }

    QString base_;
    platform::ProcessusEnregistre processus_;
};

// One case of the parameterised suite: kit rows to insert, optional SQL that then puts empty, NULL
// or non-date values into their columns, the date taken as today, and the exact warning lines
// expected before the question.
struct CasKit {
    const char* nom;
    QList<Kit::Medicament> lignes;
    QString sql; // run after the rows are added
    QDate jour;
    QString message; // "" when nothing is to be shown
};

// Lets gtest name a failing case by nom instead of dumping the struct's bytes.
void PrintTo(const CasKit& c, std::ostream* os) {
    *os << c.nom;
}

class AlerteKitTest : public AlerteTest, public ::testing::WithParamInterface<CasKit> {};

TEST_P(AlerteKitTest, MessageSelonLeKit) {
    const CasKit& c = GetParam();
    for (const Kit::Medicament& m : c.lignes)
        Kit::ajouter(base_, m);
    if (!c.sql.isEmpty())
        Kit::requete(base_, c.sql);
    // Today is fixed after the rows are in and before the check, because expiry is judged against
    // this date.
    platform::fixerAujourdhui(c.jour);
    // A queued No answers the question without launching anything, which is why the launch check
    // at the end holds for every case.
    if (!c.message.isEmpty())
        dialogs_.repondreNon();

    verifier();

    if (c.message.isEmpty()) {
        EXPECT_TRUE(dialogs_.affiches.isEmpty()) << dialogs_.textes().join('|').toStdString();
    } else {
        ASSERT_EQ(dialogs_.affiches.size(), 1);
        EXPECT_EQ(dialogs_.affiches.first().genre, Genre::Question);
        EXPECT_EQ(dialogs_.affiches.first().texte, c.message + Question);
    }
    EXPECT_TRUE(processus_.lancements.isEmpty());
}

namespace {

// A row that raises nothing on Juin15: five in stock, alert at 1 and expiry on 01/07/2024, after
// that day.
Kit::Medicament bon(const char* nom) {
    return {.nom = QString::fromUtf8(nom),
            .quantite = 5,
            .peremption = QStringLiteral("01/07/2024"),
            .alerte = 1.0};
}

// Same as bon with another expiry; on Juin15, 01/05/2024 and 01/03/2024 are past while bon's
// 01/07/2024 is not.
Kit::Medicament perimeLe(const char* peremption) {
    Kit::Medicament m = bon("Périmé");
    m.peremption = QString::fromUtf8(peremption);
    return m;
}

// Only the group quantity is weighed against the alert: enQuantite(0, 3, 2) raises nothing
// although 0 is under 2, and enQuantite(5, 2, 2) warns because a group equal to the alert counts
// as insufficient.
Kit::Medicament enQuantite(double quantite, double groupe, double alerte) {
    Kit::Medicament m = bon("Quantité");
    m.quantite = quantite;
    m.groupeQuantite = groupe;
    m.alerte = alerte;
    return m;
}

const QDate Juin15(2024, 6, 15);

} // namespace

// Worked cases: expiry 01/06/2024 stays silent on 1 June and warns on 2 June, so a row counts as
// expired only from the day after its date; 0.75 against 0.75 warns as equal, quarters being exact
// in single precision.
INSTANTIATE_TEST_SUITE_P(
    Kits, AlerteKitTest,
    ::testing::Values(
        CasKit{"KitVide", {}, {}, Juin15, {}},
        CasKit{"KitEnOrdre", {bon("A"), bon("B")}, {}, Juin15, {}},
        CasKit{"PerimeLe1erDuMois", {perimeLe("01/06/2024")}, {}, QDate(2024, 6, 1), {}},
        CasKit{"PerimeLe2DuMois", {perimeLe("01/06/2024")}, {}, QDate(2024, 6, 2), Perime},
        CasKit{"GroupeEgalAlerte", {enQuantite(5, 2, 2)}, {}, Juin15, Insuffisant},
        CasKit{"QuantiteSeuleSousAlerteMaisGroupeAuDessus", {enQuantite(0, 3, 2)}, {}, Juin15, {}},
        CasKit{"QuartsEnSimplePrecision", {enQuantite(0.25, 0.75, 0.75)}, {}, Juin15, Insuffisant},
        // Rows with nothing to test are passed over; the scans go on to the rows after them.
        CasKit{"ColonnesVidesOuNulles",
               {bon("SansDate"), bon("DateNulle"), bon("PasUneDate"), bon("AlerteNulle"),
                bon("GroupeNul"), perimeLe("01/05/2024"), enQuantite(1, 1, 1)},
               QStringLiteral("UPDATE Bolvane SET Peremption = CASE Medicament "
                              "WHEN 'SansDate' THEN '' WHEN 'DateNulle' THEN NULL "
                              "WHEN 'PasUneDate' THEN 'bientôt' ELSE Peremption END, "
                              "QuantiteAlerte = CASE WHEN Medicament = 'AlerteNulle' THEN NULL "
                              "ELSE QuantiteAlerte END, "
                              "QuantiteGroupe = CASE WHEN Medicament = 'GroupeNul' THEN NULL "
                              "ELSE QuantiteGroupe END"),
               Juin15,
               Perime + Insuffisant},
        CasKit{"NullesSeules",
               {bon("DateNulle"), bon("AlerteNulle")},
               QStringLiteral("UPDATE Bolvane SET Peremption = NULL, QuantiteAlerte = NULL, "
                              "QuantiteGroupe = NULL"),
               Juin15,
               {}},
        // Each line once, expiry first, whatever the order of the rows.
        CasKit{"PlusieursDeChaqueDansLeDesordre",
               {enQuantite(0, 0, 1), perimeLe("01/01/2020"), enQuantite(1, 1, 3),
                perimeLe("01/03/2024")},
               {},
               Juin15,
               Perime + Insuffisant}),
    [](const ::testing::TestParamInfo<CasKit>& info) { return std::string(info.param.nom); });

// The same expired kit is checked twice: No starts nothing, Yes starts app("Bolvane") with no
// arguments in the application folder, and each check shows one question, two in all.
TEST_F(AlerteTest, OuiLanceBolvaneDuDossierDeLApplicationNonNeLanceRien) {
    Kit::ajouter(base_, perimeLe("01/01/2024"));

    dialogs_.repondreNon();
    verifier();
    EXPECT_TRUE(processus_.lancements.isEmpty());

    dialogs_.repondreOui();
    verifier();
    ASSERT_EQ(processus_.lancements.size(), 1);
    EXPECT_EQ(processus_.lancements.first().programme, app(QStringLiteral("Bolvane")));
    EXPECT_EQ(processus_.lancements.first().arguments, QStringList());
    EXPECT_EQ(processus_.lancements.first().dossier, dossierApp_);
    EXPECT_EQ(dialogs_.affiches.size(), 2);
}

// With the double removed, the launch reaches a real shell script written as app("Bolvane"), which
// records its working folder and its argument count.
TEST_F(AlerteTest, LeProgrammePrincipalEstVraimentLanceSansAttente) {
    platform::installerProcessus(nullptr);
    Kit::ajouter(base_, perimeLe("01/01/2024"));
    const QString trace = racine_.filePath(QStringLiteral("lance.txt"));
    // The script writes a .tmp file and renames it, so the poll below never reads a half-written
    // trace.
    ecrireFichier(
        app(QStringLiteral("Bolvane")),
        QStringLiteral("#!/bin/sh\n{ pwd; echo \"$#\"; } > '%1.tmp' && mv '%1.tmp' '%1'\n")
            .arg(trace)
            .toUtf8());
    QFile::setPermissions(app(QStringLiteral("Bolvane")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    dialogs_.repondreOui();
    verifier();

    // The trace can appear after verifier has returned, so it is polled for up to ten seconds;
    // content made of the application folder then 0 means the script ran there with no arguments.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(trace); }, 10000));
    QFile f(trace);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), dossierApp_ + QStringLiteral("\n0\n"));
    EXPECT_EQ(dialogs_.affiches.size(), 1);
}

// Four dialogs in all, a question then an error per check; entries 1 and 3 carry the same error
// text whether the double refused the launch or the program file was absent.
TEST_F(AlerteTest, UnLancementImpossibleEstSignale) {
    Kit::ajouter(base_, perimeLe("01/01/2024"));
    const QString attendu = QStringLiteral("Le programme « %1 » n'a pas pu être lancé.")
                                .arg(app(QStringLiteral("Bolvane")));

    // Through the double, then for real: there is no Bolvane in the application folder.
    processus_.echec = true;
    dialogs_.repondreOui();
    verifier();
    platform::installerProcessus(nullptr);
    dialogs_.repondreOui();
    verifier();

    ASSERT_EQ(dialogs_.affiches.size(), 4);
    for (int i : {1, 3}) {
        EXPECT_EQ(dialogs_.affiches.at(i).genre, Genre::Critique);
        EXPECT_EQ(dialogs_.affiches.at(i).texte, attendu);
    }
}

TEST_F(AlerteTest, SansCheminDataCfgLaVerificationEchoueClairement) {
    QFile::remove(app(QStringLiteral("CheminData.cfg")));
    verifier();
    attendreEchec(app(QStringLiteral("CheminData.cfg")));
}

// Each case starts from a freshly created base, breaks it, then checks the failure reason and that
// the fingerprint did not move, so the check neither repairs, converts nor creates the base.
TEST_F(AlerteTest, UneBaseIntrouvableOuEtrangereEchoueClairement) {
    struct Cas {
        const char* nom;
        std::function<void(const QString&)> preparer;
        QString raison;
    };
    const QList<Cas> cas = {
        {"introuvable", [](const QString& base) { QFile::remove(base); },
         QStringLiteral("introuvable")},
        {"pas SQLite",
         [](const QString& base) {
             QFile::remove(base);
             ecrireFichier(base, "Standard Jet DB, or anything else but SQLite");
         },
         QStringLiteral("n'est pas une base de données de la bolvane")},
        {"sans table Bolvane",
         [](const QString& base) { Kit::requete(base, QStringLiteral("DROP TABLE Bolvane")); },
         QStringLiteral("la table « Bolvane » est absente")},
        {"table Bolvane étrangère",
         [](const QString& base) {
             Kit::requete(base, QStringLiteral("DROP TABLE Bolvane"));
             Kit::requete(base, QStringLiteral("CREATE TABLE Bolvane (Nom TEXT, Date TEXT)"));
             Kit::requete(base, QStringLiteral("INSERT INTO Bolvane VALUES ('x', '01/01/2000')"));
         },
         QStringLiteral("n'a pas les colonnes d'une bolvane")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(base_);
        creerBase();
        c.preparer(base_);
        // Taken after preparing; for the missing base both fingerprints are empty, and the
        // comparison fails if the check leaves a file there.
        const QByteArray avant = empreinte(base_);
        // Dialogs from the previous case are cleared because attendreEchec requires exactly one.
        dialogs_.affiches.clear();
        verifier();
        attendreEchec(c.raison);
        EXPECT_EQ(empreinte(base_), avant);
    }
}

// A second connection holds an exclusive SQLite lock for the whole check, which must report the
// busy reason instead of hanging on the lock.
TEST_F(AlerteTest, UneBaseVerrouilleeParLeProgrammePrincipalNeBloquePas) {
    Kit::ajouter(base_, perimeLe("01/01/2024"));
    {
        QSqlDatabase ecrivain =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ecrivain"));
        ecrivain.setDatabaseName(base_);
        ASSERT_TRUE(ecrivain.open());
        QSqlQuery verrou(ecrivain);
        ASSERT_TRUE(verrou.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        verifier();
        attendreEchec(QStringLiteral("est occupée"));

        ecrivain.rollback();
        ecrivain.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ecrivain"));
}

TEST_F(AlerteTest, UnKitLaisseParUnArretBrutalPendantUnEnregistrementEstVerifie) {
    Kit::ajouter(base_, perimeLe("01/01/2024"));
    // Fingerprint taken before laisserJournalChaud, so the comparison below checks that the base
    // is back to its state from before the interrupted write.
    const QByteArray avant = empreinte(base_);
    laisserJournalChaud(base_);

    dialogs_.repondreNon();
    verifier();

    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches.first().texte, Perime + Question);
    // The interrupted save is undone, as the main program would undo it, and nothing else.
    EXPECT_EQ(empreinte(base_), avant);
    EXPECT_FALSE(QFile::exists(base_ + QStringLiteral("-journal")));
}

TEST_F(AlerteTest, UnCheminDemesureNeRemplitPasLeMessage) {
    // A one-line CheminData.cfg of a megabyte is no path this program wrote; a long path that
    // leads nowhere is shown shortened.
    const QString longChemin = dossierDonnees_ + QLatin1Char('/') + QString(5000, QLatin1Char('d'));
    // The first case is a megabyte of 'c' with no line end; the second is a quoted 5000-character
    // path ended by CRLF, whose reason checked is only its tail, and both whole messages must stay
    // under 400 characters.
    const std::pair<QByteArray, QString> cas[] = {
        {QByteArray(1024 * 1024, 'c'), QStringLiteral("est absent ou illisible")},
        {"\"" + longChemin.toUtf8() + "\"\r\n",
         QStringLiteral("ddd/Bolvane.mdb » est introuvable")},
    };
    for (const auto& [contenu, raison] : cas) {
        SCOPED_TRACE(raison.toStdString());
        ecrireApp(QStringLiteral("CheminData.cfg"), contenu);
        dialogs_.affiches.clear();
        verifier();
        attendreEchec(raison);
        EXPECT_LT(dialogs_.affiches.first().texte.size(), 400);
    }
}

// Plain files of both folders are listed before and after, so a leftover temporary, lock or
// journal file fails the test along with any change to the base's bytes.
TEST_F(AlerteTest, LaVerificationNeChangeAucunFichier) {
    Kit::ajouter(base_, perimeLe("01/01/2024"));
    Kit::ajouter(base_, enQuantite(1, 1, 1));
    const QByteArray avant = empreinte(base_);
    const auto fichiers = [&] {
        return QDir(dossierDonnees_).entryList(QDir::Files) +
               QDir(dossierApp_).entryList(QDir::Files);
    };
    const QStringList fichiersAvant = fichiers();

    dialogs_.repondreNon();
    verifier();

    EXPECT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(empreinte(base_), avant);
    EXPECT_EQ(fichiers(), fichiersAvant);
}

// The built program, copied into an application folder of its own, as installed.
TEST_F(AlerteTest, LeProgrammeSeTermineSansRienMontrerQuandLeKitEstEnOrdre) {
    // The program is expected in ../bin beside the test executable and copied under a folder name
    // with a blank, with its own CheminData.cfg pointing at the same data folder.
    const QString construit =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Alerte");
    ASSERT_TRUE(QFile::exists(construit)) << construit.toStdString();
    const QString programme = racine_.filePath(QStringLiteral("Mes logiciels/Alerte"));
    QDir().mkpath(QFileInfo(programme).path());
    ASSERT_TRUE(QFile::copy(construit, programme));
    ASSERT_TRUE(CheminDataCfg::ecrire(
        QFileInfo(programme).path() + QStringLiteral("/CheminData.cfg"), dossierDonnees_));
    // Far from expiry whatever day the test runs on.
    Kit::ajouter(base_, {.nom = QStringLiteral("Aspirine"),
                         .quantite = 10,
                         .peremption = QStringLiteral("01/01/2999"),
                         .alerte = 2.0});
    const QByteArray avant = empreinte(base_);

    // Not even an option Qt would read and cannot honour changes anything.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("auto")}, QStringList{},
          QStringList{QStringLiteral("--autre")},
          QStringList{QStringLiteral("-platform"), QStringLiteral("nosuch")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // Each run uses the offscreen platform so no display is needed and must end within thirty
        // seconds with code 0; a run still going is killed and reaped so no process outlives the
        // test.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(programme, arguments);
        // A message box would wait for an answer that never comes.
        const bool fini = p.waitForFinished(30000);
        if (!fini) {
            p.kill();
            p.waitForFinished();
        }
        EXPECT_TRUE(fini);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    EXPECT_EQ(empreinte(base_), avant);
}
