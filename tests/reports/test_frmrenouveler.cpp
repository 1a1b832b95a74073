/*
 * Tests the renewal list window FrmRenouveler on the kit built by remplirKit. It reads rows as
 * assistive technology does and presses buttons through the accessibility interface. The checks
 * cover the rows for a given number of months, the month count kept in Renouveler.cfg and its
 * fallback, both CSV exports, the main window's menu command, an unreadable kit, and printing to
 * PDF through FixtureImpression. Dates are judged as of 15 June 2024, the day the expected texts
 * show.
 */
#include "FixtureImpression.h"
#include "Pdf.h"
#include "browser/FenetreBolvane.h"
#include "common/Bolvane.h"
#include "reports/CommandeRenouveler.h"
#include "reports/FrmRenouveler.h"
#include "support/Accessibilite.h"
#include "support/Fichiers.h"
#include "support/Kit.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>

namespace {

// The rows of the list as assistive technology reads them, cells joined by " | ".
QStringList lignesAccessibles(QWidget* liste) {
    // Reads the list through its accessible table. A widget without a table interface fails the
    // test and gives no rows.
    QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(liste);
    QAccessibleTableInterface* table = vue ? vue->tableInterface() : nullptr;
    if (!table) {
        ADD_FAILURE() << "list without a table interface";
        return {};
    }
    QStringList lignes;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cellules;
        // Each cell's accessible name is used, so empty cells still take their place between
        // separators.
        for (int c = 0; c < table->columnCount(); ++c)
            cellules << table->cellAt(r, c)->text(QAccessible::Name);
        lignes << cellules.join(QStringLiteral(" | "));
    }
    return lignes;
}

// Presses the button of that caption through the accessibility interface; its click comes a
// moment later, as a pressed button's does.
void presser(QWidget& fenetre, const QString& legende) {
    QAccessibleInterface* racine = QAccessible::queryAccessibleInterface(&fenetre);
    // Only the window's direct accessible children are searched, and the first button matching
    // both role and name is pressed.
    for (int i = 0; i < racine->childCount(); ++i) {
        QAccessibleInterface* enfant = racine->child(i);
        if (enfant->role() == QAccessible::Button && enfant->text(QAccessible::Name) == legende) {
            // The spy is set before the action because the click may arrive later. If it has not
            // arrived yet, the test waits up to two seconds for it.
            QSignalSpy clic(qobject_cast<QAbstractButton*>(enfant->object()),
                            &QAbstractButton::clicked);
            enfant->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_TRUE(!clic.isEmpty() || clic.wait(2000)) << legende.toStdString();
            return;
        }
    }
    ADD_FAILURE() << "no button " << legende.toStdString();
}

// A CSV file's text after its byte-order mark.
QString texteCsv(const QString& chemin) {
    const QByteArray octets = contenuFichier(chemin);
    // The file must start with the byte-order mark, whose three bytes are dropped before decoding
    // the rest as UTF-8.
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF")) << chemin.toStdString();
    return QString::fromUtf8(octets.mid(3));
}

// Expired, expiring within 2 months and low (equivalent products, 2,75 together), and not
// to renew, as of 15 June 2024.
void remplirKit(const QString& base) {
    // The semicolon and quotes in this name exercise CSV quoting in both exports.
    const qint64 sel = Kit::ajouter(base, {.nom = QStringLiteral("Sérum; \"salé\""),
                                           .forme = QStringLiteral("Flacon"),
                                           .quantite = 2.5,
                                           .peremption = QStringLiteral("01/07/2024"),
                                           .categorie = QStringLiteral("*Urgences*"),
                                           .alerte = 1.0,
                                           .prix = QStringLiteral("12,5")});
    const qint64 ether = Kit::ajouter(base, {.nom = QStringLiteral("Éther"),
                                             .forme = QStringLiteral("Flacon"),
                                             .quantite = 0.25,
                                             .peremption = QStringLiteral("01/05/2024"),
                                             .categorie = QStringLiteral("*Urgences*Divers*"),
                                             .alerte = 1.0});
    // Both products are put into one group named by their indices, with a total of 2.75, which is
    // 2.5 plus 0.25. For example, indices 1 and 2 give '*1*2*'.
    Kit::requete(base, QStringLiteral("UPDATE Bolvane SET Groupe = '*%1*%2*', "
                                      "QuantiteGroupe = 2.75 WHERE \"Index\" IN (%1, %2)")
                           .arg(sel)
                           .arg(ether));
    // There is no expiry, and 3 units are below the alert of 5, so this product is listed only for
    // its quantity.
    Kit::ajouter(base, {.nom = QStringLiteral("Compresses"),
                        .quantite = 3,
                        .categorie = QStringLiteral("*Matériel divers*"),
                        .alerte = 5.0});
    // The September expiry lies past the default horizon of two months, which runs through August,
    // but within three months.
    Kit::ajouter(base, {.nom = QStringLiteral("Aspirine"),
                        .forme = QStringLiteral("Comprimé"),
                        .quantite = 20,
                        .peremption = QStringLiteral("01/09/2024"),
                        .alerte = 4.0});
}

} // namespace

class FenetreRenouveler : public FenetreBolvane {
protected:
    void SetUp() override {
        FenetreBolvane::SetUp();
        remplirKit(base_);
    }
    // Each call builds a new window from the kit as it reads now, so the saved month count is read
    // again each time.
    std::unique_ptr<FrmRenouveler> ouvrirListe() {
        return std::make_unique<FrmRenouveler>(Renouvellement::lireKit(base_));
    }
};

TEST_F(FenetreRenouveler, ListeLueParLAccessibilite) {
    auto f = ouvrirListe();
    // On failure, the message lists the controls that have no accessible name.
    EXPECT_TRUE(controlesSansNom(*f).isEmpty()) << controlesSansNom(*f).join(u',').toStdString();
    EXPECT_EQ(f->TxtMois->value(), 2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Médicaments à renouveler"));
    // Aspirine is absent because its expiry falls after August.
    EXPECT_EQ(
        lignesAccessibles(f->LstR),
        (QStringList{QStringLiteral("Éther | Flacon | 0,25 | 2,75 | 1 | 01/05/2024 | périmé"),
                     QStringLiteral("Sérum; \"salé\" | Flacon | 2,5 | 2,75 | 1 | 01/07/2024 | "
                                    "périme le 07/2024"),
                     QStringLiteral("Compresses |  | 3 | 3 | 5 |  | quantité insuffisante")}));
    EXPECT_EQ(f->LblNombre->text(),
              QStringLiteral("Au 15/06/2024, péremptions jusqu'à 08/2024 incluses : 3 produits à "
                             "renouveler."));

    // With three months the horizon reaches September, so Aspirine appears as the third of four
    // rows.
    f->TxtMois->setValue(3);
    EXPECT_EQ(lignesAccessibles(f->LstR).size(), 4);
    EXPECT_TRUE(lignesAccessibles(f->LstR).at(2).startsWith(QStringLiteral("Aspirine |")));
}

TEST_F(FenetreRenouveler, MoisGardesEntreDeuxLancements) {
    auto f = ouvrirListe();
    f->TxtMois->setValue(5);
    // Each change of the value writes Renouveler.cfg in the application folder at once, and
    // Arbre.cfg is not created.
    EXPECT_EQ(lireApp(QStringLiteral("Renouveler.cfg")), QByteArray("5\r\n"));
    EXPECT_EQ(ouvrirListe()->TxtMois->value(), 5);
    EXPECT_FALSE(QFile::exists(app(QStringLiteral("Arbre.cfg"))));

    // The values 13 and 0, a word and an empty file all fall back to two months.
    for (const char* illisible : {"13", "0", "deux", ""}) {
        ecrireApp(QStringLiteral("Renouveler.cfg"), illisible);
        EXPECT_EQ(ouvrirListe()->TxtMois->value(), 2) << illisible;
    }
}

TEST_F(FenetreRenouveler, ReglageNonEnregistreSignaleUneFois) {
    // A folder in the settings file's place makes it unwritable.
    QDir().mkpath(app(QStringLiteral("Renouveler.cfg")));
    auto f = ouvrirListe();
    // Two failed writes produce a single message, and the list still follows the change to five
    // months, showing four rows.
    f->TxtMois->setValue(4);
    f->TxtMois->setValue(5);
    EXPECT_EQ(dialogs_.textes(),
              QStringList{QStringLiteral("Le nombre de mois n'a pas pu être enregistré pour les "
                                         "prochaines ouvertures de la liste.")});
    EXPECT_EQ(f->lignes().size(), 4);
}

TEST_F(FenetreRenouveler, ExportsCsv) {
    auto f = ouvrirListe();
    const QString liste = racine_.filePath(QStringLiteral("liste.csv"));
    const QString kit = racine_.filePath(QStringLiteral("kit.csv"));
    // Each press uses one queued file answer, in order: the list first, then the whole kit.
    dialogs_.repondreFichier(liste);
    presser(*f, QStringLiteral("Exporter"));
    dialogs_.repondreFichier(kit);
    presser(*f, QStringLiteral("Exporter toute la bolvane"));

    // Only the listed rows are exported. Empty form and expiry fields stay blank, and the Sérum
    // name is quoted with its quotes doubled.
    EXPECT_EQ(texteCsv(liste),
              QStringLiteral("Produit;Forme utilisable;Nombre d'unités;Quantité du groupe;"
                             "Quantité d'alerte;Date de péremption;Motif\r\n"
                             "Éther;Flacon;0,25;2,75;1;01/05/2024;périmé\r\n"
                             "\"Sérum; \"\"salé\"\"\";Flacon;2,5;2,75;1;01/07/2024;"
                             "périme le 07/2024\r\n"
                             "Compresses;;3;3;5;;quantité insuffisante\r\n"));
    // Every product is exported. Categories appear without stars and joined by a comma, the
    // equivalent products come from the group, and a product outside any group shows its own units
    // as the group quantity.
    EXPECT_EQ(texteCsv(kit),
              QStringLiteral("Produit;Forme utilisable;Nombre d'unités;Date de péremption;"
                             "Catégories;Quantité d'alerte;Quantité du groupe;"
                             "Produits équivalents;Prix\r\n"
                             "\"Sérum; \"\"salé\"\"\";Flacon;2,5;01/07/2024;Urgences;1;2,75;"
                             "Éther;12,5\r\n"
                             "Éther;Flacon;0,25;01/05/2024;Urgences, Divers;1;2,75;"
                             "\"Sérum; \"\"salé\"\"\";\r\n"
                             "Compresses;;3;;Matériel divers;5;3;;\r\n"
                             "Aspirine;Comprimé;20;01/09/2024;;4;20;;\r\n"));
    // Both queued file answers were used.
    EXPECT_EQ(dialogs_.reponsesRestantes(), 0u);
}

// The menu command reads the kit as it is, shows the list, and leaves the kit file untouched.
TEST_F(FenetreRenouveler, CommandeDuMenuEnLectureSeule) {
    FrmBolvane& frm = ouvrir();
    const QByteArray avant = contenuFichier(base_);
    QStringList vues;
    dialogs_.repondreFichier(racine_.filePath(QStringLiteral("kit.csv")));
    // The list window is modal, so it is handled from a zero-delay timer inside its loop: its rows
    // are read, the months are set to 12, the whole kit is exported, and the window is closed.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<FrmRenouveler*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        vues = lignesAccessibles(f->LstR);
        f->TxtMois->setValue(12);
        presser(*f, QStringLiteral("Exporter toute la bolvane"));
        presser(*f, QStringLiteral("Fermer"));
    });
    CommandeRenouveler::mnuRenouveler_Click(frm);
    // Three rows, as shown before the change to twelve months.
    EXPECT_EQ(vues.size(), 3);
    EXPECT_EQ(dialogs_.reponsesRestantes(), 0u);
    EXPECT_TRUE(QFile::exists(racine_.filePath(QStringLiteral("kit.csv"))));
    // The kit file is unchanged byte for byte after the month change and the export.
    EXPECT_EQ(contenuFichier(base_), avant);
}

TEST_F(FenetreRenouveler, KitIllisibleSignaleSansFenetre) {
    FrmBolvane& frm = ouvrir();
    // Displays made while opening the main window are cleared, so only the command's messages are
    // counted.
    dialogs_.affiches.clear();
    // Replacing the database with text makes reading the kit fail.
    ecrireFichier(base_, "pas une base");
    bool ouverte = false;
    QTimer::singleShot(0, [&] {
        if (auto* f = QApplication::activeModalWidget()) {
            ouverte = true;
            f->close();
        }
    });
    CommandeRenouveler::mnuRenouveler_Click(frm);
    // Lets the queued timer run even though no modal loop was started. It must find no modal
    // window.
    QApplication::processEvents();
    EXPECT_FALSE(ouverte);
    ASSERT_EQ(dialogs_.affiches.size(), 1);
    EXPECT_EQ(dialogs_.affiches[0].genre, platform::ScriptedDialogs::Genre::Critique);
}

class ImpressionRenouveler : public FixtureImpression {};

TEST_F(ImpressionRenouveler, ListeImprimeeAvecSonTitreEtLaDate) {
    const QString base = creerBase();
    remplirKit(base);
    FrmRenouveler f(Renouvellement::lireKit(base));
    // The single no declines the offer to open the PDF after printing.
    dialogs_.repondreNon(); // the PDF is not opened
    presser(f, QStringLiteral("Imprimer"));

    ASSERT_EQ(pdfs().size(), 1);
    const QString nom = pdfs().first();
    EXPECT_TRUE(nom.startsWith(QStringLiteral("Médicaments à renouveler 2024-06-15 ")))
        << nom.toStdString();
    const QStringList pages = Pdf::pages(donnees(nom));
    ASSERT_EQ(pages.size(), 1);
    const QString texte = pages[0].simplified();
    // The expected text stops at the print date. The time is matched by the next check as hours
    // and minutes at the end.
    const QString attendu = QStringLiteral(
        "MÉDICAMENTS À RENOUVELER "
        "Au 15/06/2024, péremptions jusqu'à 08/2024 incluses : 3 produits à renouveler. "
        "Éther Flacon "
        "périmé Unités : 0,25 Total du groupe : 2,75 Seuil d'alerte : 1 Péremption : 01/05/2024 "
        "Sérum; \"salé\" Flacon "
        "périme le 07/2024 Unités : 2,5 Total du groupe : 2,75 Seuil d'alerte : 1 "
        "Péremption : 01/07/2024 "
        "Compresses "
        "quantité insuffisante Unités : 3 Total du groupe : 3 Seuil d'alerte : 5 "
        "Imprimé le 15/06/2024 à ");
    EXPECT_TRUE(texte.startsWith(attendu)) << texte.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("à \\d\\d:\\d\\d$")).match(texte).hasMatch());
}
