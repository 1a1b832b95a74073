#pragma once
// One tool-tip window: a coloured label that a control shows while the mouse rests on it.

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QTimer>

class Infobulle : public QLabel {
    Q_OBJECT
public:
    Infobulle(QWidget* proprietaire, bool ballon);

    void attacher(QWidget* controle, const QString& texte, const QColor& fond,
                  const QColor& couleurTexte, int largeurMax, int delaiInitial, int duree,
                  bool centre);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void apparaitre();
    void ajusterTaille();

    bool ballon_;
    bool centre_ = false;
    int largeurMax_ = 0;
    QPointer<QWidget> controle_;
    QTimer attente_;
    QTimer affichage_;
};
