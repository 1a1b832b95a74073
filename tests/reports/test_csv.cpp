/*
 * Checks the bytes that Csv::document produces, and the file dialog, writing and messages of
 * Csv::exporter, using the scripted dialogs of Environnement. The rows given to exporter are
 * written to the path that the scripted file dialog returns. Success, a write failure and a
 * cancelled dialog are each checked by the messages recorded in order.
 */
#include "reports/Csv.h"
#include "support/Environnement.h"
#include "support/Fichiers.h"

#include <QFile>

using Genre = platform::ScriptedDialogs::Genre;

TEST(Csv, ChampsCitesSelonLaRegle) {
    // A field containing a semicolon, a quote, a line feed or a carriage return is quoted, and
    // inner quotes are doubled. An empty field stays empty, and each row ends with CRLF after the
    // leading mark.
    const QByteArray attendu =
        "\xEF\xBB\xBF"
        "Produit;\"a;b\";\"dit \"\"oui\"\"\";\"deux\nlignes\";\"retour\r\"\r\n"
        ";3,5;\xC3\xA9t\xC3\xA9;01/05/2024\r\n";
    EXPECT_EQ(Csv::document(
                  {{QStringLiteral("Produit"), QStringLiteral("a;b"), QStringLiteral("dit \"oui\""),
                    QStringLiteral("deux\nlignes"), QStringLiteral("retour\r")},
                   {QString(), QStringLiteral("3,5"), QStringLiteral("été"),
                    QStringLiteral("01/05/2024")}}),
              attendu);
}

class ExportCsv : public Environnement {};

TEST_F(ExportCsv, EcritLeFichierEtLeDit) {
    const QString chemin = racine_.filePath(QStringLiteral("liste.csv"));
    // The scripted file dialog returns chemin as the chosen name.
    dialogs_.repondreFichier(chemin);
    EXPECT_TRUE(Csv::exporter(QStringLiteral("Exporter la liste"), QStringLiteral("Liste.csv"),
                              {{QStringLiteral("a")}}));
    EXPECT_EQ(contenuFichier(chemin), QByteArray("\xEF\xBB\xBF"
                                                 "a\r\n"));
    ASSERT_EQ(dialogs_.affiches.size(), 2);
    EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Fichier);
    // The proposed path is the suggested name inside the user's home folder, which lies within the
    // test's folder.
    EXPECT_EQ(dialogs_.affiches[0].defaut,
              racine_.filePath(QStringLiteral("home/medecin/Liste.csv")));
    EXPECT_EQ(dialogs_.affiches[1].genre, Genre::Information);
    EXPECT_EQ(dialogs_.affiches[1].texte,
              QStringLiteral("Fichier enregistré : « %1 ».").arg(chemin));
}

TEST_F(ExportCsv, EchecDEcritureSignaleSansSucces) {
    // The folder "absent" does not exist, so the file cannot be created. exporter returns false
    // and shows a critical message.
    const QString chemin = racine_.filePath(QStringLiteral("absent/liste.csv"));
    dialogs_.repondreFichier(chemin);
    EXPECT_FALSE(Csv::exporter(QStringLiteral("Exporter la liste"), QStringLiteral("Liste.csv"),
                               {{QStringLiteral("a")}}));
    EXPECT_FALSE(QFile::exists(chemin));
    ASSERT_EQ(dialogs_.affiches.size(), 2);
    EXPECT_EQ(dialogs_.affiches[1].genre, Genre::Critique);
    EXPECT_TRUE(dialogs_.affiches[1].texte.startsWith(
        QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré.\n").arg(chemin)));
}

TEST_F(ExportCsv, AnnulationNEcritRien) {
    // An empty name stands for a cancelled file dialog: exporter returns false and shows nothing
    // after the dialog.
    dialogs_.repondreFichier(QString());
    EXPECT_FALSE(Csv::exporter(QStringLiteral("Exporter la liste"), QStringLiteral("Liste.csv"),
                               {{QStringLiteral("a")}}));
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches[0].genre, Genre::Fichier);
}
