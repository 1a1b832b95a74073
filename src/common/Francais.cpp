#include "common/Francais.h"

#include <QRegularExpression>
#include <cmath>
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
    // Rounding to single precision first keeps 0.1f from showing as 0,1000000015.
    const float simple = static_cast<float>(valeur);
    QString s = locale().toString(static_cast<double>(simple), 'g', 7);
    return s;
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
