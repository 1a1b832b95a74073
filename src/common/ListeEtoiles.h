#pragma once
// Star lists: "*" alone is empty, every element is followed by "*" ("*a*b*").

#include <QString>
#include <QStringList>

namespace ListeEtoiles {

inline const QString vide = QStringLiteral("*");

// Case-sensitive membership: "*" + element + "*" occurs in the list.
bool contient(const QString& liste, const QString& element);
// The elements, in order.
QStringList elements(const QString& liste);
// The list with the element appended.
QString ajoute(const QString& liste, const QString& element);
// The list with every occurrence of the element's token reduced to a single "*".
QString retire(const QString& liste, const QString& element);

} // namespace ListeEtoiles
