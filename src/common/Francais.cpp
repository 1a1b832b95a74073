#include "common/Francais.h"

#include <QRegularExpression>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <iterator>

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
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return static_cast<float>(v);
}

std::optional<QDate> lireDate(const QString& texte) {
    static const QRegularExpression jourMoisAn(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    static const QRegularExpression moisAn(QStringLiteral("^\\s*(\\d{1,2})/(\\d{4})\\s*$"));
    QDate date;
    if (const auto m = jourMoisAn.match(texte); m.hasMatch())
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto m2 = moisAn.match(texte); m2.hasMatch())
        date = QDate(m2.captured(2).toInt(), m2.captured(1).toInt(), 1);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString majuscules(const QString& texte) {
    return texte.toUpper();
}

} // namespace Francais
