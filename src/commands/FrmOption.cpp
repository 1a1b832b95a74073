/*
 * Implements the tree-editing dialog: two hidden frames share one grid cell, one for a new mother
 * branch and one for a sub-branch, and the opening command shows one of them. Saving a mother
 * branch closes the dialog. Saving a sub-branch empties the box for the next one and rebuilds the
 * main window's tree at once. Escape and the close box do nothing, so every exit goes through
 * CmdQuitter_Click, which rebuilds the tree before accepting.
 */
#include "commands/FrmOption.h"

#include "browser/FrmBolvane.h"
#include "commands/Branches.h"
#include "data/DataError.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* titre(const QString& texte) {
    auto* l = new QLabel(texte);
    QFont f = l->font();
    f.setBold(true);
    // Bold and 1.2 times the default size; for example, 9 points become 10.8.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
    return l;
}

// A text box under its label, and the save button after its step number.
QFrame* cadre(QLabel* titre, QLabel* mere, const QString& consigne, QLineEdit* boite,
              const QString& etape, QPushButton* bouton) {
    // Builds one frame: a title, then the mother-branch label when one is given, then the
    // instruction, the text box and a row holding the step number and save button.
    auto* f = new QFrame;
    f->setFrameShape(QFrame::StyledPanel);
    boite->setAccessibleName(consigne);
    auto* colonne = new QVBoxLayout(f);
    colonne->addWidget(titre);
    if (mere)
        colonne->addWidget(mere);
    colonne->addWidget(new QLabel(consigne));
    colonne->addWidget(boite);
    auto* rang = new QHBoxLayout;
    rang->addWidget(new QLabel(etape));
    rang->addWidget(bouton);
    rang->addStretch();
    colonne->addLayout(rang);
    // Frames start hidden; the command that opens the dialog shows one of them.
    f->hide();
    return f;
}

QPushButton* bouton(const QString& texte) {
    auto* b = new QPushButton(texte);
    // Enter in a text box saves its name; it must never close the window instead.
    b->setAutoDefault(false);
    return b;
}

} // namespace

FrmOption::FrmOption(FrmBolvane& principale) : QDialog(&principale), frm_(principale) {
    setWindowTitle(QStringLiteral("       Modifier l'arborescence"));
    TxtBM = new QLineEdit;
    CmdEBM = bouton(QStringLiteral("Enregistrer"));
    Frame1 = cadre(titre(QStringLiteral("Ajouter une nouvelle branche mère")), nullptr,
                   QStringLiteral("1 - donner un nom pour cette branche"), TxtBM,
                   QStringLiteral("2 -"), CmdEBM);
    LblBM = new QLabel;
    // A branch name is shown as typed, never read as markup.
    LblBM->setTextFormat(Qt::PlainText);
    TxtSB = new QLineEdit;
    CmdESB = bouton(QStringLiteral("Enregistrer"));
    Frame2 = cadre(titre(QStringLiteral("Ajouter une sous-branche")), LblBM,
                   QStringLiteral("1 - donner un nom à la sous-branche"), TxtSB,
                   QStringLiteral("2-"), CmdESB);
    CmdQuitter = bouton(QStringLiteral("Annuler / Quitter"));
    QFont gras = CmdQuitter->font();
    gras.setBold(true);
    CmdQuitter->setFont(gras);

    // Both frames at the same spot, top left.
    auto* cadres = new QGridLayout;
    cadres->addWidget(Frame1, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    // Both frames sit in cell 0,0, so only one may be visible at a time or they overlap.
    cadres->addWidget(Frame2, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* page = new QVBoxLayout(this);
    page->addLayout(cadres);
    page->addWidget(CmdQuitter, 0, Qt::AlignRight);

    connect(CmdEBM, &QPushButton::clicked, this, &FrmOption::CmdEBM_Click);
    connect(TxtBM, &QLineEdit::returnPressed, this, &FrmOption::CmdEBM_Click);
    connect(CmdESB, &QPushButton::clicked, this, &FrmOption::CmdESB_Click);
    connect(TxtSB, &QLineEdit::returnPressed, this, &FrmOption::CmdESB_Click);
    connect(CmdQuitter, &QPushButton::clicked, this, &FrmOption::CmdQuitter_Click);
}

void FrmOption::showEvent(QShowEvent* evenement) {
    // After the base handling, the focus goes to TxtSB whenever Frame1 is not shown, whether or
    // not Frame2 is.
    QDialog::showEvent(evenement);
    (Frame1->isVisibleTo(this) ? TxtBM : TxtSB)->setFocus();
}

void FrmOption::closeEvent(QCloseEvent* evenement) {
    // Ignoring the event keeps the dialog open. done() in CmdQuitter_Click still closes it,
    // because it hides the dialog without a close event.
    evenement->ignore();
}

// Left empty: QDialog calls reject on Escape, which would otherwise close the dialog.
void FrmOption::reject() {}

void FrmOption::CmdEBM_Click() {
    // The check runs on what nomSaisi returns, so a name it reduces to blanks is refused.
    const QString nom = Branches::nomSaisi(TxtBM->text());
    if (nom.trimmed().isEmpty()) {
        TxtBM->setFocus();
        return;
    }
    try {
        // On a DataError the dialog stays open with the typed name, so the user can correct it and
        // save again.
        Branches::ajouterMere(frm_.Data2, nom);
    } catch (const DataError& erreur) {
        signaler(erreur);
        TxtBM->setFocus();
        return;
    }
    CmdQuitter_Click();
}

void FrmOption::CmdESB_Click() {
    const QString nom = Branches::nomSaisi(TxtSB->text());
    // An empty LblBM means the node clicked last was not a mother branch, so there is no parent to
    // attach the sub-branch to.
    if (nom.trimmed().isEmpty() || LblBM->text().isEmpty()) {
        TxtSB->setFocus();
        return;
    }
    try {
        Branches::ajouterSousBranche(frm_.Data2, LblBM->text(), nom);
    } catch (const DataError& erreur) {
        signaler(erreur);
        TxtSB->setFocus();
        return;
    }
    TxtSB->clear();
    TxtSB->setFocus();
    // Rebuilding after each sub-branch shows it in the tree while the dialog stays open for the
    // next one.
    frm_.reconstruireArbre();
}

void FrmOption::CmdQuitter_Click() {
    // The tree is rebuilt on every exit, including Annuler when nothing was saved.
    frm_.reconstruireArbre();
    done(QDialog::Accepted);
}
