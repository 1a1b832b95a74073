#pragma once
// Connections to kit database files, shared by every data source on the same file so that one
// transaction covers all their writes.

#include <QSqlDatabase>
#include <QString>

namespace Connexion {

// Opens the file (never creates it) or shares its open connection; returns the connection name.
// Throws DataError when the file is missing or is not a database.
QString ouvrir(const QString& fichier, bool lectureSeule);
// Gives back a connection taken by ouvrir(); the last user closes it.
void liberer(const QString& nom);
QSqlDatabase base(const QString& nom);
// Nesting of transactions on one connection: only the outermost begins and ends.
int& profondeurTransaction(const QString& nom);
// "« file name »", for messages.
QString nomPourMessage(const QString& fichier);

} // namespace Connexion
