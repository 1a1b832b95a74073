#include "common/CheminDataCfg.h"

#include <QFile>
#include <QSaveFile>

namespace CheminDataCfg {

QString premierChamp(const QString& ligne) {
    qsizetype debut = 0;
    while (debut < ligne.size() && ligne.at(debut) == QLatin1Char(' '))
        ++debut;
    if (debut < ligne.size() && ligne.at(debut) == QLatin1Char('"')) {
        const qsizetype fin = ligne.indexOf(QLatin1Char('"'), debut + 1);
        return fin < 0 ? ligne.mid(debut + 1) : ligne.mid(debut + 1, fin - debut - 1);
    }
    const qsizetype virgule = ligne.indexOf(QLatin1Char(','), debut);
    const QString champ = virgule < 0 ? ligne.mid(debut) : ligne.mid(debut, virgule - debut);
    return champ.trimmed();
}

std::optional<QString> lire(const QString& fichier) {
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString ligne = QString::fromUtf8(f.readLine());
    while (ligne.endsWith(QLatin1Char('\n')) || ligne.endsWith(QLatin1Char('\r')))
        ligne.chop(1);
    return premierChamp(ligne);
}

bool ecrire(const QString& fichier, const QString& chemin) {
    // Written aside then renamed, so a crash never leaves half a path behind.
    QSaveFile f(fichier);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QByteArray("\"") + chemin.toUtf8() + QByteArray("\"\r\n"));
    return f.commit();
}

} // namespace CheminDataCfg
