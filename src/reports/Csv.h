#pragma once
// Tables written as CSV for a spreadsheet set to French: UTF-8 with a byte-order mark, ";"
// between fields, CR LF after each row, fields quoted as RFC 4180 says.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Csv {

// The field as written: between double quotes, inner quotes doubled, when it holds ";", '"',
// CR or LF; as it is otherwise.
QString champ(const QString& texte);
// The whole file: the byte-order mark, then every row.
QByteArray document(const QList<QStringList>& lignes);

// Asks for a file with the save dialog, proposing `nomPropose` in the user's home folder, and
// writes the rows to it whole; tells the user in French where the file went or why it could not
// be written. false when cancelled or not written.
bool exporter(const QString& titre, const QString& nomPropose, const QList<QStringList>& lignes);

} // namespace Csv
