#include "data/Connexion.h"

#include "data/DataError.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace Connexion {

namespace {
struct Etat {
    int utilisateurs = 0;
    int profondeur = 0;
};
QHash<QString, Etat>& etats() {
    static QHash<QString, Etat> e;
    return e;
}
} // namespace

// Long enough for any path a user keeps his kit under, short enough for a message box.
constexpr qsizetype longueurLisible = 120;

QString nomPourMessage(const QString& fichier) {
    QString chemin = QFileInfo(fichier).absoluteFilePath();
    if (chemin.size() > longueurLisible) {
        // The start says where, the end which file: the middle goes.
        qsizetype debut = longueurLisible / 3;
        qsizetype fin = chemin.size() - (longueurLisible - debut - 1);
        if (chemin.at(debut - 1).isHighSurrogate())
            --debut;
        if (chemin.at(fin).isLowSurrogate())
            ++fin;
        chemin = chemin.left(debut) + QChar(0x2026) + chemin.mid(fin);
    }
    return QStringLiteral("« %1 »").arg(chemin);
}

QString messageOperation(const QString& fichier, const QString& quoi, const QString& detail) {
    return QStringLiteral("Erreur de la base de données %1 : %2.\n(%3)")
        .arg(nomPourMessage(fichier), quoi, detail);
}

QString lectureDe(const QString& table) {
    return QStringLiteral("lecture de la table « %1 »").arg(table);
}

QString enregistrementDans(const QString& table) {
    return QStringLiteral("enregistrement dans « %1 »").arg(table);
}

QString messageEchec(const QString& fichier, const QSqlError& erreur) {
    const QString nom = nomPourMessage(fichier);
    // Primary result codes of SQLite; the driver may report extended ones.
    switch (erreur.nativeErrorCode().toInt() & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral("La base de données %1 est occupée par un autre programme ; "
                              "réessayez dans un instant.")
            .arg(nom);
    case 8: // SQLITE_READONLY: the journal of an interrupted write cannot be rolled back
        return QStringLiteral("La base de données %1 doit être remise en état après un arrêt "
                              "brutal, mais le fichier ou son dossier est protégé en écriture.")
            .arg(nom);
    case 11: // SQLITE_CORRUPT
        return QStringLiteral("La base de données %1 est endommagée.\n(%2)")
            .arg(nom, erreur.text());
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("Le fichier %1 ne peut pas être lu : vérifiez les droits d'accès "
                              "au fichier et à son dossier.")
            .arg(nom);
    case 26: // SQLITE_NOTADB
        return QStringLiteral("Le fichier %1 n'est pas une base de données de la bolvane.")
            .arg(nom);
    default:
        return QStringLiteral("La base de données %1 n'a pas pu être lue.\n(%2)")
            .arg(nom, erreur.text());
    }
}

namespace {

// A URI that opens the file for reading and writing but never creates it.
QString uri(const QString& chemin) {
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(chemin, "/")) +
           QStringLiteral("?mode=rw");
}

} // namespace

QString ouvrir(const QString& fichier, bool lectureSeule) {
    const QFileInfo info(fichier);
    const QString nom = (lectureSeule ? QStringLiteral("lecture:") : QStringLiteral("ecriture:")) +
                        info.absoluteFilePath();
    auto it = etats().find(nom);
    if (it != etats().end()) {
        ++it->utilisateurs;
        return nom;
    }
    if (!info.isFile())
        throw DataError(
            QStringLiteral("La base de données %1 est introuvable.").arg(nomPourMessage(fichier)));
    if (!info.isReadable())
        throw DataError(QStringLiteral("Le fichier %1 ne peut pas être lu : vous n'avez pas le "
                                       "droit de le lire.")
                            .arg(nomPourMessage(fichier)));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
    db.setDatabaseName(uri(info.absoluteFilePath()));
    // Even a reader opens the file for writing: after a crash during a save, SQLite must roll
    // the journal back before anyone may read, and a connection opened read-only cannot. A
    // reader then refuses every write of its own (query_only). A writer holding the file makes
    // others wait a little, never forever.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=3000"));
    bool valide = db.open();
    QSqlError erreur = db.lastError();
    if (valide) {
        QSqlQuery q(db);
        valide = (!lectureSeule || q.exec(QStringLiteral("PRAGMA query_only = ON"))) &&
                 q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        erreur = q.lastError();
    }
    if (!valide) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nom);
        throw DataError(messageEchec(fichier, erreur));
    }
    etats().insert(nom, Etat{1, 0});
    return nom;
}

void liberer(const QString& nom) {
    auto it = etats().find(nom);
    if (it == etats().end() || --it->utilisateurs > 0)
        return;
    etats().erase(it);
    {
        QSqlDatabase db = QSqlDatabase::database(nom, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

QSqlDatabase base(const QString& nom) {
    return QSqlDatabase::database(nom, false);
}

bool aLaTable(const QString& nom, const QString& table) {
    QSqlDatabase db = base(nom);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    if (!q.exec())
        // The connection is named after its file: "lecture:" or "ecriture:" and the path.
        throw DataError(messageEchec(nom.mid(nom.indexOf(QLatin1Char(':')) + 1), q.lastError()));
    return q.next();
}

int& profondeurTransaction(const QString& nom) {
    return etats()[nom].profondeur;
}

} // namespace Connexion
