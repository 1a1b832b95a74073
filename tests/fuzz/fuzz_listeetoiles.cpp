// Star lists. The input's lines are elements: the first is also taken as a whole list and the
// second as an element of it. Membership is the search for "*element*"; removing an element
// leaves none of it; a list built element by element holds each, and removing one keeps the
// others.

#include "Verification.h"
#include "common/ListeEtoiles.h"

#include <QStringList>

using namespace ListeEtoiles;

namespace {

bool elementValide(const QString& e) {
    return !e.isEmpty() && !e.contains(QLatin1Char('*'));
}

bool bienFormee(const QString& liste) {
    return liste.startsWith(QLatin1Char('*')) && liste.endsWith(QLatin1Char('*'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lignes = QString::fromUtf8(octets(data, size)).split(QLatin1Char('\n'));
    const QString liste = lignes.value(0);
    const QString element = lignes.value(1);
    const QString jeton = QLatin1Char('*') + element + QLatin1Char('*');
    exiger(contient(liste, element) == liste.contains(jeton), "membership", liste);
    if (elementValide(element))
        exiger(!contient(retire(liste, element), element), "nothing left of a removed element",
               liste + QLatin1Char('\n') + element);

    QStringList elements;
    QString construite = vide;
    for (const QString& e : lignes)
        if (elementValide(e)) {
            elements << e;
            construite = ajoute(construite, e);
        }
    exiger(bienFormee(construite), "a built list is well formed", construite);
    for (const QString& e : elements) {
        exiger(contient(construite, e), "an element added is a member", construite);
        const QString reste = retire(construite, e);
        exiger(bienFormee(reste) && !contient(reste, e), "an element removed is gone", reste);
        for (const QString& autre : elements)
            exiger(autre == e || contient(reste, autre), "the other elements stay", reste);
    }
    return 0;
}
