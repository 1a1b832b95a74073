#pragma once
// The shapes of the editor's field texts: typed fractions, the expiry month and its prefix.

#include <QString>

namespace ChampsMedicament {

// "Mauvais format de date !" message, shown for a refused expiry month.
extern const QString mauvaiseDate;

// "1/4", "1/2" and "3/4" (the whole text) as "0,25", "0,50" and "0,75"; then every "." as ",".
QString quantiteSaisie(const QString& reponse);
// mm/aaaa with a month from 01 to 12 and a four-digit year.
bool moisAnValide(const QString& texte);
// The stored expiry: "" or "01/" followed by a valid mm/aaaa.
bool peremptionValide(const QString& texte);
// The last 7 characters (mm/aaaa out of "01/mm/aaaa"), the whole text when shorter.
QString sansPrefixe(const QString& peremption);
// "01/" before a non-empty text.
QString avecPrefixe(const QString& moisAn);

} // namespace ChampsMedicament
