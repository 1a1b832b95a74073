#include "browser/Reglages.h"

#include "common/Bolvane.h"
#include "platform/AppInfo.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <limits>

namespace Reglages {

namespace {

// The comma-delimited fields of a settings file, across its lines; nullopt when it can't be read.
std::optional<QStringList> champs(const QString& nom) {
    QFile f(platform::app().cheminReglage(nom));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList resultat;
    const QString contenu = QString::fromUtf8(f.readAll());
    for (const QString& ligne : contenu.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (ligne.trimmed().isEmpty())
            continue;
        for (const QString& champ : ligne.split(QLatin1Char(',')))
            resultat << champ.trimmed();
    }
    return resultat;
}

// A whole number within [min, max], a decimal part rounded half to even; nullopt otherwise.
template <typename Entier> std::optional<Entier> entier(const QString& texte) {
    bool ok = false;
    const double v = texte.isEmpty() ? 0.0 : texte.toDouble(&ok);
    if (!texte.isEmpty() && !ok)
        return std::nullopt;
    const double arrondi = std::nearbyint(v);
    if (arrondi < std::numeric_limits<Entier>::min() ||
        arrondi > std::numeric_limits<Entier>::max())
        return std::nullopt;
    return static_cast<Entier>(arrondi);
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
    QSaveFile f(platform::app().cheminReglage(QStringLiteral("Arbre.cfg")));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QString ligne = QStringLiteral("%1,%2,%3,%4\r\n")
                              .arg(int(Bolvane::BrancheDefaut))
                              .arg(int(Bolvane::ListeGras))
                              .arg(int(Bolvane::MemoPosition))
                              .arg(int(Bolvane::ZeroPerime));
    f.write(ligne.toUtf8());
    return f.commit();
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
    QSaveFile f(platform::app().cheminReglage(QStringLiteral("Pos.ini")));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QString ligne = QString::number(position.gauche, 'g', 7) + QLatin1Char(',') +
                          QString::number(position.haut, 'g', 7) + QStringLiteral("\r\n");
    f.write(ligne.toUtf8());
    return f.commit();
}

} // namespace Reglages
