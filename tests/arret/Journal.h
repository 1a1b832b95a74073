#pragma once
// The record that the saving child keeps of its operations, one line each, fields separated by
// tabs: "debut" before an operation begins, "fait" once it is committed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace Journal {

struct Operation {
    enum class Genre { Nouveau, Modifie, Supprime };
    bool faite = false;
    Genre genre = Genre::Nouveau;
    qint64 index = -1; // -1 for a new item before its save
    QString nom;
    float quantite = 0;
};

inline QByteArray ligne(const Operation& op) {
    const char* genres[] = {"N", "M", "S"};
    return (QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                .arg(op.faite ? QStringLiteral("fait") : QStringLiteral("debut"))
                .arg(QLatin1String(genres[static_cast<int>(op.genre)]))
                .arg(op.index)
                .arg(op.nom)
                .arg(op.quantite))
        .toUtf8();
}

// The whole lines of a record; a last line cut short by a kill is left out.
inline QList<Operation> lire(const QByteArray& contenu) {
    QList<Operation> operations;
    const qsizetype fin = contenu.lastIndexOf('\n');
    for (const QByteArray& l : contenu.left(fin + 1).split('\n')) {
        const QStringList champs = QString::fromUtf8(l).split(QLatin1Char('\t'));
        if (champs.size() != 5)
            continue;
        Operation op;
        op.faite = champs[0] == QLatin1String("fait");
        op.genre = champs[1] == QLatin1String("N")   ? Operation::Genre::Nouveau
                   : champs[1] == QLatin1String("M") ? Operation::Genre::Modifie
                                                     : Operation::Genre::Supprime;
        op.index = champs[2].toLongLong();
        op.nom = champs[3];
        op.quantite = champs[4].toFloat();
        operations << op;
    }
    return operations;
}

} // namespace Journal
