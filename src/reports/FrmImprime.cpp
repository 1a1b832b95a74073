/*
 * Builds a frameless black dialog holding a centred, wrapped, bold, white 12-point label that
 * names the destination. afficher shows it application-modal, waits Duree milliseconds through the
 * platform's waiting service, then closes it.
 */
#include "reports/FrmImprime.h"

#include "platform/Attente.h"

#include <QLabel>
#include <QVBoxLayout>

FrmImprime::FrmImprime(QWidget* proprietaire, const QString& destination)
    : QDialog(proprietaire, Qt::Dialog | Qt::FramelessWindowHint) {
    // A frameless window shows no title, so the accessible name is what gives the notice a name
    // for assistive tools.
    setWindowTitle(QString());
    setAccessibleName(QStringLiteral("Impression"));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::black);
    setPalette(fond);

    LblImprime = new QLabel(QStringLiteral("Impression sur\n\n") + destination);
    LblImprime->setAlignment(Qt::AlignCenter);
    LblImprime->setWordWrap(true);
    QFont police = LblImprime->font();
    police.setPointSize(12);
    police.setBold(true);
    LblImprime->setFont(police);
    QPalette texte = LblImprime->palette();
    texte.setColor(QPalette::WindowText, Qt::white);
    LblImprime->setPalette(texte);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(24, 24, 24, 24);
    colonne->addWidget(LblImprime);
    setMinimumSize(320, 140);
}

void FrmImprime::afficher() {
    setWindowModality(Qt::ApplicationModal);
    show();
    // close() runs only once patienter has returned, so afficher returns after the whole duration.
    platform::attente().patienter(Duree);
    close();
}
