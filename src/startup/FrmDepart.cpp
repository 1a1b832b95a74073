/*
 * Draws and runs the splash window. The constructor builds the labels, three drawn pictures and an
 * 800 ms timer. Form_Load shows the version and runs Demarrage::PreparerDonnees, starting the
 * timer only when that allows continuing. At tick 3 the timer opens the main window, which a
 * QPointer holds and which is deleted when the splash is destroyed; tick 4 closes the splash. Each
 * activation raises the splash again so it stays in front.
 */
#include "startup/FrmDepart.h"

#include "browser/FrmBolvane.h"
#include "data/DataError.h"
#include "platform/AppInfo.h"
#include "platform/Attente.h"
#include "platform/Degrade.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Small drawings of the kit: a red cross, a doctor's bag, a capsule.
QPixmap dessin(int genre) {
    // The image is 48 by 48 pixels, cleared to transparent so that only the drawing shows over the
    // gradient.
    QPixmap image(48, 48);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 60), 2));
    // genre 0 draws the cross, 1 the bag, and any other value the capsule.
    switch (genre) {
    case 0:
        p.setBrush(Qt::white);
        p.drawEllipse(3, 3, 42, 42);
        // The two red bars cross at the centre: 20+8/2 = 24 and 10+28/2 = 24.
        p.fillRect(20, 10, 8, 28, QColor(200, 20, 20));
        p.fillRect(10, 20, 28, 8, QColor(200, 20, 20));
        break;
    case 1:
        p.setBrush(QColor(90, 50, 30));
        p.drawRoundedRect(4, 16, 40, 26, 5, 5);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(16, 8, 16, 10, 3, 3);
        p.fillRect(21, 22, 6, 14, Qt::white);
        p.fillRect(17, 26, 14, 6, Qt::white);
        break;
    default: {
        // The origin is moved to the centre and turned 40 degrees, so the capsule is drawn lying
        // diagonally around 0,0.
        p.translate(24, 24);
        p.rotate(-40);
        QPainterPath gauche;
        gauche.addRoundedRect(-20, -8, 40, 16, 8, 8);
        // The clip keeps the left half, x from -21 to 0, which is filled red; the right half is
        // then filled white, and clipping is turned off so the outline covers both.
        p.setClipRect(-21, -9, 21, 18);
        p.fillPath(gauche, QColor(200, 20, 20));
        p.setClipRect(0, -9, 21, 18);
        p.fillPath(gauche, Qt::white);
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.drawPath(gauche);
    }
    }
    return image;
}

QLabel* image(QWidget* parent, int genre) {
    auto* l = new QLabel(parent);
    l->setPixmap(dessin(genre));
    return l;
}

} // namespace

FrmDepart::FrmDepart(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(platform::app().titre);
    // The size is fixed, so the layout never resizes the window.
    setFixedSize(480, 280);

    Label2 = new QLabel(QStringLiteral("BOLVANE D'URGENCE"), this);
    QFont titre(QStringLiteral("Arial Black"), 24, QFont::Black);
    titre.setStyleHint(QFont::SansSerif);
    Label2->setFont(titre);
    Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 100);"));

    Label1 = new QLabel(
        QStringLiteral("vous aide à  surveiller le contenu et la validité de votre"), this);
    QFont texte(QStringLiteral("MS Sans Serif"), 10);
    texte.setStyleHint(QFont::SansSerif);
    Label1->setFont(texte);

    Lblversion = new QLabel(this);
    Lblversion->setStyleSheet(QStringLiteral("color: white;"));

    Image1 = image(this, 0);
    Image2 = image(this, 1);
    Image3 = image(this, 2);

    auto* images = new QHBoxLayout;
    // Stretches on both sides centre the three pictures.
    images->addStretch();
    for (QLabel* l : {Image1, Image2, Image3})
        images->addWidget(l);
    images->addStretch();

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Label2, 0, Qt::AlignHCenter);
    colonne->addWidget(Label1, 0, Qt::AlignHCenter);
    colonne->addStretch();
    colonne->addLayout(images);
    colonne->addStretch();
    colonne->addWidget(Lblversion, 0, Qt::AlignHCenter);

    // The timer is not started here: Form_Load starts it only when the data are ready.
    Timer.setInterval(800);
    connect(&Timer, &QTimer::timeout, this, &FrmDepart::Timer_Timer);
}

FrmDepart::~FrmDepart() {
    delete frmBolvane_;
}

FrmBolvane* FrmDepart::fenetrePrincipale() const {
    return frmBolvane_;
}

Demarrage::Suite FrmDepart::Form_Load() {
    Lblversion->setText(platform::app().noticeVersion());
    // main calls this before show, so a preparation that stops ends the program without the splash
    // appearing.
    const Demarrage::Suite suite = Demarrage::PreparerDonnees(this);
    if (suite == Demarrage::Suite::Continuer)
        Timer.start();
    return suite;
}

// From pale yellow at the top to dark blue at the bottom, in 256 bands.
void FrmDepart::paintEvent(QPaintEvent*) {
    platform::peindreBandes(*this, platform::jauneVersBleu);
}

void FrmDepart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Each time the splash becomes active it is raised and shown again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Kept above every other window, the main window included, until it closes.
void FrmDepart::Form_Activate() {
    raise();
    show();
}

void FrmDepart::Timer_Timer() {
    ++tics_;
    // Tick 3 comes 3 × 800 = 2400 ms after loading.
    if (tics_ == 3) {
        const auto& app = platform::app();
        // When both database files still lie in the application folder, the splash stops its
        // timer, closes and waits a second before the main window opens; otherwise it closes at
        // tick 4.
        if (QFile::exists(app.chemin(QStringLiteral("Bolvane.mdb"))) &&
            QFile::exists(app.chemin(QStringLiteral("Bolvane_base.mdb")))) {
            Timer.stop();
            close();
            platform::attente().pause(1000);
        }
        // This runs in both cases.
        ouvrirFenetrePrincipale();
    } else if (tics_ == 4) {
        Timer.stop();
        close();
    }
}

void FrmDepart::ouvrirFenetrePrincipale() {
    // A DataError thrown while building or showing the main window is passed to signaler; quitting
    // on the last window is switched on in either case.
    try {
        // The window is created once; QPointer turns null if it is deleted elsewhere, and a later
        // call would then build a new one.
        if (!frmBolvane_)
            frmBolvane_ = new FrmBolvane();
        frmBolvane_->show();
    } catch (const DataError& e) {
        signaler(e);
    }
    // From now on the program ends when its last window, the main window, closes.
    QGuiApplication::setQuitOnLastWindowClosed(true);
}
