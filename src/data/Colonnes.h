/*
 * The fixed position of each column in a kit table row, one namespace per table, so that shared
 * names such as Index do not clash.
 */
#pragma once
// Column ordinals of the kit tables.

namespace ColBolvane {
enum : int {
    Index = 0,
    Medicament = 1,
    FormePharma = 2,
    Quantite = 3,
    Peremption = 4,
    Categorie = 5,
    QuantiteAlerte = 6,
    QuantiteGroupe = 7,
    Groupe = 8,
    Prix = 9,
};
}

namespace ColArbre {
enum : int { Index = 0, Parent = 1, Enfant = 2 };
}

namespace ColForme {
enum : int { FormePharmaceutique = 0 };
}
