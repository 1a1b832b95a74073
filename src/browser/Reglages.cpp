#include "browser/Reglages.h"

#include "common/Bolvane.h"
#include "common/FichierReglage.h"
#include "platform/AppInfo.h"

#include <QFile>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <limits>

namespace Reglages {

namespace {

// The comma-delimited fields of a settings file, across its lines; nullopt when it can't be read.
std::optional<QStringList> champs(const QString& nom) {
    const auto debut = FichierReglage::lire(platform::app().cheminReglage(nom));
    if (!debut)
        return std::nullopt;
    QStringList resultat;
    for (const QString& ligne : debut->texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (ligne.trimmed().isEmpty())
            continue;
        for (const QString& champ : ligne.split(QLatin1Char(',')))
            resultat << champ.trimmed();
    }
    // The last field of a file read only in part may be cut: it counts as unreadable.
    if (!debut->entier && !resultat.isEmpty())
        resultat.removeLast();
    return resultat;
}

// A finite whole number within [min, max], a decimal part rounded half to even; nullopt otherwise.
template <typename Entier> std::optional<Entier> entier(const QString& texte) {
    bool ok = false;
    const double v = texte.isEmpty() ? 0.0 : texte.toDouble(&ok);
    if (!texte.isEmpty() && !ok)
        return std::nullopt;
    // "nan" and "inf" read as numbers, but no integer holds them.
    if (!std::isfinite(v))
        return std::nullopt;
    const double arrondi = std::nearbyint(v);
    if (arrondi < std::numeric_limits<Entier>::min() ||
        arrondi > std::numeric_limits<Entier>::max())
        return std::nullopt;
    return static_cast<Entier>(arrondi);
}

// Plain decimal text, never an exponent, with the fewest digits that read back to the same
// single-precision value ("220252352", "-120.5").
QByteArray decimal(float valeur) {
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::fixed);
    return QByteArray(texte, fin.ptr - texte);
}

} // namespace

void lireArbreCfg() {
    if (!QFile::exists(platform::app().cheminReglage(QStringLiteral("Arbre.cfg")))) {
        Bolvane::BrancheDefaut = 3;
        Bolvane::ListeGras = 0;
        Bolvane::MemoPosition = 0;
        Bolvane::ZeroPerime = 0;
        return;
    }
    const auto lus = champs(QStringLiteral("Arbre.cfg"));
    if (!lus)
        return;
    const auto champ = [&](int i) {
        return i < lus->size() ? std::optional(lus->at(i)) : std::nullopt;
    };
    const auto f1 = champ(0);
    const auto brancheDefaut = f1 ? entier<qint16>(*f1) : std::nullopt;
    if (!brancheDefaut)
        return;
    Bolvane::BrancheDefaut = *brancheDefaut;
    quint8* octets[] = {&Bolvane::ListeGras, &Bolvane::MemoPosition, &Bolvane::ZeroPerime};
    for (int i = 0; i < 3; ++i) {
        const auto texte = champ(i + 1);
        const auto valeur = texte ? entier<quint8>(*texte) : std::nullopt;
        if (!valeur)
            return;
        *octets[i] = *valeur;
    }
}

bool ecrireArbreCfg() {
    const QString ligne = QStringLiteral("%1,%2,%3,%4\r\n")
                              .arg(int(Bolvane::BrancheDefaut))
                              .arg(int(Bolvane::ListeGras))
                              .arg(int(Bolvane::MemoPosition))
                              .arg(int(Bolvane::ZeroPerime));
    return FichierReglage::ecrire(platform::app().cheminReglage(QStringLiteral("Arbre.cfg")),
                                  ligne.toUtf8());
}

std::optional<Position> lirePosIni() {
    const auto lus = champs(QStringLiteral("Pos.ini"));
    if (!lus || lus->size() < 2)
        return std::nullopt;
    bool okGauche = false;
    bool okHaut = false;
    const float gauche = lus->at(0).toFloat(&okGauche);
    const float haut = lus->at(1).toFloat(&okHaut);
    if (!okGauche || !okHaut || !std::isfinite(gauche) || !std::isfinite(haut))
        return std::nullopt;
    return Position{gauche, haut};
}

bool ecrirePosIni(const Position& position) {
    return FichierReglage::ecrire(platform::app().cheminReglage(QStringLiteral("Pos.ini")),
                                  decimal(position.gauche) + ',' + decimal(position.haut) + "\r\n");
}

} // namespace Reglages
