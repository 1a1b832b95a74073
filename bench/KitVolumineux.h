#pragma once
// Large kits for the benchmarks, made the same way every time.
//
// A kit of n rows: 31 branches (the mothers "Toute la bolvane", "Matériel divers",
// "Disciplines" and "Urgences", 27 sub-branches), a third of the rows under two categories, 10%
// expired, 5% at or below their alert quantity, 6% in groups of three. A sound kit has neither
// expired nor low rows. An old kit has the seven columns of the first layout and its own tree.

#include <QString>

namespace KitVolumineux {

enum class Sorte { Courant, Sain, Ancien };

// Writes the kit to `fichier`, which must not exist.
void fabriquer(const QString& fichier, int lignes, Sorte sorte);

} // namespace KitVolumineux
