// Crash safety: a child process that saves, or that starts with an upgrade to make, is killed
// with SIGKILL at random moments. After each kill the kit database must be sound, its groups
// consistent, every committed operation kept and the one under way done whole or not at all.

#include "arret/Journal.h"
#include "common/CheminDataCfg.h"
#include "data/KitSchema.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"
#include "support/Kit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>
#include <cstdio>
#include <random>

using Journal::Operation;

namespace {

struct Ligne {
    QString nom;
    float quantite = 0;
    bool operator==(const Ligne&) const = default;
};
// Kit rows by Index: what the committed operations left.
using Etat = QMap<qint64, Ligne>;

QList<QVariantList> lignesSql(const QString& base, const QString& sql) {
    const QString nom = QUuid::createUuid().toString();
    QList<QVariantList> resultat;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(base);
        EXPECT_TRUE(db.open()) << qPrintable(base);
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << qPrintable(sql);
        while (q.next()) {
            QVariantList l;
            for (int i = 0; i < q.record().count(); ++i)
                l << q.value(i);
            resultat << l;
        }
    }
    QSqlDatabase::removeDatabase(nom);
    return resultat;
}

void integre(const QString& base) {
    EXPECT_EQ(Kit::requete(base, QStringLiteral("PRAGMA integrity_check")),
              QVariantList{QStringLiteral("ok")})
        << qPrintable(base);
}

QList<qint64> membres(const QString& groupe) {
    QList<qint64> resultat;
    for (const QString& n : groupe.split(QLatin1Char('*'), Qt::SkipEmptyParts))
        resultat << n.toLongLong();
    return resultat;
}

// Every group's members list themselves, hold the same list, and a total equal to the sum of
// their quantities. Returns the rows.
Etat kitCoherent(const QString& base) {
    struct Article {
        Ligne ligne;
        float total;
        QString groupe;
    };
    QMap<qint64, Article> kit;
    for (const QVariantList& l :
         lignesSql(base, QStringLiteral("SELECT \"Index\", Medicament, Quantite, "
                                        "QuantiteGroupe, Groupe FROM Bolvane")))
        kit.insert(l[0].toLongLong(),
                   {{l[1].toString(), l[2].toFloat()}, l[3].toFloat(), l[4].toString()});
    Etat etat;
    for (auto it = kit.cbegin(); it != kit.cend(); ++it) {
        etat.insert(it.key(), it->ligne);
        const QList<qint64> groupe = membres(it->groupe);
        EXPECT_TRUE(groupe.contains(it.key())) << it.key() << " " << qPrintable(it->groupe);
        float somme = 0;
        for (qint64 m : groupe) {
            EXPECT_TRUE(kit.contains(m)) << m << " in " << qPrintable(it->groupe);
            EXPECT_EQ(kit.value(m).groupe.toStdString(), it->groupe.toStdString())
                << m << " and " << it.key();
            somme += kit.value(m).ligne.quantite;
        }
        EXPECT_EQ(it->total, somme) << it.key() << " " << qPrintable(it->groupe);
    }
    return etat;
}

Etat apres(Etat etat, const Operation& op) {
    if (op.genre == Operation::Genre::Supprime)
        etat.remove(op.index);
    else
        etat.insert(op.index, {op.nom, op.quantite});
    return etat;
}

// The kit as before the operation under way, or as after it; a new item's Index is the one key
// the kit has and the state before has not.
bool avantOuApres(const Etat& kit, const Etat& avant, const Operation& enCours) {
    if (kit == avant)
        return true;
    Operation op = enCours;
    if (op.genre == Operation::Genre::Nouveau)
        for (qint64 n : kit.keys())
            if (!avant.contains(n))
                op.index = n;
    return op.index >= 0 && kit == apres(avant, op);
}

// "\n"-ended lines in the file.
int lignesEcrites(const QString& fichier) {
    return static_cast<int>(contenuFichier(fichier).count('\n'));
}

QString sortieDe(QProcess& p) {
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

class ArretBrutalTest : public Environnement {
protected:
    std::mt19937 alea_{std::random_device{}()};
    int tirage(int min, int max) { return std::uniform_int_distribution(min, max)(alea_); }
};

TEST_F(ArretBrutalTest, EnregistrementsInterrompusSansPerteNiGroupeIncoherent) {
    const unsigned graine = alea_();
    alea_.seed(graine);
    SCOPED_TRACE(testing::Message() << "seed " << graine);
    const QString base = creerBase();
    Etat etat;
    for (int i = 0; i < 8; ++i) {
        const Kit::Medicament m{QStringLiteral("Initial %1").arg(i), {}, 0.25 * i};
        etat.insert(Kit::ajouter(base, m), {m.nom, static_cast<float>(m.quantite)});
    }

    // A bounded number of rounds, more only while too few kills landed in the middle of a save.
    int faites = 0;
    int interrompues = 0;
    int tour = 0;
    for (; tour < 12 || (interrompues < 4 && tour < 40); ++tour) {
        const QString journal = donnees(QStringLiteral("journal-%1.txt").arg(tour));
        QProcess enfant;
        enfant.start(QStringLiteral(ENFANT_ARRET), {QStringLiteral("enregistrements"), base,
                                                    journal, QString::number(graine + tour)});
        ASSERT_TRUE(enfant.waitForStarted());
        // Killed once it is saving: after a first operation and a random number of others.
        QElapsedTimer attente;
        attente.start();
        while (lignesEcrites(journal) < 2 && enfant.state() == QProcess::Running &&
               attente.elapsed() < 30000)
            QThread::msleep(2);
        QThread::msleep(tirage(0, 150));
        // Still saving: a child that stopped by itself has failed.
        ASSERT_EQ(enfant.state(), QProcess::Running) << qPrintable(sortieDe(enfant));
        enfant.kill();
        ASSERT_TRUE(enfant.waitForFinished());
        ASSERT_EQ(enfant.exitStatus(), QProcess::CrashExit) << qPrintable(sortieDe(enfant));

        std::optional<Operation> enCours;
        for (const Operation& op : Journal::lire(contenuFichier(journal))) {
            if (op.faite) {
                etat = apres(etat, op);
                ++faites;
            }
            enCours = op.faite ? std::nullopt : std::optional(op);
        }
        SCOPED_TRACE(testing::Message() << "round " << tour);
        integre(base);
        const Etat kit = kitCoherent(base);
        if (enCours) {
            ++interrompues;
            ASSERT_TRUE(avantOuApres(kit, etat, *enCours));
        } else {
            ASSERT_EQ(kit, etat);
        }
        etat = kit;
    }
    std::printf("%d rounds, %d operations committed, %d kills in the middle of one\n", tour, faites,
                interrompues);
    EXPECT_GT(faites, tour);
    EXPECT_GE(interrompues, 4);
}

namespace {

// A kit of an older version: no Groupe nor Prix, categories separated by blanks, group totals
// apart from the quantities as grouped rows had them.
void ancienneBase(const QString& fichier, int articles) {
    Kit::requete(fichier, QStringLiteral(
                              "CREATE TABLE Bolvane (\"Index\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                              "Medicament TEXT, FormePharma TEXT, Quantite REAL, Peremption TEXT, "
                              "Categorie TEXT, QuantiteAlerte REAL, QuantiteGroupe REAL)"));
    Kit::requete(fichier, QStringLiteral("CREATE TABLE Forme (\"Forme pharmaceutique\" TEXT)"));
    Kit::requete(fichier, QStringLiteral("CREATE TABLE Arbre (\"Index\" INTEGER PRIMARY KEY "
                                         "AUTOINCREMENT, Parent TEXT, Enfant TEXT)"));
    Kit::requete(fichier, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                         "FROM n WHERE i < %1) INSERT INTO Bolvane (Medicament, "
                                         "FormePharma, Quantite, Peremption, Categorie, "
                                         "QuantiteAlerte, QuantiteGroupe) SELECT 'Médicament ' || "
                                         "i, 'Comprimé', i % 7, '01/06/2026', 'Cardiologie "
                                         "Divers', 1, i % 5 FROM n")
                              .arg(articles));
    for (const char* forme : {"Comprimé", "Ampoule", "Flacon"})
        Kit::ajouterForme(fichier, QString::fromUtf8(forme));
    Kit::ajouterBranche(fichier, QStringLiteral("Matériel divers pour soins"), QString());
    Kit::ajouterBranche(fichier, QStringLiteral("Par discipline"), QString());
    Kit::ajouterBranche(fichier, QStringLiteral("Par discipline"), QStringLiteral("Cardiologie"));
}

} // namespace

class MiseAJourArretBrutalTest : public ArretBrutalTest {
protected:
    // Enough rows for the copy to take a fair share of a start, so that random kills land in it.
    static constexpr int articles = 5000;

    void SetUp() override {
        ArretBrutalTest::SetUp();
        modele_ = racine_.filePath(QStringLiteral("ancien.mdb"));
        ancienneBase(modele_, articles);
        ancien_ = contenuFichier(modele_);
    }

    // A new installation over the user's kit: the application folder brings the empty database
    // of this version, the data folder holds the kit of the older one.
    void installer(int tour) {
        const QString racine = racine_.filePath(QStringLiteral("tour%1").arg(tour));
        app_ = racine + QStringLiteral("/app");
        donnees_ = racine + QStringLiteral("/home/medecin/DataVestrand/DataBolvane");
        QDir().mkpath(app_);
        QDir().mkpath(donnees_);
        ASSERT_TRUE(CheminDataCfg::ecrire(app_ + QStringLiteral("/CheminData.cfg"), donnees_));
        KitSchema::creerBaseVide(app_ + QStringLiteral("/Bolvane_base.mdb"));
        ecrireFichier(fichier(QStringLiteral("Bolvane.mdb")), ancien_);
    }

    QString fichier(const QString& nom) const { return donnees_ + QLatin1Char('/') + nom; }

    void demarrer(QProcess& enfant) {
        enfant.start(QStringLiteral(ENFANT_ARRET), {QStringLiteral("demarrage"), app_});
        ASSERT_TRUE(enfant.waitForStarted());
        ASSERT_TRUE(enfant.waitForReadyRead(30000));
    }

    // Runs a start to its end; gives how long it took once the child was ready, in ms.
    int demarrerJusquauBout() {
        QProcess enfant;
        demarrer(enfant);
        QElapsedTimer duree;
        duree.start();
        EXPECT_TRUE(enfant.waitForFinished(60000));
        const int ms = static_cast<int>(duree.elapsed());
        EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(enfant.exitCode(), 0) << qPrintable(sortieDe(enfant));
        return ms;
    }

    // The user's kit carried over: every row, alone in its group, in the same order.
    bool kitMisAJour(const QString& base) const {
        const auto kit = lignesSql(base, QStringLiteral("SELECT \"Index\", Medicament, Groupe "
                                                        "FROM Bolvane ORDER BY \"Index\""));
        bool complet = kit.size() == articles;
        for (int i = 0; complet && i < kit.size(); ++i)
            complet = kit[i][1] == QStringLiteral("Médicament %1").arg(i + 1) &&
                      kit[i][2] == QStringLiteral("*%1*").arg(kit[i][0].toLongLong());
        return complet &&
               Kit::requete(base, QStringLiteral("SELECT count(*) FROM Forme")).value(0) == 3 &&
               Kit::requete(base, QStringLiteral("SELECT count(*) FROM Arbre")).value(0) == 3;
    }

    bool videOuMisAJour(const QString& base) const {
        return Kit::requete(base, QStringLiteral("SELECT count(*) FROM Bolvane")).value(0) == 0 ||
               kitMisAJour(base);
    }

    // Right after a kill: the kit is whole either as it was or carried over, and the new
    // database holds all of the copy or none of it.
    void apresArret() {
        for (const QString& nom : QDir(donnees_).entryList({QStringLiteral("*.mdb")}))
            integre(fichier(nom));
        const QString kit = fichier(QStringLiteral("Bolvane.mdb"));
        const QString neuve = fichier(QStringLiteral("Bolvane_base.mdb"));
        if (contenuFichier(kit) == ancien_) {
            if (QFile::exists(neuve)) {
                EXPECT_TRUE(videOuMisAJour(neuve));
            }
            return;
        }
        EXPECT_EQ(contenuFichier(fichier(QStringLiteral("Ancien_Bolvane.mdb"))), ancien_);
        EXPECT_TRUE(kitMisAJour(QFile::exists(kit) ? kit : neuve));
    }

    // After the next start, done to its end: the upgrade done once, the old kit kept aside.
    void apresRedemarrage() {
        const QString kit = fichier(QStringLiteral("Bolvane.mdb"));
        integre(kit);
        EXPECT_TRUE(kitMisAJour(kit));
        EXPECT_EQ(contenuFichier(fichier(QStringLiteral("Ancien_Bolvane.mdb"))), ancien_);
        EXPECT_FALSE(QFile::exists(fichier(QStringLiteral("Bolvane_base.mdb"))));
        EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/Bolvane_base.mdb")));
    }

    QString modele_;
    QByteArray ancien_;
    QString app_;
    QString donnees_;
};

TEST_F(MiseAJourArretBrutalTest, MiseAJourInterrompuePuisRefaiteSansPerte) {
    const unsigned graine = alea_();
    alea_.seed(graine);
    SCOPED_TRACE(testing::Message() << "seed " << graine);

    // A start done to its end gives how long one takes.
    installer(0);
    const int ms = demarrerJusquauBout();
    apresRedemarrage();

    // A bounded number of rounds, more only while too few kills landed in the middle of the copy.
    int pendantLaCopie = 0;
    int tour = 1;
    for (; tour <= 6 || (pendantLaCopie < 3 && tour <= 40); ++tour) {
        SCOPED_TRACE(testing::Message() << "round " << tour);
        installer(tour);
        QProcess enfant;
        demarrer(enfant);
        QThread::msleep(tirage(0, ms));
        enfant.kill();
        ASSERT_TRUE(enfant.waitForFinished());
        // A transaction cut short leaves its journal beside the database.
        pendantLaCopie += QFile::exists(fichier(QStringLiteral("Bolvane_base.mdb-journal")));
        apresArret();
        demarrerJusquauBout();
        apresRedemarrage();
    }
    std::printf("%d rounds, %d kills in the middle of the copy\n", tour - 1, pendantLaCopie);
    EXPECT_GE(pendantLaCopie, 3);
}
