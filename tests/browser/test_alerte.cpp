/*
 * Tests the alert that FrmBolvane::Alerte raises for a row that has expired or fallen to its
 * threshold, and the timer that makes the label blink. The first test stores one row per case on a
 * fixed date. It expects the label to be visible and the timer to be running exactly when the case
 * says the alert is raised. The second test checks the blink sequence, and checks that a later
 * Alerte either restarts the blinking or clears the alert. platform::fixerAujourdhui pins today's
 * date so that the expiry comparisons do not depend on the clock.
 */
#include "FenetreBolvane.h"
#include "data/Colonnes.h"
#include "platform/Horloge.h"
#include "support/Kit.h"

#include <QLabel>
#include <QTimer>

namespace {

// Reads the label's WindowText palette colour, which is the colour the blink alternates.
QColor couleurTexte(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

} // namespace

class Indicateur : public FenetreBolvane {};

TEST_F(Indicateur, LignesQuiLevent) {
    // Each case stores one row: groupe goes into the row's quantity and alerte becomes its
    // threshold (a null QVariant leaves it empty); leve says whether Alerte should raise the alert
    // on that day.
    struct Cas {
        const char* nom;
        const char* peremption;
        double groupe;
        QVariant alerte;
        QDate aujourdhui;
        bool leve;
    };
    const QDate premierJuin(2024, 6, 1);
    const QDate deuxJuin(2024, 6, 2);
    // A row dated 01/06/2024 only counts as expired from 2 June. A quantity equal to the threshold
    // raises the alert, but 2.5 against 2 does not, so here the raw value is compared. A row with
    // no date or an unreadable date never raises, even when low.
    const Cas cas[] = {
        {"périmé le lendemain seulement", "01/06/2024", 5, 1.0, premierJuin, false},
        {"périmé le lendemain", "01/06/2024", 5, 1.0, deuxJuin, true},
        {"égal au seuil", "01/01/2030", 2, 2.0, premierJuin, true},
        {"2,5 n'est pas arrondi", "01/01/2030", 2.5, 2.0, premierJuin, false},
        {"alerte vide", "01/01/2030", 0, QVariant(), premierJuin, false},
        {"bas mais sans date", "", 0, 5.0, premierJuin, false},
        {"bas mais date illisible", "bientôt", 0, 5.0, premierJuin, false},
    };
    FrmBolvane& f = ouvrir();
    // With no rows, Alerte must hide the label and leave the timer stopped.
    f.Alerte();
    EXPECT_TRUE(f.LblAlerte->isHidden()) << "empty kit";
    EXPECT_FALSE(f.Timer->isActive());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Emptying the table makes each case's row the only one Alerte evaluates.
        Kit::requete(base_, QStringLiteral("DELETE FROM Bolvane"));
        Kit::ajouter(base_, {.nom = QStringLiteral("M"),
                             .quantite = c.groupe,
                             .peremption = QString::fromUtf8(c.peremption),
                             .alerte = c.alerte});
        // Set after the row is stored and before Alerte, so the expiry check uses the case's day.
        platform::fixerAujourdhui(c.aujourdhui);
        f.Alerte();
        EXPECT_EQ(!f.LblAlerte->isHidden(), c.leve);
        EXPECT_EQ(f.Timer->isActive(), c.leve);
    }
}

TEST_F(Indicateur, ClignoteVingtFoisPuisResteRougeJusquAuProchainCalcul) {
    // Undated and low, which the cases above show cannot raise the alert, so the scan moves past
    // it.
    Kit::ajouter(base_, {.nom = QStringLiteral("Sans date, bas"), .alerte = 3.0});
    // Dated, with threshold 3: the first row that raises; its index is kept to check where the
    // scan stopped.
    const qint64 bas = Kit::ajouter(
        base_, {.nom = QStringLiteral("Bas"), .peremption = "01/01/2030", .alerte = 3.0});
    // Expired in 2001, so it would raise too, but it comes after Bas and must not be the row left
    // in Data.
    Kit::ajouter(base_, {.nom = QStringLiteral("Après"), .peremption = "01/01/2001"});
    FrmBolvane& f = ouvrir();
    ASSERT_FALSE(f.LblAlerte->isHidden());
    // Blink ticks are 100 ms apart.
    EXPECT_EQ(f.Timer->interval(), 100);
    // The scan stopped on the first row that raised the alert.
    EXPECT_EQ(f.Data.column(ColBolvane::Index).toLongLong(), bas);

    QList<QColor> couleurs;
    // 21 manual ticks: the first 20 alternate the colour and the 21st ends the blinking, so the
    // timer must still be running before each one.
    for (int tic = 0; tic < 21; ++tic) {
        ASSERT_TRUE(f.Timer->isActive()) << tic;
        f.Timer_Timer();
        couleurs << couleurTexte(f.LblAlerte);
    }
    for (int tic = 0; tic < 20; ++tic)
        EXPECT_EQ(couleurs.at(tic), tic % 2 ? QColor(Qt::white) : QColor(Qt::red)) << tic;
    EXPECT_EQ(couleurs.last(), QColor(Qt::red));
    EXPECT_FALSE(f.Timer->isActive());
    EXPECT_FALSE(f.LblAlerte->isHidden());

    // A new evaluation restarts the blinking from the beginning, or hides the label.
    f.Timer_Timer();
    // Alerte after the blinking has ended restarts the timer; two ticks then give red and then
    // white, the same start as the first round.
    f.Alerte();
    EXPECT_TRUE(f.Timer->isActive());
    f.Timer_Timer();
    f.Timer_Timer();
    EXPECT_EQ(couleurTexte(f.LblAlerte), QColor(Qt::white));
    // Keeping only the row with Index 1 leaves no row that raises, so Alerte must hide the label
    // and stop the timer.
    Kit::requete(base_, QStringLiteral("DELETE FROM Bolvane WHERE \"Index\" <> 1"));
    f.Alerte();
    EXPECT_TRUE(f.LblAlerte->isHidden());
    EXPECT_FALSE(f.Timer->isActive());
}
