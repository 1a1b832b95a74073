#pragma once
// How many months ahead the restock list looks, kept in Renouveler.cfg beside the other settings
// files: the number followed by CR LF.

namespace ReglageRenouveler {

inline constexpr int moisMin = 1;
inline constexpr int moisMax = 12;
inline constexpr int moisParDefaut = 2;

// The saved number; the default when the file is missing or does not hold a number from 1 to 12.
int lireMois();
// Writes the file whole; false when it cannot be written.
bool ecrireMois(int mois);

} // namespace ReglageRenouveler
