#include "common/ListeEtoiles.h"

namespace ListeEtoiles {

static QString jeton(const QString& element) {
    return QLatin1Char('*') + element + QLatin1Char('*');
}

bool contient(const QString& liste, const QString& element) {
    return liste.contains(jeton(element), Qt::CaseSensitive);
}

QString ajoute(const QString& liste, const QString& element) {
    return liste + element + QLatin1Char('*');
}

QString retire(const QString& liste, const QString& element) {
    QString resultat = liste;
    return resultat.replace(jeton(element), QStringLiteral("*"), Qt::CaseSensitive);
}

} // namespace ListeEtoiles
