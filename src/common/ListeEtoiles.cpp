/*
 * Every operation searches the plain text for the token "*element*", so "1" is not found inside
 * "*12*". ajoute expects the list to end with "*", as vide does.
 */
#include "common/ListeEtoiles.h"

namespace ListeEtoiles {

static QString jeton(const QString& element) {
    return QLatin1Char('*') + element + QLatin1Char('*');
}

bool contient(const QString& liste, const QString& element) {
    return liste.contains(jeton(element), Qt::CaseSensitive);
}

QStringList elements(const QString& liste) {
    return liste.split(QLatin1Char('*'), Qt::SkipEmptyParts);
}

// The element is appended without checking for it first, so it can appear twice; retire removes
// every copy.
QString ajoute(const QString& liste, const QString& element) {
    return liste + element + QLatin1Char('*');
}

QString retire(const QString& liste, const QString& element) {
    // One pass leaves the second of two neighbours ("*5*5*" gives "*5*"): they share a "*".
    QString resultat = liste;
    // Each replace shortens the text, so the loop ends once no token is left.
    while (resultat.contains(jeton(element), Qt::CaseSensitive))
        resultat.replace(jeton(element), QStringLiteral("*"), Qt::CaseSensitive);
    return resultat;
}

} // namespace ListeEtoiles
