#include "browser/FrmBolvane.h"

#include "alert/Registre.h"
#include "browser/ConstruireArbre.h"
#include "browser/EvaluationAlerte.h"
#include "browser/ListageBranche.h"
#include "browser/Module1.h"
#include "browser/PanneauDegrade.h"
#include "browser/Reglages.h"
#include "commands/Commandes.h"
#include "common/Bolvane.h"
#include "data/DataError.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString captionActiver = QStringLiteral("Activer alerte au démarrage de la session");
const QString captionDesactiver = QStringLiteral("Désactiver alerte au démarrage de la session");

const QColor rouge(255, 0, 0);

// Pos.ini keeps twips, 1440 to the inch.
float enTwips(int pixels, double dpi) {
    return static_cast<float>(pixels * 1440.0 / dpi);
}

// Runs a handler, showing a failed database operation instead of letting it escape.
template <typename F> void protege(F&& action) {
    try {
        action();
    } catch (const DataError& erreur) {
        signaler(erreur);
    }
}

// The Windows key codes the list's handlers test; 0 for any other key.
int codeTouche(int touche) {
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    default:
        return (touche >= Qt::Key_0 && touche <= Qt::Key_9) ||
                       (touche >= Qt::Key_A && touche <= Qt::Key_Z)
                   ? touche
                   : 0;
    }
}

struct Colonne {
    const char* entete;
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
const int largeurListe = 17595;

struct Bouton {
    const char* infobulle;
    int largeurMax;
    QStyle::StandardPixmap image;
};
const Bouton boutons[] = {
    {"Ajouter\r\nmédicament", 80, QStyle::SP_FileDialogNewFolder},
    {"Modifier\r\nmédicament", 80, QStyle::SP_FileDialogDetailedView},
    {"Supprimer\r\nmédicament", 200, QStyle::SP_TrashIcon},
    {"Quitter\r\nle programme", 200, QStyle::SP_DialogCloseButton},
};
const char* const legendes[] = {"Ajouter ", "Modifier", "Supprimer "};

} // namespace

FrmBolvane::FrmBolvane(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral(
        "   Quevral vous aide à optimiser le contenu de votre bolvane d'urgence ..."));
    creerControles();
    creerMenus();
    Load();
}

void FrmBolvane::creerControles() {
    HLBPanel1 = new PanneauDegrade(this);
    setCentralWidget(HLBPanel1);
    const double dpi = logicalDpiX();
    const auto pixels = [dpi](int centiemes) { return qRound(centiemes * dpi / 2540.0); };

    TV = new QTreeWidget;
    TV->setHeaderHidden(true);
    TV->setAccessibleName(QStringLiteral("Catégories"));
    TV->installEventFilter(this);
    TV->viewport()->installEventFilter(this);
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
    lourde.setPointSize(lourde.pointSize() * 2);
    LblAlerte->setFont(lourde);
    QPalette palette = LblAlerte->palette();
    palette.setColor(QPalette::WindowText, rouge);
    LblAlerte->setPalette(palette);
    LblAlerte->hide();
    Timer = new QTimer(this);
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
    resize(QSize(TV->sizeHint().width() + pixels(largeurListe), 560).expandedTo(minimumSizeHint()));
}

void FrmBolvane::creerMenus() {
    mnuAlerte = menuBar()->addAction(QStringLiteral("Activer alerte au &démarrage de la session"));
    connect(mnuAlerte, &QAction::triggered, this, &FrmBolvane::mnuAlerte_Click);
    mnuQuitter = menuBar()->addAction(QStringLiteral("&Quitter"));
    connect(mnuQuitter, &QAction::triggered, this, &QWidget::close);
}

void FrmBolvane::Load() {
    Reglages::lireArbreCfg();
    placer();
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
    platform::app().fichierAide = platform::app().chemin(QStringLiteral("Bolvane.hlp"));
    Bolvane::NoeudSel = 1;
    mnuAlerte->setText(AlerteDemarrageActive() ? captionDesactiver : captionActiver);
    const platform::AppInfo& app = platform::app();
    LblVersion->setText(
        QStringLiteral("[Version %1.%2.%3]").arg(app.majeur).arg(app.mineur).arg(app.revision));
    if (baseOuverte)
        Alerte();
}

void FrmBolvane::placer() {
    const QScreen* ecran = screen();
    const double dpiX = ecran->logicalDotsPerInchX();
    const double dpiY = ecran->logicalDotsPerInchY();
    const auto enPixels = [](float twips, double dpi) { return twips * dpi / 1440.0; };
    std::optional<Reglages::Position> lue;
    if (Bolvane::MemoPosition == 1 &&
        QFile::exists(platform::app().cheminReglage(QStringLiteral("Pos.ini"))))
        lue = Reglages::lirePosIni();
    // A position no window can take reads like an unreadable file.
    if (lue && std::abs(enPixels(lue->gauche, dpiX)) < QWIDGETSIZE_MAX &&
        std::abs(enPixels(lue->haut, dpiY)) < QWIDGETSIZE_MAX) {
        PosGauche = lue->gauche;
        PosHaut = lue->haut;
        move(qRound(enPixels(PosGauche, dpiX)), qRound(enPixels(PosHaut, dpiY)));
        return;
    }
    centrer();
    centree_ = true;
}

void FrmBolvane::centrer() {
    const QRect surface = screen()->geometry();
    move(surface.x() + surface.width() / 2 - frameGeometry().width() / 2,
         surface.y() + surface.height() / 2 - frameGeometry().height() / 2);
}

void FrmBolvane::Activate() {
    protege([this] {
        Data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        Data.refresh();
    });
    TV->setFocus();
    QTreeWidgetItem* node = noeud(Bolvane::NoeudSel);
    if (node) {
        TV->setCurrentItem(node);
        TV->scrollToItem(node);
    }
    TV_NodeClick(node);
    for (int i = 0; i < int(Bth.size()); ++i) {
        Module1::CreerInfobulle(this, true);
        Module1::AjouterInfobulle(Bth[i], QString::fromUtf8(boutons[i].infobulle),
                                  QColor(160, 20, 20), QColor(255, 255, 255), boutons[i].largeurMax,
                                  200, 5000, true);
    }
}

int FrmBolvane::afficherModal(QDialog& fenetre) {
    const int resultat = fenetre.exec();
    QTimer::singleShot(0, this, &FrmBolvane::Activate);
    return resultat;
}

void FrmBolvane::showEvent(QShowEvent* evenement) {
    QMainWindow::showEvent(evenement);
    if (!dejaMontree_) {
        dejaMontree_ = true;
        // The frame's size is known only now.
        if (centree_)
            centrer();
        Activate();
    }
}

void FrmBolvane::closeEvent(QCloseEvent* evenement) {
    if (Bolvane::MemoPosition == 1) {
        PosGauche = enTwips(x(), screen()->logicalDotsPerInchX());
        PosHaut = enTwips(y(), screen()->logicalDotsPerInchY());
        if (!Reglages::ecrirePosIni({PosGauche, PosHaut}))
            platform::dialogs().message(
                platform::Icone::Exclamation,
                QStringLiteral("La position de la fenêtre n'a pas pu être enregistrée dans "
                               "le fichier « %1 ».")
                    .arg(platform::app().cheminReglage(QStringLiteral("Pos.ini"))));
    }
    Module1::DetruireInfobulles();
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre != this)
            fenetre->close();
    evenement->accept();
}

QTreeWidgetItem* FrmBolvane::noeud(int position) const {
    for (QTreeWidgetItemIterator it(TV); *it; ++it)
        if ((*it)->data(0, Noeud::Position).toInt() == position)
            return *it;
    return nullptr;
}

int FrmBolvane::position(QTreeWidgetItem* noeud) const {
    return noeud ? noeud->data(0, Noeud::Position).toInt() : 0;
}

void FrmBolvane::TV_NodeClick(QTreeWidgetItem* node) {
    LstV->clear();
    LblMed->clear();
    if (node)
        protege([&] { ListageBranche::lister(*node, Data, *LstV); });
    LstV->clearSelection();
    LstV->setCurrentItem(nullptr);
}

void FrmBolvane::TV_Click() {
    Bolvane::NoeudSel = static_cast<qint16>(position(TV->currentItem()));
}

void FrmBolvane::Alerte() {
    Timer->stop();
    LblAlerte->hide();
    protege([this] {
        if (EvaluationAlerte::kitEnAlerte(Data)) {
            Clignotement = 0;
            Timer->start();
            LblAlerte->show();
        }
    });
}

void FrmBolvane::Timer_Timer() {
    QPalette palette = LblAlerte->palette();
    if (Clignotement < 20) {
        palette.setColor(QPalette::WindowText, Clignotement % 2 ? QColor(255, 255, 255) : rouge);
        ++Clignotement;
    } else {
        Timer->stop();
        palette.setColor(QPalette::WindowText, rouge);
    }
    LblAlerte->setPalette(palette);
}

void FrmBolvane::mnuAlerte_Click() {
    if (mnuAlerte->text() != captionActiver) {
        mnuAlerte->setText(captionActiver);
        DesactiverAlerteDemarrage();
    } else {
        mnuAlerte->setText(captionDesactiver);
        ActiverAlerteDemarrage();
    }
}

bool FrmBolvane::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    const bool souris = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                        type == QEvent::MouseButtonDblClick;
    const bool touche = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (objet == TV->viewport() && souris)
        return boutonArbreIgnore(*static_cast<QMouseEvent*>(evenement));
    if (objet == TV && touche)
        toucheArbre(*static_cast<QKeyEvent*>(evenement));
    else if (objet == LstV->viewport() && souris)
        sourisListe(*static_cast<QMouseEvent*>(evenement));
    else if (objet == LstV && touche)
        toucheListe(*static_cast<QKeyEvent*>(evenement));
    return false;
}

bool FrmBolvane::boutonArbreIgnore(const QMouseEvent& evenement) {
    // Only the left button selects a node; the others leave the selection as it is, so that
    // what they act on is the branch listed.
    return evenement.type() != QEvent::MouseButtonRelease && evenement.button() != Qt::LeftButton;
}

void FrmBolvane::toucheArbre(const QKeyEvent& evenement) {
    // A key that moves the selection lists the node it reaches once released.
    if (evenement.isAutoRepeat())
        return;
    QTreeWidgetItem* courant = TV->currentItem();
    if (evenement.type() == QEvent::KeyPress) {
        noeudAvantTouche_ = courant;
    } else if (courant && courant != noeudAvantTouche_) {
        noeudAvantTouche_ = courant;
        TV_NodeClick(courant);
        TV_Click();
    }
}

void FrmBolvane::sourisListe(const QMouseEvent& evenement) {
    const bool gauche = evenement.button() == Qt::LeftButton;
    if (evenement.type() == QEvent::MouseButtonRelease) {
        protege([&] { Commandes::LstV_MouseUp(*this, evenement.button()); });
        if (gauche)
            protege([&] { Commandes::LstV_Click(*this); });
    } else if (evenement.type() == QEvent::MouseButtonDblClick && gauche) {
        protege([&] { Commandes::LstV_DblClick(*this); });
    }
}

void FrmBolvane::toucheListe(const QKeyEvent& evenement) {
    const int touche = codeTouche(evenement.key());
    if (evenement.type() == QEvent::KeyPress)
        protege([&] { Commandes::LstV_KeyDown(*this, touche); });
    else if (!evenement.isAutoRepeat())
        protege([&] { Commandes::LstV_KeyUp(*this, touche); });
}
