/*
 * Runs the main window: it builds the controls, opens the kit and tree tables, and lists in LstV
 * the branch of the selected tree node. Bolvane::NoeudSel holds that node's 1-based position;
 * clicks and key releases in the tree update it. Activate runs at the first show and after every
 * modal window: it refreshes Data and lists that node again. eventFilter hands the events of the
 * tree, the list and their viewports to the tree handlers or to Commandes, and Alerte with Timer
 * drives the blinking indicator.
 */
#include "browser/FrmBolvane.h"

#include "alert/Registre.h"
#include "browser/CodeTouche.h"
#include "browser/ConstruireArbre.h"
#include "browser/EvaluationAlerte.h"
#include "browser/ListageBranche.h"
#include "browser/MenusBolvane.h"
#include "browser/Module1.h"
#include "browser/PanneauDegrade.h"
#include "browser/PositionFenetre.h"
#include "browser/Protege.h"
#include "browser/Reglages.h"
#include "commands/CommandeAlerte.h"
#include "commands/Commandes.h"
#include "commands/FrmOption.h"
#include "commands/MenuFlottant.h"
#include "common/Bolvane.h"
#include "platform/AppInfo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The red used by the alert indicator, both at rest and in its blinking.
const QColor rouge(255, 0, 0);

struct Colonne {
    const char* entete;
    // Widths are given in hundredths of a millimetre and turned into pixels at the screen's
    // logical DPI in creerControles.
    int centiemesDeMillimetre;
    Qt::Alignment alignement;
};
const Colonne colonnesListe[] = {
    {"Produit", 3704, Qt::AlignLeft | Qt::AlignVCenter},
    {"Forme utilisable", 4057, Qt::AlignLeft | Qt::AlignVCenter},
    {"Nombre d'unités", 3528, Qt::AlignCenter},
    {"Date de péremption", 4410, Qt::AlignCenter},
    {"Prix", 1411, Qt::AlignLeft | Qt::AlignVCenter},
};
// The list's minimum width, also in hundredths of a millimetre; it is wider than the 17110 that
// the five columns add up to.
const int largeurListe = 17595;

struct Bouton {
    const char* infobulle;
    // Maximum width of the button's tool-tip, passed to Module1::AjouterInfobulle.
    int largeurMax;
    QStyle::StandardPixmap image;
};
const Bouton boutons[] = {
    {"Ajouter\r\nmédicament", 80, QStyle::SP_FileDialogNewFolder},
    {"Modifier\r\nmédicament", 80, QStyle::SP_FileDialogDetailedView},
    {"Supprimer\r\nmédicament", 200, QStyle::SP_TrashIcon},
    {"Quitter\r\nle programme", 200, QStyle::SP_DialogCloseButton},
};
// Captions shown under the first three buttons only.
const char* const legendes[] = {"Ajouter ", "Modifier", "Supprimer "};

} // namespace

// The controls must exist before the menus are built and before Load checks their options and
// fills the tree.
FrmBolvane::FrmBolvane(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral(
        "   Quevral vous aide à optimiser le contenu de votre bolvane d'urgence ..."));
    creerControles();
    MenusBolvane::creer(*this);
    Load();
}

FrmBolvane::~FrmBolvane() = default;

void FrmBolvane::creerControles() {
    HLBPanel1 = new PanneauDegrade(this);
    setCentralWidget(HLBPanel1);
    const double dpi = logicalDpiX();
    // At 96 dpi, the 3704 of "Produit" gives 3704 × 96 / 2540 = 139.99, rounded to 140 pixels.
    const auto pixels = [dpi](int centiemes) { return qRound(centiemes * dpi / 2540.0); };

    TV = new QTreeWidget;
    TV->setHeaderHidden(true);
    TV->setAccessibleName(QStringLiteral("Catégories"));
    // Keys reach the tree itself, but mouse presses reach its viewport, so both are filtered; the
    // list is filtered the same way below.
    TV->installEventFilter(this);
    TV->viewport()->installEventFilter(this);
    // The branch is listed first, then its position is stored in NoeudSel.
    connect(TV, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        TV_NodeClick(node);
        TV_Click();
    });

    LstV = new QTreeWidget;
    LstV->setAccessibleName(QStringLiteral("Médicaments"));
    LstV->setColumnCount(std::size(colonnesListe));
    LstV->setRootIsDecorated(false);
    LstV->setItemsExpandable(false);
    LstV->setUniformRowHeights(true);
    LstV->setSelectionMode(QAbstractItemView::SingleSelection);
    LstV->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstV->header()->setStretchLastSection(false);
    LstV->header()->setSectionsMovable(false);
    QStringList entetes;
    for (const Colonne& c : colonnesListe)
        entetes << QString::fromUtf8(c.entete);
    LstV->setHeaderLabels(entetes);
    for (int i = 0; i < int(std::size(colonnesListe)); ++i) {
        LstV->setColumnWidth(i, pixels(colonnesListe[i].centiemesDeMillimetre));
        LstV->headerItem()->setTextAlignment(i, colonnesListe[i].alignement);
    }
    LstV->setMinimumWidth(pixels(largeurListe));
    LstV->installEventFilter(this);
    LstV->viewport()->installEventFilter(this);

    LblMed = new QLabel;
    LblAlerte = new QLabel(QStringLiteral("ALERTE"));
    QFont lourde = LblAlerte->font();
    lourde.setWeight(QFont::Black);
    // The indicator's text is drawn at twice the window's point size, in the heaviest weight.
    lourde.setPointSize(lourde.pointSize() * 2);
    LblAlerte->setFont(lourde);
    QPalette palette = LblAlerte->palette();
    palette.setColor(QPalette::WindowText, rouge);
    LblAlerte->setPalette(palette);
    // The indicator stays hidden until Alerte finds an expired or low row.
    LblAlerte->hide();
    Timer = new QTimer(this);
    // Twenty ticks of 100 ms make the blinking last about two seconds.
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, &FrmBolvane::Timer_Timer);
    LblVersion = new QLabel;

    auto* rangBoutons = new QHBoxLayout;
    for (int i = 0; i < int(Bth.size()); ++i) {
        Bth[i] = new QPushButton;
        Bth[i]->setIcon(style()->standardIcon(boutons[i].image));
        Bth[i]->setIconSize(QSize(32, 32));
        Bth[i]->setAccessibleName(
            QString::fromUtf8(boutons[i].infobulle).replace(QStringLiteral("\r\n"), " "));
        connect(Bth[i], &QPushButton::clicked, this,
                [this, i] { protege([&] { Commandes::Bth_Click(*this, i); }); });
        auto* colonne = new QVBoxLayout;
        colonne->addWidget(Bth[i], 0, Qt::AlignHCenter);
        // Only the first three buttons have a caption; the fourth's column gets a stretch, so the
        // buttons still line up at the top.
        if (i < int(Lblcom.size())) {
            Lblcom[i] = new QLabel(QString::fromUtf8(legendes[i]));
            colonne->addWidget(Lblcom[i], 0, Qt::AlignHCenter);
        } else {
            colonne->addStretch();
        }
        rangBoutons->addLayout(colonne);
    }
    rangBoutons->addStretch();
    rangBoutons->addWidget(LblAlerte);
    rangBoutons->addStretch();
    rangBoutons->addWidget(LblVersion, 0, Qt::AlignBottom);

    auto* haut = new QHBoxLayout;
    haut->addWidget(TV, 1);
    haut->addWidget(LstV, 3);
    auto* page = new QVBoxLayout(HLBPanel1);
    page->addLayout(haut, 1);
    page->addWidget(LblMed);
    page->addLayout(rangBoutons);
    // The width holds the tree and the list's minimum width; the height starts at 560 pixels, and
    // neither goes below the layout's minimum.
    resize(QSize(TV->sizeHint().width() + pixels(largeurListe), 560).expandedTo(minimumSizeHint()));
}

void FrmBolvane::Load() {
    Reglages::lireArbreCfg();
    MenusBolvane::cocherOptions(*this);
    // When no position was restored, the window is centred now and again at its first show, once
    // its frame size is known.
    centree_ = !PositionFenetre::restaurer(*this, PosGauche, PosHaut);
    if (centree_)
        PositionFenetre::centrer(*this);
    // A failure to open the kit or tree table is reported once, and the alert is then not
    // evaluated.
    bool baseOuverte = true;
    try {
        Data.setDatabase(Bolvane::cheminBase());
        Data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        Data.refresh();
        ConstruireArbre(TV, Data2);
    } catch (const DataError& erreur) {
        signaler(erreur);
        baseOuverte = false;
    }
    platform::app().fichierAide = platform::app().chemin(QStringLiteral("Bolvane.html"));
    // At the first activation, position 1 (the first mother branch) is selected and listed.
    Bolvane::NoeudSel = 1;
    // The menu caption follows whether the alert program is actually registered to run at logon.
    mnuAlerte->setText(CommandeAlerte::caption(AlerteDemarrageActive()));
    const platform::AppInfo& app = platform::app();
    LblVersion->setText(
        QStringLiteral("[Version %1.%2.%3]").arg(app.majeur).arg(app.mineur).arg(app.revision));
    if (baseOuverte)
        Alerte();
}

void FrmBolvane::Activate() {
    protege([this] {
        // The kit table is read again, since a modal window may have changed it.
        Data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        Data.refresh();
    });
    TV->setFocus();
    relister();
    for (int i = 0; i < int(Bth.size()); ++i) {
        // The tool-tips are created and attached again at each activation, one call pair per
        // button.
        Module1::CreerInfobulle(this, true);
        Module1::AjouterInfobulle(Bth[i], QString::fromUtf8(boutons[i].infobulle),
                                  QColor(160, 20, 20), QColor(255, 255, 255), boutons[i].largeurMax,
                                  200, 5000, true);
    }
}

int FrmBolvane::afficherModal(QDialog& fenetre) {
    const int resultat = fenetre.exec();
    // The zero delay runs Activate only after the dialog has closed and pending events have been
    // processed.
    QTimer::singleShot(0, this, &FrmBolvane::Activate);
    return resultat;
}

void FrmBolvane::showEvent(QShowEvent* evenement) {
    QMainWindow::showEvent(evenement);
    // Only the first show centres the window and activates it; later activations come from
    // afficherModal.
    if (!dejaMontree_) {
        dejaMontree_ = true;
        // The frame's size is known only now.
        if (centree_)
            PositionFenetre::centrer(*this);
        Activate();
    }
}

void FrmBolvane::closeEvent(QCloseEvent* evenement) {
    PositionFenetre::memoriser(*this, PosGauche, PosHaut);
    Module1::DetruireInfobulles();
    // Closing the main window also closes every other top-level window.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre != this)
            fenetre->close();
    evenement->accept();
}

QTreeWidgetItem* FrmBolvane::noeud(int position) const {
    // This is a linear search over all nodes; ConstruireArbre gives each node a distinct position,
    // so the first match is the only one.
    for (QTreeWidgetItemIterator it(TV); *it; ++it)
        if ((*it)->data(0, Noeud::Position).toInt() == position)
            return *it;
    return nullptr;
}

int FrmBolvane::position(const QTreeWidgetItem* noeud) const {
    return noeud ? noeud->data(0, Noeud::Position).toInt() : 0;
}

FrmOption& FrmBolvane::frmOption() {
    // The window is created at its first use and kept until dechargerFrmOption resets it.
    if (!FrmOption_)
        FrmOption_ = std::make_unique<FrmOption>(*this);
    return *FrmOption_;
}

void FrmBolvane::dechargerFrmOption() {
    FrmOption_.reset();
}

void FrmBolvane::reconstruireArbre() {
    protege([this] { ConstruireArbre(TV, Data2); });
}

void FrmBolvane::relister() {
    QTreeWidgetItem* node = noeud(Bolvane::NoeudSel);
    if (node) {
        TV->setCurrentItem(node);
        TV->scrollToItem(node);
    }
    // When no node has position NoeudSel (for instance after a rebuild with fewer nodes), the list
    // is only emptied.
    TV_NodeClick(node);
}

void FrmBolvane::TV_NodeClick(QTreeWidgetItem* node) {
    LstV->clear();
    LblMed->clear();
    if (node)
        protege([&] { ListageBranche::lister(*node, Data, *LstV); });
    // After listing, no row is selected or current.
    LstV->clearSelection();
    LstV->setCurrentItem(nullptr);
}

void FrmBolvane::TV_Click() {
    // Stores 0 when the tree has no current item.
    Bolvane::NoeudSel = static_cast<qint16>(position(TV->currentItem()));
}

void FrmBolvane::Alerte() {
    // The indicator is stopped and hidden first, so a kit that no longer needs attention leaves it
    // off.
    Timer->stop();
    LblAlerte->hide();
    protege([this] {
        if (EvaluationAlerte::kitEnAlerte(Data)) {
            // Blinking starts again from its first tick.
            Clignotement = 0;
            Timer->start();
            LblAlerte->show();
        }
    });
}

void FrmBolvane::Timer_Timer() {
    QPalette palette = LblAlerte->palette();
    // Even ticks show red and odd ticks white; at tick 20 the timer stops and the indicator stays
    // red.
    if (Clignotement < 20) {
        palette.setColor(QPalette::WindowText, Clignotement % 2 ? QColor(255, 255, 255) : rouge);
        ++Clignotement;
    } else {
        Timer->stop();
        palette.setColor(QPalette::WindowText, rouge);
    }
    LblAlerte->setPalette(palette);
}

// Only the tree's non-left mouse events and its context-menu events are consumed; every other
// event carries on to its widget.
bool FrmBolvane::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    const bool souris = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                        type == QEvent::MouseButtonDblClick;
    const bool touche = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (objet == TV->viewport() && souris)
        return sourisArbre(*static_cast<QMouseEvent*>(evenement));
    if ((objet == TV || objet == TV->viewport()) && type == QEvent::ContextMenu)
        return menuClavier(*static_cast<QContextMenuEvent*>(evenement));
    if (objet == TV && touche)
        toucheArbre(*static_cast<QKeyEvent*>(evenement));
    else if (objet == LstV->viewport() && souris)
        sourisListe(*static_cast<QMouseEvent*>(evenement));
    else if (objet == LstV && touche)
        toucheListe(*static_cast<QKeyEvent*>(evenement));
    return false;
}

bool FrmBolvane::sourisArbre(const QMouseEvent& evenement) {
    const Qt::MouseButton bouton = evenement.button();
    // Every button's release is passed on, with its screen position, to show the context menu when
    // needed.
    if (evenement.type() == QEvent::MouseButtonRelease)
        MenuFlottant::TV_MouseUp(*this, bouton, evenement.globalPosition().toPoint());
    // Only the left button reaches the tree, which selects and reports the click: the context
    // menu names and acts on the node selected.
    return bouton != Qt::LeftButton;
}

bool FrmBolvane::menuClavier(const QContextMenuEvent& evenement) {
    // The menu key opens the context menu under the selected node; the mouse opens it on the
    // right button's release.
    if (evenement.reason() == QContextMenuEvent::Keyboard && TV->currentItem())
        MenuFlottant::TV_MouseUp(
            *this, Qt::RightButton,
            TV->viewport()->mapToGlobal(TV->visualItemRect(TV->currentItem()).bottomLeft()));
    // Every context-menu event is consumed; those from the mouse are handled on the button's
    // release instead.
    return true;
}

void FrmBolvane::toucheArbre(const QKeyEvent& evenement) {
    // A key that moves the selection lists the node it reaches once released.
    if (evenement.isAutoRepeat())
        return;
    QTreeWidgetItem* courant = TV->currentItem();
    if (evenement.type() == QEvent::KeyPress) {
        // On a press, only the node that was current is noted.
        noeudAvantTouche_ = courant;
    } else if (courant && courant != noeudAvantTouche_) {
        noeudAvantTouche_ = courant;
        // For example, Down pressed on position 2 moves to position 3; on release, node 3 is
        // listed and stored in NoeudSel.
        TV_NodeClick(courant);
        TV_Click();
    }
}

void FrmBolvane::sourisListe(const QMouseEvent& evenement) {
    const bool gauche = evenement.button() == Qt::LeftButton;
    if (evenement.type() == QEvent::MouseButtonRelease) {
        // The release of any button goes to LstV_MouseUp, but only the left button's release also
        // counts as a click.
        protege([&] { Commandes::LstV_MouseUp(*this, evenement.button()); });
        if (gauche)
            protege([&] { Commandes::LstV_Click(*this); });
    } else if (evenement.type() == QEvent::MouseButtonDblClick && gauche) {
        protege([&] { Commandes::LstV_DblClick(*this); });
    }
}

void FrmBolvane::toucheListe(const QKeyEvent& evenement) {
    const int touche = CodeTouche::depuisQt(evenement.key());
    // Every press, auto-repeated or not, goes to LstV_KeyDown; only the final release goes to
    // LstV_KeyUp.
    if (evenement.type() == QEvent::KeyPress)
        protege([&] { Commandes::LstV_KeyDown(*this, touche); });
    else if (!evenement.isAutoRepeat())
        protege([&] { Commandes::LstV_KeyUp(*this, touche); });
}
