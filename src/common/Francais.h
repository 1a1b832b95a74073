#pragma once
// French number and date text, whatever the machine's locale: every stored and typed text of
// the kit uses a decimal comma and day/month/year dates.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <optional>

namespace Francais {

const QLocale& locale();

// A number as the program shows it: decimal comma, no group separator, no exponent, the fewest
// digits that read back (lireNombre) to the same single-precision value ("3", "0,25",
// "123456,75").
QString texteNombre(double valeur);
// A stored column value as text: numbers as above, text as stored, null as "".
QString texte(const QVariant& valeur);
// A number typed with a decimal comma (blanks around it allowed); nullopt when it is not one.
std::optional<float> lireNombre(const QString& texte);
// A date written day/month/year ("01/05/2019") or month/year ("05/2019", the first of that
// month); nullopt when the text does not read as a date.
std::optional<QDate> lireDate(const QString& texte);
// Upper case with accented letters ("é" gives "É").
QString majuscules(const QString& texte);

} // namespace Francais
