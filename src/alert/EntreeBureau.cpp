/*
 * Builds and reads freedesktop desktop entries. echapper and desechapper handle string escapes,
 * while argument and ligneExec produce the quoted Exec line. entree stores both that Exec line and
 * the escaped raw command under CleCommande, so the command can be recovered exactly. valeurBrute
 * then desechapper does the recovering. entreeMasquee writes a Hidden entry. valeurBrute is a
 * plain line scanner of the [Desktop Entry] group.
 */
#include "alert/EntreeBureau.h"

#include <QStringList>
#include <algorithm>

namespace EntreeBureau {

namespace {

// Characters that oblige an Exec argument to be quoted.
bool reserve(QChar c) {
    return QStringLiteral(" \t\n\"'\\><~|&;$*?#()`").contains(c);
}

// One Exec argument, quoted when it holds a reserved character (the program always is).
QString argument(const QString& texte, bool toujoursCite) {
    const bool citer =
        toujoursCite || texte.isEmpty() || std::any_of(texte.begin(), texte.end(), reserve);
    QString resultat;
    for (const QChar c : texte) {
        if (citer && QStringLiteral("\"`$\\").contains(c))
            resultat += QLatin1Char('\\');
        resultat += c;
        // A lone "%" would start a field code.
        if (c == QLatin1Char('%'))
            resultat += QLatin1Char('%');
    }
    return citer ? QLatin1Char('"') + resultat + QLatin1Char('"') : resultat;
}

} // namespace

// A blank is escaped only in first or last place: " a b " becomes "\sa b\s".
QString echapper(const QString& texte) {
    QString resultat;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('\\'))
            resultat += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            resultat += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            resultat += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            resultat += QLatin1String("\\t");
        else if (c == QLatin1Char(' ') && (i == 0 || i == texte.size() - 1))
            resultat += QLatin1String("\\s");
        else
            resultat += c;
    }
    return resultat;
}

QString desechapper(const QString& valeur) {
    QString resultat;
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        const QChar c = valeur.at(i);
        // A backslash in last place is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == valeur.size()) {
            resultat += c;
            continue;
        }
        const QChar suivant = valeur.at(++i);
        switch (suivant.unicode()) {
        case 's':
            resultat += QLatin1Char(' ');
            break;
        case 'n':
            resultat += QLatin1Char('\n');
            break;
        case 'r':
            resultat += QLatin1Char('\r');
            break;
        case 't':
            resultat += QLatin1Char('\t');
            break;
        case '\\':
            resultat += QLatin1Char('\\');
            break;
        // An unknown escape keeps both characters: "\q" stays "\q".
        default:
            resultat += c;
            resultat += suivant;
        }
    }
    return resultat;
}

QString ligneExec(const QString& commande) {
    // The split point is the first blank after the last "/", so blanks in folders stay in the
    // program. With no "/", the search starts at 0. For "/opt/mon dossier/Alerte auto", the
    // program is "/opt/mon dossier/Alerte" and the arguments are ["auto"].
    const qsizetype blanc = commande.indexOf(QLatin1Char(' '), commande.lastIndexOf('/') + 1);
    const QString programme = blanc < 0 ? commande : commande.left(blanc);
    QString ligne = argument(programme, true);
    if (blanc >= 0) {
        const QStringList mots =
            commande.mid(blanc + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& mot : mots)
            ligne += QLatin1Char(' ') + argument(mot, false);
    }
    // The quoted line is escaped once more as a string value, so "\$" is written "\\$".
    return echapper(ligne);
}

QByteArray entree(const QString& nom, const QString& commande) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n%3=%4\n")
        .arg(echapper(nom), ligneExec(commande), QLatin1String(CleCommande), echapper(commande))
        .toUtf8();
}

QByteArray entreeMasquee(const QString& nom) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nHidden=true\n")
        .arg(echapper(nom))
        .toUtf8();
}

// Keys outside [Desktop Entry], comment lines and lines without "=" are skipped. Keys are compared
// trimmed, so "Name[fr]" never matches "Name". The first match wins. Leading blanks of the value
// go while trailing ones stay, and CRLF line ends are handled.
std::optional<QString> valeurBrute(const QByteArray& contenu, const QString& cle) {
    bool dansGroupe = false;
    const QStringList lignes = QString::fromUtf8(contenu).split(QLatin1Char('\n'));
    for (QString ligne : lignes) {
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        if (ligne.startsWith(QLatin1Char('['))) {
            dansGroupe = ligne.trimmed() == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (!dansGroupe || ligne.startsWith(QLatin1Char('#')) || egal < 0)
            continue;
        if (ligne.left(egal).trimmed() != cle)
            continue;
        QString valeur = ligne.mid(egal + 1);
        while (valeur.startsWith(QLatin1Char(' ')))
            valeur.remove(0, 1);
        return valeur;
    }
    return std::nullopt;
}

} // namespace EntreeBureau
