#pragma once
// A data source: a database file, a record source and, once refreshed, a record set with a
// current row. Columns are read and written by ordinal. Failures throw DataError.

#include "data/RecordSource.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class DataSource {
public:
    DataSource() = default;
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
    // Stores the row being added or edited.
    void update();
    void cancelUpdate();
    // Deletes the current row; the next moveNext() goes to the row after it.
    void remove();
    // Closes the file (the record set is emptied).
    void close();

    // Connection name of the open file, opening it if needed (for transactions).
    QString connexion();

private:
    struct Ligne {
        qint64 rowid = 0;
        QVariantList valeurs;
        bool supprimee = false;
    };
    enum class Mode { Lecture, Ajout, Modification };

    void exigerLigneCourante() const;
    void sauterSupprimees();
    qint64 prochaineCle();
    [[noreturn]] void echec(const QString& quoi, const QString& detail) const;

    QString fichier_;
    bool lectureSeule_ = false;
    QString connexion_;
    RecordSource source_;
    QStringList colonnes_;
    QVector<Ligne> lignes_;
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
