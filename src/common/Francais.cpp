#include "common/Francais.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace Francais {

const QLocale& locale() {
    static const QLocale fr = [] {
        QLocale l(QLocale::French, QLocale::France);
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    return fr;
}

QString texteNombre(double valeur) {
    if (valeur == 0)
        return QStringLiteral("0");
    // Shortest digits of the single-precision value, so 0.1f shows as 0,1 and 123456.75 keeps
    // all its digits. A value beyond single precision's range keeps its double digits.
    char chiffres[400];
    const bool simple = std::isfinite(valeur) && std::fabs(valeur) <= FLT_MAX;
    const auto fin = simple ? std::to_chars(std::begin(chiffres), std::end(chiffres),
                                            static_cast<float>(valeur), std::chars_format::fixed)
                            : std::to_chars(std::begin(chiffres), std::end(chiffres), valeur,
                                            std::chars_format::fixed);
    return QString::fromLatin1(chiffres, fin.ptr - chiffres)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

QString texte(const QVariant& valeur) {
    if (valeur.isNull())
        return QString();
    switch (valeur.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return texteNombre(valeur.toDouble());
    default:
        return valeur.toString();
    }
}

std::optional<float> lireNombre(const QString& texte) {
    bool ok = false;
    const double v = locale().toDouble(texte.trimmed(), &ok);
    // Beyond the range of single precision a quantity would be stored as infinite.
    if (!ok || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(v);
}

namespace {

// The blanks a date may have around it: space, tab, line feed, vertical tab, form feed, return.
bool blanc(QChar c) {
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

// The number written with `min` to `max` ASCII digits that the text holds whole; -1 otherwise.
int nombre(QStringView texte, int min, int max) {
    if (texte.size() < min || texte.size() > max)
        return -1;
    int n = 0;
    for (QChar c : texte) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

} // namespace

std::optional<QDate> lireDate(const QString& texte) {
    // Read by hand: the list tests every row's date, a pattern match each time is too slow.
    QStringView t(texte);
    while (!t.isEmpty() && blanc(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && blanc(t.back()))
        t.chop(1);
    const qsizetype barre1 = t.indexOf(QLatin1Char('/'));
    const qsizetype barre2 = barre1 < 0 ? -1 : t.indexOf(QLatin1Char('/'), barre1 + 1);
    QDate date;
    if (barre2 >= 0) {
        const int jour = nombre(t.first(barre1), 1, 2);
        const int mois = nombre(t.sliced(barre1 + 1, barre2 - barre1 - 1), 1, 2);
        const int an = nombre(t.sliced(barre2 + 1), 4, 4);
        if (jour >= 0 && mois >= 0 && an >= 0)
            date = QDate(an, mois, jour);
    } else if (barre1 >= 0) {
        const int mois = nombre(t.first(barre1), 1, 2);
        const int an = nombre(t.sliced(barre1 + 1), 4, 4);
        if (mois >= 0 && an >= 0)
            date = QDate(an, mois, 1);
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString majuscules(const QString& texte) {
    return texte.toUpper();
}

} // namespace Francais
