/*
 * Reads and writes the data-folder path kept as the first line of a settings file, written as a
 * double-quoted field ending in CR LF.
 */
#include "common/CheminDataCfg.h"

#include "common/FichierReglage.h"

namespace CheminDataCfg {

// Leading spaces are skipped. A quoted field runs to the next quote, or to the end of the line
// when it is unclosed, and keeps its inner spaces. An unquoted field ends at the first comma and
// is trimmed. For example, '  "a, b",c' gives "a, b", and ' a b ,c' gives "a b".
QString premierChamp(const QString& ligne) {
    qsizetype debut = 0;
    while (debut < ligne.size() && ligne.at(debut) == QLatin1Char(' '))
        ++debut;
    if (debut < ligne.size() && ligne.at(debut) == QLatin1Char('"')) {
        const qsizetype fin = ligne.indexOf(QLatin1Char('"'), debut + 1);
        return fin < 0 ? ligne.mid(debut + 1) : ligne.mid(debut + 1, fin - debut - 1);
    }
    const qsizetype virgule = ligne.indexOf(QLatin1Char(','), debut);
    const QString champ = virgule < 0 ? ligne.mid(debut) : ligne.mid(debut, virgule - debut);
    return champ.trimmed();
}

std::optional<QString> lire(const QString& fichier) {
    const auto debut = FichierReglage::lire(fichier);
    if (!debut)
        return std::nullopt;
    const qsizetype finLigne = debut->texte.indexOf(QLatin1Char('\n'));
    // A first line longer than any path is not a path this program wrote.
    if (finLigne < 0 && !debut->entier)
        return std::nullopt;
    // With no newline, finLigne is -1 and left returns the whole text; this only happens when the
    // file was read entire.
    QString ligne = debut->texte.left(finLigne);
    while (ligne.endsWith(QLatin1Char('\r')))
        ligne.chop(1);
    return premierChamp(ligne);
}

bool ecrire(const QString& fichier, const QString& chemin) {
    // The path is UTF-8 encoded between double quotes; a path that contains a quote would be cut
    // short when read back by premierChamp.
    return FichierReglage::ecrire(fichier, '"' + chemin.toUtf8() + "\"\r\n");
}

} // namespace CheminDataCfg
