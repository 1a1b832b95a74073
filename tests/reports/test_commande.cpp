// The print command of the main window: the question, the first node's rows on the page, the
// window back on the user's branch.

#include "FenetreImpression.h"
#include "Pdf.h"
#include "common/Bolvane.h"
#include "reports/CommandeImprimer.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

// The expected text of the confirmation question, which is the first text the dialogs record.
const QString question = QStringLiteral("Vous êtes prêt à imprimer le contenu de la bolvane ?");

// Lines of a page with their runs of blanks made single, empty lines dropped.
QStringList lignesDe(const QString& page) {
    // simplified turns pdftotext's column spacing into single spaces, so each row compares as
    // plain words.
    QStringList lignes;
    for (const QString& l : page.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lignes << l.simplified();
    return lignes;
}

} // namespace

class CommandeImpression : public FenetreImpression {
protected:
    void SetUp() override {
        FenetreImpression::SetUp();
        // Expired on 15 June 2024 with units left, low, and plain.
        Kit::ajouter(base_, {QStringLiteral("Adrénaline"), QStringLiteral("Ampoule 1 mg/ml"), 3,
                             QStringLiteral("01/01/2024"), QStringLiteral("*Réanimation*")});
        // With designated fields in the same order, 4.0 is the alert threshold, and 2.5 units fall
        // below it.
        Kit::ajouter(base_, {QStringLiteral("Paracétamol"), QStringLiteral("Comprimé 500 mg"), 2.5,
                             QStringLiteral("01/12/2026"), QStringLiteral("*Algologie*"), 4.0});
        Kit::ajouter(base_, {QStringLiteral("Seringue 5 ml"), QString(), 10,
                             QStringLiteral("01/03/2027"), QStringLiteral("*Matériel divers*")});
    }
};

TEST_F(CommandeImpression, ImprimeLaPremiereBrancheEtRevientSurCelleDeLUtilisateur) {
    FrmBolvane& frm = ouvrir(QStringLiteral("Réanimation"));
    const qint16 noeudSel = Bolvane::NoeudSel;
    // Two answers are queued in order: yes to the print question, then no to the offer that
    // follows.
    dialogs_.repondreOui();
    dialogs_.repondreNon(); // not opened

    CommandeImprimer::mnuImprime_Click(frm);

    // There are two texts: the question, then a message that names the PDF's path.
    ASSERT_EQ(dialogs_.textes().size(), 2);
    EXPECT_EQ(dialogs_.textes()[0], question);
    ASSERT_EQ(pdfs().size(), 1);
    const QString nom = pdfs().first();
    // The file name starts with the title and the fixed date, 2024-06-15. The rest of the name is
    // not checked.
    EXPECT_TRUE(nom.startsWith(QStringLiteral("Contenu bolvane 2024-06-15 "))) << nom.toStdString();
    EXPECT_TRUE(dialogs_.textes()[1].contains(donnees(nom)));
    // One recorded wait stands for the pause of the printing notice.
    EXPECT_EQ(attente_.patiences.size(), 1);

    const QStringList pages = Pdf::pages(donnees(nom));
    ASSERT_EQ(pages.size(), 1);
    const QStringList lignes = lignesDe(pages[0]);
    // There are six non-empty lines: the heading, three rows, the print time and the footer.
    ASSERT_EQ(lignes.size(), 6);
    EXPECT_EQ(lignes[0], QStringLiteral("CONTENU DE LA BOLVANE D'URGENCE"));
    // The rows of "Toute la bolvane" in the list's order; the expiry without its mark.
    EXPECT_EQ(lignes[1], QStringLiteral("Adrénaline Ampoule 1 mg/ml Quantité : 3 [ne plus "
                                        "utiliser] Périmé le 01/01/2024"));
    EXPECT_EQ(lignes[2],
              QStringLiteral("Paracétamol Comprimé 500 mg Quantité : 2,5 Périmé le 01/12/2026"));
    EXPECT_EQ(lignes[3], QStringLiteral("Seringue 5 ml Quantité : 10 Périmé le 01/03/2027"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Imprimé le 15/06/2024 à \\d\\d:\\d\\d:\\d\\d$"))
                    .match(lignes[4])
                    .hasMatch())
        << lignes[4].toStdString();
    EXPECT_EQ(lignes[5], QStringLiteral("Bolvane d'urgence, © Quevral, 2004-2024"));

    // Back on the user's branch, which stays the one selected.
    EXPECT_EQ(Bolvane::NoeudSel, noeudSel);
    EXPECT_EQ(frm.TV->currentItem()->text(0), QStringLiteral("Réanimation"));
    EXPECT_EQ(produits(), QStringList{QStringLiteral("Adrénaline")});
    // Both the window's cursor and the application override cursor must be back to normal after
    // printing.
    EXPECT_EQ(frm.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CommandeImpression, UnNonNImprimeRienEtNeChangeRien) {
    FrmBolvane& frm = ouvrir(QStringLiteral("Algologie"));
    // The single no stops the command before any file is written or any wait is recorded.
    dialogs_.repondreNon();

    CommandeImprimer::mnuImprime_Click(frm);

    EXPECT_EQ(dialogs_.textes(), QStringList{question});
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(attente_.patiences.isEmpty());
    EXPECT_EQ(produits(), QStringList{QStringLiteral("Paracétamol")});
}

TEST_F(CommandeImpression, UnEchecDImpressionLaisseLaFenetreSurLaBrancheDeLUtilisateur) {
    FrmBolvane& frm = ouvrir(QStringLiteral("Algologie"));
    // This data folder does not exist, so writing the PDF fails. The critical message is then the
    // second display.
    Bolvane::CheminData = donnees(QStringLiteral("absent/encore"));
    dialogs_.repondreOui();

    CommandeImprimer::mnuImprime_Click(frm);

    ASSERT_EQ(dialogs_.affiches.size(), 2);
    EXPECT_EQ(dialogs_.affiches[1].genre, platform::ScriptedDialogs::Genre::Critique);
    // The failure text ends by saying nothing was printed, and no wait is recorded, yet the list
    // still shows the user's branch.
    EXPECT_TRUE(dialogs_.affiches[1].texte.endsWith(QStringLiteral("Rien n'a été imprimé.")));
    EXPECT_TRUE(attente_.patiences.isEmpty());
    EXPECT_EQ(produits(), QStringList{QStringLiteral("Paracétamol")});
}
