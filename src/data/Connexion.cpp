#include "data/Connexion.h"

#include "data/DataError.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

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

QString nomPourMessage(const QString& fichier) {
    return QStringLiteral("« %1 »").arg(QFileInfo(fichier).absoluteFilePath());
}

QString ouvrir(const QString& fichier, bool lectureSeule) {
    const QFileInfo info(fichier);
    const QString nom = (lectureSeule ? QStringLiteral("lecture:") : QStringLiteral("ecriture:")) +
                        info.absoluteFilePath();
    auto it = etats().find(nom);
    if (it != etats().end()) {
        ++it->utilisateurs;
        return nom;
    }
    // SQLite would create a missing file: a kit database is never created by opening it.
    if (!info.isFile())
        throw DataError(
            QStringLiteral("La base de données %1 est introuvable.").arg(nomPourMessage(fichier)));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
    db.setDatabaseName(info.absoluteFilePath());
    // A writer holding the file makes readers wait a little, never forever.
    db.setConnectOptions(lectureSeule
                             ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000")
                             : QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    bool valide = db.open();
    QSqlError erreur = db.lastError();
    if (valide) {
        QSqlQuery q(db);
        valide = q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        erreur = q.lastError();
    }
    if (!valide) {
        const QString detail = erreur.text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nom);
        // SQLITE_BUSY: another program is writing the file, which is not damaged for that.
        if (erreur.nativeErrorCode() == QLatin1String("5"))
            throw DataError(QStringLiteral("La base de données %1 est occupée ; réessayez.\n(%2)")
                                .arg(nomPourMessage(fichier), detail));
        throw DataError(QStringLiteral("Le fichier %1 n'est pas une base de données de la bolvane "
                                       "ou il est endommagé.\n(%2)")
                            .arg(nomPourMessage(fichier), detail));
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

int& profondeurTransaction(const QString& nom) {
    return etats()[nom].profondeur;
}

} // namespace Connexion
