/*
 * Creates an empty kit file and checks an existing one. creerBaseVide opens a QSQLITE connection
 * of its own on the new file, runs the three CREATE TABLE statements and removes the connection
 * afterwards. verifierKit reads each table through a DataSource and compares its column count with
 * this version's.
 */
#include "data/KitSchema.h"

#include "data/Connexion.h"
#include "data/DataError.h"
#include "data/DataSource.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace KitSchema {

void creerBaseVide(const QString& fichier) {
    // Refusing an existing file keeps its tables from ever being opened and added to here.
    if (QFileInfo::exists(fichier))
        throw DataError(
            QStringLiteral("Le fichier %1 existe déjà.").arg(Connexion::nomPourMessage(fichier)));
    // The "creation:" prefix keeps this connection's name distinct from other connections on the
    // same file.
    const QString nom = QStringLiteral("creation:") + fichier;
    QString erreur;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(fichier);
        if (!db.open()) {
            erreur = db.lastError().text();
        } else {
            QSqlQuery q(db);
            const char* tables[] = {
                "CREATE TABLE Bolvane (\"Index\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                "Medicament TEXT, FormePharma TEXT, Quantite REAL, Peremption TEXT, "
                "Categorie TEXT, QuantiteAlerte REAL, QuantiteGroupe REAL, Groupe TEXT, Prix TEXT)",
                "CREATE TABLE Arbre (\"Index\" INTEGER PRIMARY KEY AUTOINCREMENT, Parent TEXT, "
                "Enfant TEXT)",
                "CREATE TABLE Forme (\"Forme pharmaceutique\" TEXT)"};
            // After the first failure the remaining statements are skipped and the first error is
            // the one reported.
            for (const char* sql : tables)
                if (erreur.isEmpty() && !q.exec(QString::fromUtf8(sql)))
                    erreur = q.lastError().text();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nom);
    if (!erreur.isEmpty())
        throw DataError(QStringLiteral("Impossible de créer la base de données %1.\n(%2)")
                            .arg(Connexion::nomPourMessage(fichier), erreur));
}

void verifierKit(const QString& fichier) {
    // Tables of this version and the number of their columns.
    const std::pair<const char*, int> tables[] = {{"Bolvane", 10}, {"Arbre", 3}, {"Forme", 1}};
    DataSource kit;
    kit.setDatabase(fichier);
    for (const auto& [nom, colonnes] : tables) {
        const QString table = QString::fromLatin1(nom);
        // The condition "0" is always false, so the refresh yields the columns and no row.
        kit.setRecordSource({table, QStringLiteral("0"), {}, {}});
        kit.refresh();
        // Only too few columns are refused, extra ones are accepted; a Bolvane table of 7 columns
        // is reported as "(7 sur 10)".
        if (kit.columnCount() < colonnes)
            throw DataError(QStringLiteral("Il manque des colonnes de cette version à la table "
                                           "« %1 » du fichier %2 (%3 sur %4) : c'est la base "
                                           "d'une ancienne version, qui n'a pas été mise à "
                                           "jour.")
                                .arg(table, Connexion::nomPourMessage(fichier))
                                .arg(kit.columnCount())
                                .arg(colonnes));
    }
}

} // namespace KitSchema
