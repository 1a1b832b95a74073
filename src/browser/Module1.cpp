/*
 * Records every tool-tip window made, together with the one made last. QPointer entries become
 * null if a window is destroyed elsewhere, so DetruireInfobulles deletes only the live ones before
 * clearing the list.
 */
#include "browser/Module1.h"

#include "browser/Infobulle.h"

#include <QList>
#include <QPointer>

namespace Module1 {

namespace {
QList<QPointer<Infobulle>>& Infobulles() {
    static QList<QPointer<Infobulle>> liste;
    return liste;
}
QPointer<Infobulle> InfobulleCourante;
} // namespace

void CreerInfobulle(QWidget* proprietaire, bool ballon) {
    InfobulleCourante = new Infobulle(proprietaire, ballon);
    Infobulles().append(InfobulleCourante);
}

void AjouterInfobulle(QWidget* controle, const QString& texte, const QColor& fond,
                      const QColor& couleurTexte, int largeurMax, int delaiInitial, int duree,
                      bool centre) {
    // Does nothing before the first CreerInfobulle, or once the last window made is gone.
    if (InfobulleCourante)
        InfobulleCourante->attacher(controle, texte, fond, couleurTexte, largeurMax, delaiInitial,
                                    duree, centre);
}

void DetruireInfobulles() {
    for (const QPointer<Infobulle>& infobulle : Infobulles())
        delete infobulle.data();
    Infobulles().clear();
}

} // namespace Module1
