/*
 * Tests the registry-style calls of alert/Registre against XDG autostart entries, with
 * XDG_CONFIG_HOME and XDG_CONFIG_DIRS pointed into the scratch root. In the cases shown, ruche 0
 * writes BolvaneUrg.desktop under the first system folder and ruche 1 under the user folder, reads
 * of ruche 0 prefer the user entry, and a stored value reads back exactly as written.
 * argumentsExec rebuilds the command line an autostart runner would build from the Exec key, so
 * the tests can check that the program path and auto arrive intact, and desktop-file-validate
 * checks each entry when it is installed. SetUp saves the two variables; TearDown restores them
 * and unlocks any folder made read-only.
 */
#include "alert/Registre.h"
#include "platform/AppInfo.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <optional>
#include <vector>

namespace {

const QString CleRunTexte = QString::fromLatin1(CleRun);
const QString Nom = QStringLiteral("BolvaneUrg");

// The command line an autostart runner builds from an entry's Exec value, following the
// Desktop Entry format: string escapes first, then quoting, then field codes.
QStringList argumentsExec(const QString& valeur) {
    // First pass: a backslash before s, n, t, r or another backslash becomes that character;
    // before anything else, or at the very end, the backslash is kept as written.
    const QHash<QChar, QChar> echappements = {
        {'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
    QString exec;
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        if (valeur.at(i) == QLatin1Char('\\') && i + 1 < valeur.size() &&
            echappements.contains(valeur.at(i + 1)))
            exec += echappements.value(valeur.at(++i));
        else
            exec += valeur.at(i);
    }
    // Second pass: unquoted blanks end an argument and a run of them adds no empty one, a quoted
    // "" still yields an empty argument, and inside quotes a backslash keeps only a following ",
    // `, $ or backslash; for example "/opt/a b/Alerte" auto gives /opt/a b/Alerte and auto.
    QStringList arguments;
    QString courant;
    bool dansArgument = false;
    bool cite = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (cite) {
            if (c == QLatin1Char('"'))
                cite = false;
            else if (c == QLatin1Char('\\') && i + 1 < exec.size() &&
                     QStringLiteral("\"`$\\").contains(exec.at(i + 1)))
                courant += exec.at(++i);
            else
                courant += c;
        } else if (c == QLatin1Char(' ')) {
            if (dansArgument)
                arguments << courant;
            courant.clear();
            dansArgument = false;
        } else {
            dansArgument = true;
            if (c == QLatin1Char('"'))
                cite = true;
            else
                courant += c;
        }
    }
    // An open quote at the end fails the test, yet what was gathered since the quote is still
    // returned as the last argument.
    EXPECT_FALSE(cite) << "unterminated quote in " << exec.toStdString();
    if (dansArgument)
        arguments << courant;
    // Only %% is turned into %; any other field code passes through unchanged.
    for (QString& a : arguments)
        a.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

QString lire(const QString& fichier) {
    return QString::fromUtf8(contenuFichier(fichier));
}

// The value of a key of the entry, as stored.
QString cle(const QString& fichier, const QString& nom) {
    for (const QString& ligne : lire(fichier).split(QLatin1Char('\n')))
        if (ligne.startsWith(nom + QLatin1Char('=')))
            return ligne.mid(nom.size() + 1);
    return {};
}

// Exit code 0 and no output at all are required, so warnings fail as well as errors; without the
// tool the test is marked skipped.
void attendreEntreeValide(const QString& fichier) {
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (outil.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess p;
    p.start(outil, {fichier});
    ASSERT_TRUE(p.waitForFinished());
    const QString sortie = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 0) << sortie.toStdString();
    EXPECT_EQ(sortie, QString()) << lire(fichier).toStdString();
}

} // namespace

class RegistreTest : public Environnement {
protected:
    // Both variables are saved before being changed; the scratch system folder comes first in
    // XDG_CONFIG_DIRS, ahead of /etc/xdg, so entries of ruche 0 land inside the scratch root.
    void SetUp() override {
        Environnement::SetUp();
        sauver("XDG_CONFIG_HOME");
        sauver("XDG_CONFIG_DIRS");
        utilisateur_ = racine_.filePath(QStringLiteral("home/medecin/.config"));
        systeme_ = racine_.filePath(QStringLiteral("etc/xdg"));
        qputenv("XDG_CONFIG_HOME", utilisateur_.toUtf8());
        qputenv("XDG_CONFIG_DIRS", (systeme_ + QStringLiteral(":/etc/xdg")).toUtf8());
    }
    void TearDown() override {
        // A folder locked by verrouiller gets its immutable flag cleared and owner write back
        // before Environnement::TearDown, so the scratch tree can be changed again.
        if (!verrouille_.isEmpty()) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), verrouille_});
            QFile::setPermissions(verrouille_,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Variables that were unset before the test are unset again rather than left holding an
        // empty value.
        for (const auto& [nom, valeur] : anciens_)
            valeur ? qputenv(nom, *valeur) : qunsetenv(nom);
        Environnement::TearDown();
    }

    QString entreeSysteme() const {
        return systeme_ + QStringLiteral("/autostart/BolvaneUrg.desktop");
    }
    QString entreeUtilisateur() const {
        return utilisateur_ + QStringLiteral("/autostart/BolvaneUrg.desktop");
    }

    // Makes the folder refuse every change, to root too where chattr is allowed.
    bool verrouiller(const QString& dossier) {
        // Recorded before trying, so TearDown undoes a lock even when it only partly took hold.
        verrouille_ = dossier;
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner);
        // A folder still writable after chmod means permissions are ignored, as for root, so the
        // immutable flag is tried; the result tells whether the folder is now really read-only.
        if (QFileInfo(dossier).isWritable())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dossier});
        return !QFileInfo(dossier).isWritable();
    }

    void sauver(const char* nom) {
        anciens_.push_back({nom, qEnvironmentVariableIsSet(nom)
                                     ? std::optional<QByteArray>(qgetenv(nom))
                                     : std::nullopt});
    }

    // Name and earlier value of each saved variable; nullopt marks one that was not set.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> anciens_;
    QString utilisateur_;
    QString systeme_;
    QString verrouille_;
};

// The folder's blank, quote, $HOME and 100% must reach the launched program unchanged through the
// Exec parse, while the stored value is the plain path followed by a blank and auto.
TEST_F(RegistreTest, ActiverInscritLAlerteQueLeDemarrageLanceraAvecAuto) {
    // A folder with blanks and characters a shell or the Exec line would take for its own.
    platform::app().dossier =
        racine_.filePath(QStringLiteral("opt/Mes logiciels/L'urgence $HOME 100%"));
    const QString alerte = platform::app().dossier + QStringLiteral("/Alerte");
    EXPECT_FALSE(AlerteDemarrageActive());

    ActiverAlerteDemarrage();
    EXPECT_TRUE(AlerteDemarrageActive());
    EXPECT_EQ(LireValeurRegistre(0, CleRunTexte, Nom), alerte + QStringLiteral(" auto"));
    ASSERT_TRUE(QFile::exists(entreeSysteme()));
    EXPECT_FALSE(QFile::exists(entreeUtilisateur()));
    EXPECT_EQ(argumentsExec(cle(entreeSysteme(), QStringLiteral("Exec"))),
              QStringList({alerte, QStringLiteral("auto")}));
    attendreEntreeValide(entreeSysteme());

    // Writing again replaces the data.
    platform::app().dossier = QStringLiteral("/opt/bolvane");
    ActiverAlerteDemarrage();
    EXPECT_EQ(LireValeurRegistre(0, CleRunTexte, Nom), QStringLiteral("/opt/bolvane/Alerte auto"));

    DesactiverAlerteDemarrage();
    EXPECT_FALSE(AlerteDemarrageActive());
    EXPECT_FALSE(QFile::exists(entreeSysteme()));
    // Disabling when nothing is registered does nothing.
    DesactiverAlerteDemarrage();
    EXPECT_FALSE(AlerteDemarrageActive());
    EXPECT_FALSE(QFile::exists(entreeUtilisateur()));
}

// All cases use ruche 1: a path full of blanks and shell characters still comes back as one
// argument ahead of auto, two blanks make no empty argument, and in the last case the leading
// blank stays in the program while the trailing one is dropped.
TEST_F(RegistreTest, LaValeurEstRelueTelleQuEcriteEtLaLigneExecLaLance) {
    struct Cas {
        QString donnees;
        QStringList arguments;
    };
    const QList<Cas> cas = {
        {QStringLiteral("/opt/x/Alerte"), {QStringLiteral("/opt/x/Alerte")}},
        {QStringLiteral("/opt/a\\b \"c\" `d` ~e;f&g|h*i?j#k(l)<m>/Alerte auto"),
         {QStringLiteral("/opt/a\\b \"c\" `d` ~e;f&g|h*i?j#k(l)<m>/Alerte"),
          QStringLiteral("auto")}},
        {QStringLiteral("/opt/x/Alerte auto  a$b 5%"),
         {QStringLiteral("/opt/x/Alerte"), QStringLiteral("auto"), QStringLiteral("a$b"),
          QStringLiteral("5%")}},
        {QStringLiteral(" /opt/x/Alerte auto "),
         {QStringLiteral(" /opt/x/Alerte"), QStringLiteral("auto")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.donnees.toStdString());
        EcrireValeurRegistre(1, CleRunTexte, Nom, c.donnees);
        EXPECT_EQ(LireValeurRegistre(1, CleRunTexte, Nom), c.donnees);
        EXPECT_EQ(argumentsExec(cle(entreeUtilisateur(), QStringLiteral("Exec"))), c.arguments);
        attendreEntreeValide(entreeUtilisateur());
    }
}

// An empty value, whether written through EcrireValeurRegistre or held by an X-Bolvane-Valeur
// written by hand, does not count as active, and writing it creates no system entry.
TEST_F(RegistreTest, UneValeurVideNeCompteCommeInscrite) {
    EcrireValeurRegistre(0, CleRunTexte, Nom, QString());
    EXPECT_FALSE(AlerteDemarrageActive());
    EXPECT_FALSE(QFile::exists(entreeSysteme()));

    // An entry holding an empty value, written by hand.
    ecrireFichier(entreeSysteme(), "[Desktop Entry]\nType=Application\nName=BolvaneUrg\nExec=true\n"
                                   "X-Bolvane-Valeur=\n");
    EXPECT_FALSE(AlerteDemarrageActive());
}

// When the system folder cannot be created, activating writes the user entry, which ruche 0 and
// ruche 1 both read back; deactivating then removes it.
TEST_F(RegistreTest, SansDossierSystemeInscriptibleLEntreeVaChezLUtilisateur) {
    // A path under a plain file can never become a folder, whoever runs the test.
    ecrireFichier(racine_.filePath(QStringLiteral("fichier")), "x");
    qputenv("XDG_CONFIG_DIRS", racine_.filePath(QStringLiteral("fichier/xdg")).toUtf8());

    ActiverAlerteDemarrage();
    EXPECT_TRUE(QFile::exists(entreeUtilisateur()));
    EXPECT_EQ(LireValeurRegistre(0, CleRunTexte, Nom), app(QStringLiteral("Alerte auto")));
    EXPECT_EQ(LireValeurRegistre(1, CleRunTexte, Nom), app(QStringLiteral("Alerte auto")));

    DesactiverAlerteDemarrage();
    EXPECT_FALSE(QFile::exists(entreeUtilisateur()));
    EXPECT_FALSE(AlerteDemarrageActive());
}

// With both entries present ruche 0 reads the user's; an activation that can write the system
// folder then removes the user copy, so ruche 0 shows the new value.
TEST_F(RegistreTest, LEntreeDeLUtilisateurPasseAvantCelleDuSysteme) {
    EcrireValeurRegistre(0, CleRunTexte, Nom, QStringLiteral("/opt/systeme/Alerte auto"));
    EcrireValeurRegistre(1, CleRunTexte, Nom, QStringLiteral("/opt/utilisateur/Alerte auto"));
    EXPECT_EQ(LireValeurRegistre(0, CleRunTexte, Nom),
              QStringLiteral("/opt/utilisateur/Alerte auto"));

    // A machine-wide write that can reach the system folder replaces the user's copy, so it
    // reads back as written.
    ActiverAlerteDemarrage();
    EXPECT_EQ(LireValeurRegistre(0, CleRunTexte, Nom), app(QStringLiteral("Alerte auto")));
    EXPECT_FALSE(QFile::exists(entreeUtilisateur()));
}

// When the system entry cannot be removed, deactivating writes a user entry with Hidden=true over
// it, which must pass the validator; reactivating leaves the user entry with no Hidden key.
TEST_F(RegistreTest, UneEntreeSystemeIrremovibleEstMasqueeParLUtilisateur) {
    ActiverAlerteDemarrage();
    ASSERT_TRUE(QFile::exists(entreeSysteme()));
    // Skipped where neither chmod nor chattr can stop writes.
    if (!verrouiller(QFileInfo(entreeSysteme()).path()))
        GTEST_SKIP() << "no way to make a folder read-only here";

    DesactiverAlerteDemarrage();
    EXPECT_TRUE(QFile::exists(entreeSysteme()));
    EXPECT_EQ(cle(entreeUtilisateur(), QStringLiteral("Hidden")), QStringLiteral("true"));
    EXPECT_FALSE(AlerteDemarrageActive());
    attendreEntreeValide(entreeUtilisateur());

    // Enabling again goes to the user's folder, over the disabling entry.
    ActiverAlerteDemarrage();
    EXPECT_TRUE(AlerteDemarrageActive());
    EXPECT_EQ(LireValeurRegistre(0, CleRunTexte, Nom), app(QStringLiteral("Alerte auto")));
    EXPECT_EQ(cle(entreeUtilisateur(), QStringLiteral("Hidden")), QString());
}

// Hives 2, 4 and -1, the RunOnce key, and names climbing with .. all read back empty, and writing
// and deleting them must create neither the scratch etc folder nor the user config folder; hive 3
// has no root at all.
TEST_F(RegistreTest, LesAutresRuchesClesEtNomsNeTouchentAucunFichier) {
    struct Cas {
        int ruche;
        QString cle;
        QString nom;
    };
    const QList<Cas> cas = {
        {2, CleRunTexte, Nom},
        {4, CleRunTexte, Nom},
        {-1, CleRunTexte, Nom},
        {0, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce"), Nom},
        {0, CleRunTexte, QStringLiteral("../../evade")},
        {1, CleRunTexte, QStringLiteral("..")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ruche);
        SCOPED_TRACE(c.nom.toStdString());
        EcrireValeurRegistre(c.ruche, c.cle, c.nom, QStringLiteral("/opt/x/Alerte auto"));
        EXPECT_EQ(LireValeurRegistre(c.ruche, c.cle, c.nom), QString());
        SupprimerValeurRegistre(c.ruche, c.cle, c.nom);
    }
    EXPECT_FALSE(QFileInfo::exists(racine_.filePath(QStringLiteral("etc"))));
    EXPECT_FALSE(QFileInfo::exists(utilisateur_));
    EXPECT_EQ(RacineRegistre(3), QString());
    // Registry key paths ignore case.
    EcrireValeurRegistre(1, CleRunTexte.toUpper(), Nom, QStringLiteral("/opt/x/Alerte auto"));
    EXPECT_EQ(LireValeurRegistre(1, CleRunTexte, Nom), QStringLiteral("/opt/x/Alerte auto"));
}
