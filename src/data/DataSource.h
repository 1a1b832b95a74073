#pragma once
// A data source: a database file, a record source and, once refreshed, a record set with a
// current row. Columns are read and written by ordinal. Failures throw DataError.
//
// The record set is read as it is visited, a short page of rows at a time in the order of the
// rows' keys: a scan that stops early reads little beyond its row, and no table is ever held
// whole in memory. No statement stays open between two calls, so an idle record set keeps no
// lock on the file. Each page reads the file as it is then: rows another data source (or
// program) added or removed further on are seen as the scan reaches them.

#include "data/RecordSource.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

class QSqlQuery;

class DataSource {
public:
    DataSource();
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    // The file to open at the next refresh; closes the current one.
    void setDatabase(const QString& fichier);
    const QString& database() const { return fichier_; }
    // Opens the file read-only from the next refresh on.
    void setLectureSeule(bool lectureSeule);
    void setRecordSource(const RecordSource& source);
    // Runs the record source; its rows become the record set, positioned on the first row.
    void refresh();

    // Counts the rows of the record set as the file holds them now.
    int recordCount() const;
    void moveFirst();
    void moveNext();
    bool eof() const;

    // Column i of the current row (of the row being added or edited); null when it has no value
    // or the table has no such column.
    QVariant column(int i) const;
    int columnCount() const { return colonnes_.size(); }

    // Starts a new row; its key (column 0 "Index") is readable at once. Nothing is stored until
    // update(); a row never updated leaves nothing behind.
    void addNew();
    void edit();
    void setColumn(int i, const QVariant& valeur);
    // Stores the row being added or edited. A row edited after another program deleted it is
    // not stored, and the failure is reported.
    void update();
    void cancelUpdate();
    // Deletes the current row; the next moveNext() goes to the row after it.
    void remove();
    // Closes the file (the record set is emptied).
    void close();

    // Connection name of the open file, opening it if needed (for transactions).
    QString connexion();

private:
    enum class Mode { Lecture, Ajout, Modification };

    void preparerLecture();
    void lireApres(qint64 rowid);
    void sauterSupprimees();
    void viderPage();
    void exigerLigneCourante() const;
    qint64 prochaineCle();
    void executer(QSqlQuery& requete, const QString& quoi) const;
    [[noreturn]] void echec(const QString& quoi, const QString& detail) const;
    [[noreturn]] void ligneDisparue(const QString& quoi) const;

    QString fichier_;
    bool lectureSeule_ = false;
    QString connexion_;
    RecordSource source_;
    QStringList colonnes_;
    // The prepared page query of the record source; reset after every page.
    std::unique_ptr<QSqlQuery> lecture_;
    int taillePage_ = 1;
    // The page: its rows' keys, their values one row after the other, their deletions.
    QVector<qint64> rowids_;
    QVariantList valeurs_;
    QVector<bool> supprimees_;
    int position_ = 0;
    Mode mode_ = Mode::Lecture;
    QVariantList tampon_;
    QVector<bool> modifiees_;
};

// One transaction on the file of a data source (and of every other data source on that file).
// Rolled back unless committed; nested transactions join the outermost one.
class Transaction {
public:
    explicit Transaction(DataSource& source);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    QString connexion_;
    bool terminee_ = false;
};
