/*
 * Reads one table page by page by key. Each query takes the rows whose rowid follows the last one
 * seen, in pages of 1, 2, 4 and so on, up to 512 rows. A page is held in flat arrays (keys,
 * row-major values, deletion flags) that position_ walks; moving past the end loads the next page.
 * addNew and edit fill a buffer whose changed columns update() then writes as an INSERT, or as an
 * UPDATE by rowid. The connection is opened on first use and shared per file through Connexion; a
 * Transaction nests on that connection's shared depth. Call refresh() before reading or addNew.
 */
#include "data/DataSource.h"

#include "data/Connexion.h"
#include "data/DataError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

namespace {

// A page doubles from one row up to this size: a scan that stops at its n-th row has read fewer
// than 2n rows, and a long scan runs few statements.
constexpr int pageMaximale = 512;
// The smallest qint64, so that "rowid > ?" bound to it takes the first row whatever its key, even
// a negative one.
constexpr qint64 avantTout = std::numeric_limits<qint64>::min();

// Quotes a name as an SQL identifier and doubles any quote inside it: my"t becomes "my""t".
QString identifiant(const QString& nom) {
    return QLatin1Char('"') + QString(nom).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// "FROM table WHERE (condition)" of a record source, followed by `suite` as a further condition.
QString depuis(const RecordSource& source, const QString& suite) {
    QString sql = QStringLiteral(" FROM ") + identifiant(source.table);
    QStringList conditions;
    // The parentheses keep an OR of the filter grouped: "a OR b" with suite "rowid > ?" gives
    // WHERE (a OR b) AND rowid > ?.
    if (!source.condition.isEmpty())
        conditions << QLatin1Char('(') + source.condition + QLatin1Char(')');
    if (!suite.isEmpty())
        conditions << suite;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql;
}

// Binds the record source's values; returns the position of the next placeholder.
int lier(QSqlQuery& q, const RecordSource& source) {
    // The source's values take positions 0 onward. They must come before the placeholders of
    // `suite`, which depuis places after the condition.
    int i = 0;
    for (const QVariant& v : source.valeurs)
        q.bindValue(i++, v);
    return i;
}

} // namespace

DataSource::DataSource() = default;

DataSource::~DataSource() {
    close();
}

void DataSource::setDatabase(const QString& fichier) {
    // Closing first gives back the connection to the previous file.
    close();
    fichier_ = fichier;
}

void DataSource::setLectureSeule(bool lectureSeule) {
    // The read and write connections of a file have different names, so changing the mode drops
    // the current one.
    if (lectureSeule != lectureSeule_)
        close();
    lectureSeule_ = lectureSeule;
}

void DataSource::setRecordSource(const RecordSource& source) {
    source_ = source;
}

QString DataSource::connexion() {
    // The connection is opened on first use; this can throw DataError from Connexion::ouvrir.
    if (connexion_.isEmpty())
        connexion_ = Connexion::ouvrir(fichier_, lectureSeule_);
    return connexion_;
}

void DataSource::echec(const QString& quoi, const QString& detail) const {
    throw DataError(Connexion::messageOperation(fichier_, quoi, detail));
}

// Thrown when an UPDATE or DELETE by rowid touches no row, because the row was deleted by someone
// else.
void DataSource::ligneDisparue(const QString& quoi) const {
    throw DataError(QStringLiteral("%1 : la fiche n'existe plus dans la base de données %2 ; une "
                                   "autre copie du programme l'a sans doute supprimée.")
                        .arg(quoi, Connexion::nomPourMessage(fichier_)));
}

void DataSource::executer(QSqlQuery& requete, const QString& quoi) const {
    if (!requete.exec())
        echec(quoi, requete.lastError().text());
}

// Empties the page and puts the cursor at its start, so eof() is true until rows are read.
void DataSource::viderPage() {
    rowids_.resize(0);
    valeurs_.resize(0);
    supprimees_.resize(0);
    position_ = 0;
}

void DataSource::preparerLecture() {
    lecture_ = std::make_unique<QSqlQuery>(Connexion::base(connexion()));
    lecture_->setForwardOnly(true);
    // The rowid comes first so that lireApres can strip it. Ordering by rowid with a limit lets
    // each page start after the previous page's last key.
    if (lecture_->prepare(QStringLiteral("SELECT rowid, *") +
                          depuis(source_, QStringLiteral("rowid > ?")) +
                          QStringLiteral(" ORDER BY rowid LIMIT ?")))
        return;
    // The error text is taken before the statement is destroyed. A failed prepare may mean the
    // table is missing, and aLaTable tells that case apart to give the user a clearer message.
    const QString detail = lecture_->lastError().text();
    lecture_.reset();
    if (!Connexion::aLaTable(connexion_, source_.table))
        throw DataError(QStringLiteral("Le fichier %1 n'est pas une base de données de la "
                                       "bolvane : la table « %2 » est absente.")
                            .arg(Connexion::nomPourMessage(fichier_), source_.table));
    echec(Connexion::lectureDe(source_.table), detail);
}

// Reads into the page the rows that follow the key `apres`, skipping those the record source's
// filter refuses; an empty page is the end of the record set.
void DataSource::lireApres(qint64 apres) {
    viderPage();
    QSqlQuery& q = *lecture_;
    QVariantList ligne;
    // The loop runs again while the page has no kept row and the table is not exhausted, because
    // the filter can refuse every row of a page.
    for (bool fin = false; rowids_.isEmpty() && !fin;) {
        const int suivant = lier(q, source_);
        q.bindValue(suivant, apres);
        q.bindValue(suivant + 1, taillePage_);
        executer(q, Connexion::lectureDe(source_.table));
        if (colonnes_.isEmpty()) {
            const QSqlRecord rec = q.record();
            // The names are taken once per refresh. Index 0 is the rowid, so the names and values
            // line up with the table's own columns.
            for (int i = 1; i < rec.count(); ++i)
                colonnes_ << rec.fieldName(i);
        }
        const int n = colonnes_.size();
        ligne.resize(n);
        int lues = 0;
        while (q.next()) {
            ++lues;
            // The key moves on even for refused rows, so the next query starts after them and does
            // not read them again.
            apres = q.value(0).toLongLong();
            for (int i = 0; i < n; ++i)
                ligne[i] = q.value(i + 1);
            if (source_.filtre && !source_.filtre(ligne))
                continue;
            rowids_.append(apres);
            // The page is row-major: column i of row r is at r * n + i.
            valeurs_.append(ligne.cbegin(), ligne.cend());
            supprimees_.append(false);
        }
        // Done with the statement until the next page: no lock is kept on the file.
        q.finish();
        // A query that returns fewer rows than it asked for has reached the end: with a page size
        // of 4, a query that returns 3 rows ends the scan.
        fin = lues < taillePage_;
        // After each query the size doubles up to the cap: 1, 2, 4, …, 256, then 512 for good.
        taillePage_ = std::min(taillePage_ * 2, pageMaximale);
    }
}

void DataSource::refresh() {
    mode_ = Mode::Lecture;
    // Clearing the names makes lireApres read them again, in case the table changed.
    colonnes_.clear();
    viderPage();
    preparerLecture();
    // A page size of 1 makes the first row arrive after reading only one row.
    taillePage_ = 1;
    lireApres(avantTout);
}

int DataSource::recordCount() const {
    // Returns 0 before refresh(): there is no statement yet, and the connection may not be open.
    if (!lecture_)
        return 0;
    QSqlQuery q(Connexion::base(connexion_));
    q.setForwardOnly(true);
    const QString quoi = Connexion::lectureDe(source_.table);
    // With a filter, each row matching the condition must be read and tested, because the filter
    // runs in C++. Without one, the database counts the rows itself.
    if (!q.prepare(
            (source_.filtre ? QStringLiteral("SELECT *") : QStringLiteral("SELECT count(*)")) +
            depuis(source_, QString())))
        echec(quoi, q.lastError().text());
    lier(q, source_);
    executer(q, quoi);
    if (!source_.filtre)
        return q.next() ? q.value(0).toInt() : 0;
    int n = 0;
    // SELECT * has no rowid here, so the row given to the filter has the same columns as the one
    // lireApres gives it.
    QVariantList ligne(q.record().count());
    while (q.next()) {
        for (int i = 0; i < ligne.size(); ++i)
            ligne[i] = q.value(i);
        n += source_.filtre(ligne) ? 1 : 0;
    }
    return n;
}

void DataSource::sauterSupprimees() {
    // A row removed by remove() stays in the page with its flag set, so it is skipped here.
    while (position_ < rowids_.size() && supprimees_.at(position_))
        ++position_;
    // Reaching the end of a page that held rows loads the page after its last key, a deleted row's
    // key included. An empty page means the end, and eof() stays true.
    if (position_ == rowids_.size() && !rowids_.isEmpty())
        lireApres(rowids_.last());
}

void DataSource::moveFirst() {
    mode_ = Mode::Lecture;
    if (!lecture_)
        return;
    // moveFirst reads again from the start, with small pages, and does not reuse the current page.
    taillePage_ = 1;
    lireApres(avantTout);
}

void DataSource::moveNext() {
    mode_ = Mode::Lecture;
    // The bound keeps position_ from growing past the page, so eof() stays true.
    if (position_ < rowids_.size())
        ++position_;
    sauterSupprimees();
}

bool DataSource::eof() const {
    return position_ >= rowids_.size();
}

void DataSource::exigerLigneCourante() const {
    // A deleted row still in the page counts as having no current row, so edit and remove refuse
    // it.
    if (eof() || supprimees_.at(position_))
        throw DataError(QStringLiteral("Aucun enregistrement courant dans la base de données %1.")
                            .arg(Connexion::nomPourMessage(fichier_)));
}

QVariant DataSource::column(int i) const {
    // While adding or editing, reads come from the buffer. An index out of range gives a null
    // QVariant rather than an error.
    if (mode_ != Mode::Lecture)
        return i >= 0 && i < tampon_.size() ? tampon_.at(i) : QVariant();
    exigerLigneCourante();
    const int n = colonnes_.size();
    return i >= 0 && i < n ? valeurs_.at(position_ * n + i) : QVariant();
}

qint64 DataSource::prochaineCle() {
    // Keys are never reused: the next one follows both the highest key ever given
    // (sqlite_sequence) and the highest key present.
    QSqlQuery q(Connexion::base(connexion()));
    // If the max query fails, it counts as 0. With a largest Index of 7 and a sequence of 10, the
    // next key is 11.
    qint64 cle = 0;
    if (q.exec(QStringLiteral("SELECT max(\"Index\") FROM ") + identifiant(source_.table)) &&
        q.next())
        cle = q.value(0).toLongLong();
    QSqlQuery seq(Connexion::base(connexion_));
    // A database with no AUTOINCREMENT table has no sqlite_sequence, so the prepare fails and only
    // the largest Index counts.
    if (seq.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"))) {
        seq.addBindValue(source_.table);
        if (seq.exec() && seq.next())
            cle = std::max(cle, seq.value(0).toLongLong());
    }
    return cle + 1;
}

void DataSource::addNew() {
    // The column names come from refresh(); without them there is no buffer to size.
    if (colonnes_.isEmpty())
        echec(QStringLiteral("ajout dans « %1 »").arg(source_.table),
              QStringLiteral("record set not refreshed"));
    tampon_ = QVariantList(colonnes_.size());
    modifiees_ = QVector<bool>(colonnes_.size(), false);
    // The key is given here and marked as changed, so the INSERT writes it.
    if (colonnes_.first() == QLatin1String("Index")) {
        tampon_[0] = prochaineCle();
        modifiees_[0] = true;
    }
    mode_ = Mode::Ajout;
}

void DataSource::edit() {
    exigerLigneCourante();
    const int n = colonnes_.size();
    // The buffer starts as a copy of the current row; only the columns set afterwards are written.
    tampon_ = valeurs_.mid(position_ * n, n);
    modifiees_ = QVector<bool>(n, false);
    mode_ = Mode::Modification;
}

void DataSource::setColumn(int i, const QVariant& valeur) {
    if (mode_ == Mode::Lecture)
        echec(QStringLiteral("écriture dans « %1 »").arg(source_.table),
              QStringLiteral("no add or edit in progress"));
    if (i < 0 || i >= tampon_.size())
        echec(QStringLiteral("écriture dans « %1 »").arg(source_.table),
              QStringLiteral("no column %1").arg(i));
    tampon_[i] = valeur;
    modifiees_[i] = true;
}

void DataSource::update() {
    const QString quoi = Connexion::enregistrementDans(source_.table);
    if (mode_ == Mode::Lecture)
        echec(quoi, QStringLiteral("no add or edit in progress"));
    QStringList noms;
    QVariantList valeurs;
    // Only changed columns are written; an added row gets the table's defaults for the others.
    for (int i = 0; i < colonnes_.size(); ++i)
        if (modifiees_.at(i)) {
            noms << identifiant(colonnes_.at(i));
            valeurs << tampon_.at(i);
        }
    QSqlQuery q(Connexion::base(connexion()));
    QString sql;
    if (mode_ == Mode::Ajout) {
        sql = noms.isEmpty()
                  ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(identifiant(source_.table))
                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(identifiant(source_.table), noms.join(QLatin1Char(',')),
                             QStringList(noms.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    } else {
        // An edit that changed nothing writes nothing and goes back to reading.
        if (noms.isEmpty()) {
            mode_ = Mode::Lecture;
            return;
        }
        // With columns a and b this gives "UPDATE t SET a = ?, b = ? WHERE rowid = ?"; the rowid
        // value is appended last to match.
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(identifiant(source_.table), noms.join(QStringLiteral(" = ?, ")));
        valeurs << rowids_.at(position_);
    }
    // A failed prepare surfaces as the failure of exec in executer.
    q.prepare(sql);
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    executer(q, quoi);
    if (mode_ == Mode::Modification) {
        if (q.numRowsAffected() == 0)
            ligneDisparue(QStringLiteral("La modification n'a pas été enregistrée"));
        const int n = colonnes_.size();
        // The page gets the new values, so the current row shows them without a reread. An added
        // row is not put in the page.
        std::copy(tampon_.cbegin(), tampon_.cend(), valeurs_.begin() + position_ * n);
    }
    mode_ = Mode::Lecture;
}

void DataSource::cancelUpdate() {
    mode_ = Mode::Lecture;
}

void DataSource::remove() {
    // Any add or edit in progress is dropped first.
    mode_ = Mode::Lecture;
    exigerLigneCourante();
    QSqlQuery q(Connexion::base(connexion()));
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(identifiant(source_.table)));
    q.addBindValue(rowids_.at(position_));
    executer(q, QStringLiteral("suppression dans « %1 »").arg(source_.table));
    if (q.numRowsAffected() == 0)
        ligneDisparue(QStringLiteral("La suppression n'a pas été faite"));
    // The row is only flagged: positions and the last key of the page stay valid, and the cursor
    // stays on the deleted row until moveNext.
    supprimees_[position_] = true;
}

void DataSource::close() {
    // The statement is dropped before the connection is given back, because the last liberer
    // removes the connection it runs on.
    lecture_.reset();
    viderPage();
    colonnes_.clear();
    mode_ = Mode::Lecture;
    if (!connexion_.isEmpty()) {
        Connexion::liberer(connexion_);
        connexion_.clear();
    }
}
// Only the first level, where the depth goes from 0 to 1, begins a transaction. If it cannot
// begin, the depth is restored before the throw.
Transaction::Transaction(DataSource& source) : connexion_(source.connexion()) {
    if (Connexion::profondeurTransaction(connexion_)++ == 0 &&
        !Connexion::base(connexion_).transaction()) {
        --Connexion::profondeurTransaction(connexion_);
        terminee_ = true;
        throw DataError(QStringLiteral("La base de données %1 est occupée ; réessayez.")
                            .arg(Connexion::nomPourMessage(source.database())));
    }
}

void Transaction::commit() {
    if (terminee_)
        return;
    terminee_ = true;
    // An inner commit only lowers the depth. The outermost one commits, and if that fails it rolls
    // back all the nested work.
    if (--Connexion::profondeurTransaction(connexion_) == 0 &&
        !Connexion::base(connexion_).commit()) {
        const QString detail = Connexion::base(connexion_).lastError().text();
        Connexion::base(connexion_).rollback();
        throw DataError(
            QStringLiteral("Les modifications n'ont pas pu être enregistrées.\n(%1)").arg(detail));
    }
}

Transaction::~Transaction() {
    if (terminee_)
        return;
    // A Transaction destroyed without commit rolls back only at the outermost level. An inner one
    // rolls back nothing itself: its writes stand or fall with the outermost one.
    if (--Connexion::profondeurTransaction(connexion_) == 0)
        Connexion::base(connexion_).rollback();
}
