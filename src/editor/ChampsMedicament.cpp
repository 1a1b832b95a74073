/*
 * Converts and checks the editor's field texts. Typed fractions become decimal quantities written
 * with a comma, and the expiry date moves between the stored 01/mm/aaaa form and the typed mm/aaaa
 * form.
 */
#include "editor/ChampsMedicament.h"

#include "common/Francais.h"

#include <QRegularExpression>

namespace ChampsMedicament {

const QString mauvaiseDate = QStringLiteral("Mauvais format de date !\n\nmm/aaaa !!!");

QString quantiteSaisie(const QString& reponse) {
    QString texte = reponse;
    if (texte == QLatin1String("1/4"))
        texte = QStringLiteral("0,25");
    else if (texte == QLatin1String("1/2"))
        texte = QStringLiteral("0,50");
    else if (texte == QLatin1String("3/4"))
        texte = QStringLiteral("0,75");
    return texte.replace(QLatin1Char('.'), QLatin1Char(','));
}

bool moisAnValide(const QString& texte) {
    // Anchored at the very end: "$" would also let a final line feed through.
    static const QRegularExpression forme(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{2}/[0-9]{4}")));
    // The pattern checks only the digits and the slash; Francais::lireDate must also accept the
    // text.
    return forme.match(texte).hasMatch() && Francais::lireDate(texte).has_value();
}

bool peremptionValide(const QString& texte) {
    // Ten characters, the 01/ prefix and then a valid mm/aaaa; any other first day is refused.
    return texte.isEmpty() || (texte.size() == 10 && texte.startsWith(QLatin1String("01/")) &&
                               moisAnValide(texte.mid(3)));
}

QString sansPrefixe(const QString& peremption) {
    // A shorter text comes back whole, so an empty field stays empty.
    return peremption.right(7);
}

QString avecPrefixe(const QString& moisAn) {
    return moisAn.isEmpty() ? moisAn : QStringLiteral("01/") + moisAn;
}

} // namespace ChampsMedicament
