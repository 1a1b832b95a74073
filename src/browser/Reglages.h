#pragma once
// The two settings files of the application folder: Arbre.cfg (display settings) and Pos.ini
// (window position in twips).

#include <optional>

namespace Reglages {

// Sets BrancheDefaut, ListeGras, MemoPosition and ZeroPerime from Arbre.cfg: 3, 0, 0, 0 when the
// file is missing; when it exists, the fields are read in order and reading stops at the first
// field that cannot be read (not a finite number in the variable's range), the others keeping
// their values. Only the start of the file is read (FichierReglage).
void lireArbreCfg();
// Writes Arbre.cfg whole with the four current settings ("3,0,1,0" and CR LF); false when it
// cannot be written.
bool ecrireArbreCfg();

struct Position {
    float gauche;
    float haut;
};
// The position saved in Pos.ini; nullopt when the file is missing or its fields are not numbers.
std::optional<Position> lirePosIni();
// Writes Pos.ini whole ("2520,1335" and CR LF), in plain decimals that read back to the same
// values; false when it cannot be written.
bool ecrirePosIni(const Position& position);

} // namespace Reglages
