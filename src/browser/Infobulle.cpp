#include "browser/Infobulle.h"

#include <QEvent>

namespace {
// The control remembers the tool-tip attached last: older ones, made by earlier activations of
// the window, stay recorded but no longer show.
const char* const proprieteCourante = "bolvane_infobulle";
} // namespace

Infobulle::Infobulle(QWidget* proprietaire, bool ballon)
    : QLabel(proprietaire, Qt::ToolTip | Qt::FramelessWindowHint), ballon_(ballon) {
    setWordWrap(true);
    setMargin(4);
    setAlignment(Qt::AlignCenter);
    attente_.setSingleShot(true);
    affichage_.setSingleShot(true);
    connect(&attente_, &QTimer::timeout, this, &Infobulle::apparaitre);
    connect(&affichage_, &QTimer::timeout, this, &QWidget::hide);
}

void Infobulle::attacher(QWidget* controle, const QString& texte, const QColor& fond,
                         const QColor& couleurTexte, int largeurMax, int delaiInitial, int duree,
                         bool centre) {
    controle_ = controle;
    centre_ = centre;
    setText(texte);
    largeurMax_ = largeurMax;
    setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border: 1px solid %2;"
                                 " border-radius: %3px; }")
                      .arg(fond.name(), couleurTexte.name())
                      .arg(ballon_ ? 6 : 0));
    attente_.setInterval(delaiInitial);
    affichage_.setInterval(duree);
    controle->setProperty(proprieteCourante, QVariant::fromValue(static_cast<QObject*>(this)));
    controle->installEventFilter(this);
}

bool Infobulle::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet != controle_ ||
        controle_->property(proprieteCourante).value<QObject*>() != static_cast<QObject*>(this))
        return false;
    switch (evenement->type()) {
    case QEvent::Enter:
        attente_.start();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        attente_.stop();
        affichage_.stop();
        hide();
        break;
    default:
        break;
    }
    return false;
}

void Infobulle::apparaitre() {
    if (!controle_)
        return;
    ajusterTaille();
    const QPoint bas = controle_->mapToGlobal(QPoint(0, controle_->height()));
    const int x = centre_ ? bas.x() + (controle_->width() - width()) / 2 : bas.x();
    move(x, bas.y() + 2);
    show();
    affichage_.start();
}

void Infobulle::ajusterTaille() {
    ensurePolished();
    // Border and margins around the text, whatever the size.
    const int bords = width() - contentsRect().width() + 2 * margin();
    // The maximum width only tells where lines break: a word wider than it widens the tip
    // instead of losing letters, as with the system's own tool-tips.
    const QRect texte = fontMetrics().boundingRect(
        QRect(0, 0, qMax(1, largeurMax_ - bords), QWIDGETSIZE_MAX), Qt::TextWordWrap, text());
    const int largeur = texte.width() + bords;
    setFixedSize(largeur, heightForWidth(largeur));
}
