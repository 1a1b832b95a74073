#include "reports/ReglageRenouveler.h"

#include "platform/AppInfo.h"

#include <QFile>
#include <QSaveFile>

namespace ReglageRenouveler {

namespace {

QString chemin() {
    return platform::app().cheminReglage(QStringLiteral("Renouveler.cfg"));
}

} // namespace

int lireMois() {
    QFile f(chemin());
    if (!f.open(QIODevice::ReadOnly))
        return moisParDefaut;
    bool ok = false;
    const int mois = f.readAll().trimmed().toInt(&ok);
    return ok && mois >= moisMin && mois <= moisMax ? mois : moisParDefaut;
}

bool ecrireMois(int mois) {
    QSaveFile f(chemin());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QByteArray::number(mois) + "\r\n");
    return f.commit();
}

} // namespace ReglageRenouveler
