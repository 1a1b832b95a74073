/*
 * Leads the user through a chain of input boxes from platform::dialogs(), each prefilled from the
 * editor box it fills, and writes each answer back into FrmNewMed's public fields. Only the name
 * can stop the chain. The save button stays off from the start until a name is accepted.
 */
#include "editor/SaisieGuidee.h"

#include "common/Francais.h"
#include "editor/ChampsMedicament.h"
#include "editor/FrmNewMed.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QPushButton>

using namespace ChampsMedicament;

// An empty or acceptable mm/aaaa answer; a refused one is asked again with the same default.
static QString demanderMoisAn(const QString& defaut) {
    // Loops until the answer is empty (which also covers a cancelled box) or passes moisAnValide.
    for (;;) {
        const QString reponse = platform::dialogs().saisie(
            QStringLiteral("Date de péremption ?\nFormat mm/aaaa"), defaut);
        if (reponse.isEmpty() || moisAnValide(reponse))
            return reponse;
        platform::dialogs().message(platform::Icone::Critique, mauvaiseDate);
    }
}

void saisieGuidee(FrmNewMed& f) {
    auto& d = platform::dialogs();
    // Saving stays unavailable if the user gives up on the name below.
    f.CmdEnr->setEnabled(false);

    const QString nom = d.saisie(QStringLiteral("Nom du médicament ?"), f.LblN->text());
    // A cancelled box and an empty name both end the whole entry here, so the later boxes are
    // never asked.
    if (nom.isEmpty()) {
        f.LblN->clear();
        return;
    }
    f.LblN->setText(Francais::majuscules(nom));
    f.CmdEnr->setEnabled(true);

    const QString quantite = quantiteSaisie(
        d.saisie(QStringLiteral("Nombre d'unités dans la bolvane ?"), f.LblQ->text()));
    // An empty quantity is shown as "0" instead of being left blank.
    f.LblQ->setText(quantite.isEmpty() ? QStringLiteral("0") : quantite);

    // The prefix is removed before the old date is offered, and added back only to a non-empty
    // answer. An empty answer leaves LblDP unchanged.
    const QString moisAn = demanderMoisAn(sansPrefixe(f.LblDP->text()));
    if (!moisAn.isEmpty())
        f.LblDP->setText(avecPrefixe(moisAn));

    QString alerte = d.saisie(QStringLiteral("Quantité restante devant générer une alerte ?"),
                              QStringLiteral("1"));
    // The default offered is "1". An emptied or cancelled box becomes "0" before quantiteSaisie
    // sees it.
    if (alerte.isEmpty())
        alerte = QStringLiteral("0");
    f.LblA->setText(quantiteSaisie(alerte));

    // No default is offered, and any point becomes a comma: "12.50" gives "12,50". A cancelled box
    // leaves the price empty.
    f.LblPr->setText(
        d.saisie(QStringLiteral("Prix ?"), QString()).replace(QLatin1Char('.'), QLatin1Char(',')));
}
