/*
 * Builds the program's fixed selections as RecordSource values: a table, a condition with "?"
 * placeholders, the values bound to them in order, and an optional filter on each row's values.
 */
#include "data/RecordSource.h"

#include "data/Colonnes.h"

RecordSource RecordSource::tableEntiere(const QString& table) {
    return {table, {}, {}, {}};
}

RecordSource RecordSource::kitParIndex(qint64 index) {
    return {QStringLiteral("Bolvane"), QStringLiteral("\"Index\" = ?"), {index}, {}};
}

RecordSource RecordSource::materielDivers() {
    // Folded once, on first use; folding both sides makes the match ignore letter case, accented
    // letters included.
    static const QString motif = QStringLiteral("Matériel divers").toCaseFolded();
    return {QStringLiteral("Bolvane"), {}, {}, [](const QVariantList& ligne) {
                // A row too short to hold a Categorie column is left out rather than read out of
                // range.
                return ligne.size() > ColBolvane::Categorie &&
                       ligne.at(ColBolvane::Categorie).toString().toCaseFolded().contains(motif);
            }};
}

RecordSource RecordSource::branchesMeres() {
    // An Enfant that is null does not equal '' in SQL, so only rows holding an empty text are
    // mother branches.
    return {QStringLiteral("Arbre"), QStringLiteral("Enfant = ''"), {}, {}};
}

RecordSource RecordSource::branchesDe(const QString& parent) {
    return {QStringLiteral("Arbre"), QStringLiteral("Parent = ?"), {parent}, {}};
}

RecordSource RecordSource::arbreParIndex(qint64 index) {
    return {QStringLiteral("Arbre"), QStringLiteral("\"Index\" = ?"), {index}, {}};
}

RecordSource RecordSource::formeNommee(const QString& forme) {
    return {QStringLiteral("Forme"), QStringLiteral("\"Forme pharmaceutique\" = ?"), {forme}, {}};
}
