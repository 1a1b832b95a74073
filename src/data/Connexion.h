#pragma once
// Connections to kit database files, shared by every data source on the same file so that one
// transaction covers all their writes.

#include <QSqlDatabase>
#include <QString>

class QSqlError;

namespace Connexion {

// Opens the file (never creates it) or shares its open connection; returns the connection name.
// A read-only connection writes nothing but may still roll back the journal that a crash left
// beside the file, as SQLite must before the file can be read at all.
// Throws DataError when the file is missing, unreadable, locked, damaged or not a database.
QString ouvrir(const QString& fichier, bool lectureSeule);
// Gives back a connection taken by ouvrir(); the last user closes it.
void liberer(const QString& nom);
QSqlDatabase base(const QString& nom);
// Whether the database of the connection holds the table. Throws DataError when it cannot tell.
bool aLaTable(const QString& nom, const QString& table);
// Nesting of transactions on one connection: only the outermost begins and ends.
int& profondeurTransaction(const QString& nom);
// "« file name »", for messages; a very long path is shortened in its middle.
QString nomPourMessage(const QString& fichier);
// "Erreur de la base de données « file » : quoi.\n(detail)": an operation on the file that failed.
QString messageOperation(const QString& fichier, const QString& quoi, const QString& detail);
// The operations those messages name: reading a table, storing rows in it.
QString lectureDe(const QString& table);
QString enregistrementDans(const QString& table);
// The French wording of an error of the database engine on the file: locked, damaged, not a
// database, protected, or any other failure.
QString messageEchec(const QString& fichier, const QSqlError& erreur);

} // namespace Connexion
