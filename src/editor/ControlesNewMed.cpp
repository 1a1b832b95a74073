/*
 * Builds every control of the medicine editor and stores the pointers in FrmNewMed's public
 * members, so disposerControles must run before anything connects to them. Two helpers make the
 * coloured captions and the beige input boxes, and each box becomes the buddy of the caption above
 * it. The left column holds the form combo, the category list and the save and cancel buttons. The
 * right column holds the new-product button, six caption-and-field pairs and the adjust button,
 * and both columns share the width equally.
 */
#include "editor/ControlesNewMed.h"

#include "editor/BoutonAction.h"
#include "editor/ComboDeroulant.h"
#include "editor/FrmNewMed.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

namespace {

// Shared by the input boxes and the form label, so the read-only form display looks like a box.
const QColor fondBoite(238, 233, 213);

QLabel* etiquette(const QString& texte, const QColor& couleur, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    // A fixed vertical policy keeps each caption at its text height; the stretches take the spare
    // space instead.
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    return l;
}

QLineEdit* boite(const QString& nom, QLabel* etiquetteAuDessus, QWidget* parent) {
    auto* b = new QLineEdit(parent);
    QPalette p = b->palette();
    p.setColor(QPalette::Base, fondBoite);
    b->setPalette(p);
    b->setAccessibleName(nom);
    etiquetteAuDessus->setBuddy(b);
    return b;
}

} // namespace

void disposerControles(FrmNewMed& fenetre) {
    fenetre.setWindowTitle(QStringLiteral("    Nouveau médicament dans la bolvane d'urgence"));
    fenetre.setFont(QFont(QStringLiteral("Verdana"), 9));

    auto* Label7 = etiquette(QStringLiteral("Forme utilisable"), Qt::black, &fenetre);
    fenetre.CboForme = new ComboDeroulant(&fenetre);
    fenetre.CboForme->setEditable(true);
    // Typed forms join the list only when it is opened, never by Enter or completion.
    fenetre.CboForme->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, typed text is not completed from the list entries, so it stays exactly
    // as typed until the drop-down adds it.
    fenetre.CboForme->setCompleter(nullptr);
    fenetre.CboForme->setAccessibleName(Label7->text());
    Label7->setBuddy(fenetre.CboForme);
    auto* Label5 = etiquette(
        QStringLiteral("Cocher les catégories pour affichage à partir de  l'arborescence"),
        Qt::black, &fenetre);
    Label5->setWordWrap(true);
    fenetre.LstClasse = new QListWidget(&fenetre);
    fenetre.LstClasse->setAccessibleName(QStringLiteral("Catégories"));
    Label5->setBuddy(fenetre.LstClasse);
    fenetre.CmdEnr = boutonAction(QStringLiteral("Enregistrer"), &fenetre);
    QFont gras = fenetre.CmdEnr->font();
    gras.setBold(true);
    fenetre.CmdEnr->setFont(gras);
    fenetre.CmdAnnule = boutonAction(QStringLiteral("Annuler / Quitter"), &fenetre);

    fenetre.CmdNouveau = boutonAction(QStringLiteral("Nouveau produit"), &fenetre);
    auto* Label1 = etiquette(QStringLiteral("Médicament"), Qt::black, &fenetre);
    fenetre.LblN = boite(Label1->text(), Label1, &fenetre);
    auto* Label2 = etiquette(QStringLiteral("Quantité "), Qt::black, &fenetre);
    // The accessible name leaves out the caption's trailing space.
    fenetre.LblQ = boite(QStringLiteral("Quantité"), Label2, &fenetre);
    auto* Label3 = etiquette(QStringLiteral("Date de péremption [mm/aaaa]"), Qt::black, &fenetre);
    fenetre.LblDP = boite(Label3->text(), Label3, &fenetre);
    // White captions for the lower fields, which sit lower on the gradient that Dégradé paints
    // from white at the top to black at the bottom.
    auto* Label4 = etiquette(QStringLiteral("Forme utilisable"), Qt::white, &fenetre);
    // The form is a sunken, filled QLabel rather than a box, so it cannot be typed into; only
    // picking in the combo sets it.
    fenetre.LblF = new QLabel(&fenetre);
    fenetre.LblF->setAutoFillBackground(true);
    QPalette fond = fenetre.LblF->palette();
    fond.setColor(QPalette::Window, fondBoite);
    fond.setColor(QPalette::WindowText, Qt::black);
    fenetre.LblF->setPalette(fond);
    fenetre.LblF->setFrameShape(QFrame::Panel);
    fenetre.LblF->setFrameShadow(QFrame::Sunken);
    // Matched to a line edit's height so the field looks like the other boxes even while it is
    // empty.
    fenetre.LblF->setMinimumHeight(fenetre.LblN->sizeHint().height());
    fenetre.LblF->setAccessibleName(Label4->text());
    auto* Label6 = etiquette(QStringLiteral("Quantité devant générer alerte"), Qt::white, &fenetre);
    fenetre.LblA = boite(Label6->text(), Label6, &fenetre);
    auto* Label8 = etiquette(QStringLiteral("Prix"), Qt::white, &fenetre);
    fenetre.LblPr = boite(Label8->text(), Label8, &fenetre);
    fenetre.CmdAjuste = boutonAction(
        QStringLiteral("Ajuster les produits équivalents\npour alerte de quantité restante"),
        &fenetre);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Label7);
    gauche->addWidget(fenetre.CboForme);
    gauche->addSpacing(8);
    gauche->addWidget(Label5);
    // Stretch factor 1: the category list takes the left column's spare height.
    gauche->addWidget(fenetre.LstClasse, 1);
    gauche->addSpacing(8);
    gauche->addWidget(fenetre.CmdEnr);
    gauche->addWidget(fenetre.CmdAnnule);

    auto* droite = new QVBoxLayout;
    droite->addWidget(fenetre.CmdNouveau);
    droite->addSpacing(8);
    // Each label sits on its box; the pairs share the column's height.
    for (auto [label, champ] : {std::pair<QWidget*, QWidget*>{Label1, fenetre.LblN},
                                {Label2, fenetre.LblQ},
                                {Label3, fenetre.LblDP},
                                {Label4, fenetre.LblF},
                                {Label6, fenetre.LblA},
                                {Label8, fenetre.LblPr}}) {
        auto* paire = new QVBoxLayout;
        paire->setSpacing(2);
        paire->addWidget(label);
        paire->addWidget(champ);
        // A stretch before each pair, plus one after the last, spreads the six pairs evenly down
        // the column.
        droite->addStretch(1);
        droite->addLayout(paire);
    }
    droite->addStretch(1);
    droite->addWidget(fenetre.CmdAjuste);

    // Giving the window makes this its top layout; the two column layouts join it through
    // addLayout.
    auto* colonnes = new QHBoxLayout(&fenetre);
    colonnes->setContentsMargins(16, 16, 16, 16);
    colonnes->setSpacing(24);
    colonnes->addLayout(gauche, 1);
    colonnes->addLayout(droite, 1);
    // The size is set before centring, because the move uses rect().
    fenetre.resize(620, 520);
    // Centres the window on the primary screen's available area; nothing is moved when no screen
    // is reported.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        fenetre.move(ecran->availableGeometry().center() - fenetre.rect().center());
}
