/*
 * Builds the about dialog: an emblem drawn in code, two wrapped labels of thanks and the version
 * notice. The background is painted by platform::peindreBandes on every repaint. The emblem is
 * drawn once into a pixmap when the dialog is built, while the gradient is redrawn at each paint
 * so it follows the window's size.
 */
#include "commands/FrmAP.h"

#include "platform/AppInfo.h"
#include "platform/Degrade.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The program's emblem, as on its icon: a doctor's bag with a white cross.
QPixmap embleme() {
    // A transparent 96 by 96 canvas, so only the drawn shapes show over the gradient.
    QPixmap image(96, 96);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 20, 20), 5));
    p.setBrush(Qt::NoBrush);
    // The handle is an outline only, spanning y 10 to 32. The bag body drawn next starts at y 24
    // and covers the handle's lower part.
    p.drawRoundedRect(QRectF(32, 10, 32, 22), 7, 7);
    p.setPen(QPen(QColor(90, 15, 15), 3));
    p.setBrush(QColor(190, 30, 35));
    p.drawRoundedRect(QRectF(6, 24, 84, 64), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Two white bars centred on x 48 form the cross: the vertical one spans x 41 to 55 and y 36 to
    // 76, the horizontal one x 28 to 68 and y 49 to 63.
    p.drawRect(QRectF(41, 36, 14, 40));
    p.drawRect(QRectF(28, 49, 40, 14));
    return image;
}

QLabel* etiquette(const QString& texte, const QString& couleur) {
    auto* l = new QLabel(texte);
    l->setWordWrap(true);
    l->setAccessibleName(texte);
    // The colour goes into a style sheet as a CSS value, such as "white" or "rgb(0, 0, 100)".
    l->setStyleSheet(QStringLiteral("color: %1;").arg(couleur));
    return l;
}

} // namespace

FrmAP::FrmAP(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("    A propos de Quevral ..."));

    Image1 = new QLabel;
    Image1->setPixmap(embleme());
    Image1->setAccessibleName(QStringLiteral("Emblème de Bolvane d'urgence"));
    const QString sombre = QStringLiteral("rgb(0, 0, 100)");
    Label1 = etiquette(QStringLiteral("Merci aux confrères qui ont testé ce programme et l'ont "
                                      "enrichi de leurs conseils."),
                       sombre);
    Label2 = etiquette(QStringLiteral("Vos remarques et vos idées sont les bienvenues : n'hésitez "
                                      "pas à écrire à l'auteur."),
                       sombre);
    Lblversion = etiquette(platform::app().noticeVersion(), QStringLiteral("white"));
    // The version notice stays on one line, centred under the texts.
    Lblversion->setWordWrap(false);

    auto* textes = new QVBoxLayout;
    textes->addWidget(Label1);
    textes->addWidget(Label2);
    textes->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addWidget(Image1, 0, Qt::AlignTop);
    haut->addLayout(textes, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(haut, 1);
    page->addWidget(Lblversion, 0, Qt::AlignHCenter);
    resize(440, 260);
}

// Painted again at every size, so the whole scale always fills the window.
void FrmAP::paintEvent(QPaintEvent*) {
    // The gradient fills the whole window behind the child labels.
    platform::peindreBandes(*this, platform::jauneVersBleu);
}
