#include "data/DataSource.h"

#include "data/Connexion.h"
#include "data/DataError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString identifiant(const QString& nom) {
    return QLatin1Char('"') + QString(nom).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

DataSource::~DataSource() {
    close();
}

void DataSource::setDatabase(const QString& fichier) {
    close();
    fichier_ = fichier;
}

void DataSource::setLectureSeule(bool lectureSeule) {
    if (lectureSeule != lectureSeule_)
        close();
    lectureSeule_ = lectureSeule;
}

void DataSource::setRecordSource(const RecordSource& source) {
    source_ = source;
}

QString DataSource::connexion() {
    if (connexion_.isEmpty())
        connexion_ = Connexion::ouvrir(fichier_, lectureSeule_);
    return connexion_;
}

void DataSource::echec(const QString& quoi, const QString& detail) const {
    throw DataError(QStringLiteral("Erreur de la base de données %1 : %2.\n(%3)")
                        .arg(Connexion::nomPourMessage(fichier_), quoi, detail));
}

void DataSource::refresh() {
    mode_ = Mode::Lecture;
    lignes_.clear();
    colonnes_.clear();
    position_ = 0;
    QSqlQuery q(Connexion::base(connexion()));
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT rowid, * FROM ") + identifiant(source_.table);
    if (!source_.condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + source_.condition;
    sql += QStringLiteral(" ORDER BY rowid");
    if (!q.prepare(sql) || ([&] {
            for (const QVariant& v : source_.valeurs)
                q.addBindValue(v);
            return !q.exec();
        }())) {
        const QString detail = q.lastError().text();
        QSqlQuery existe(Connexion::base(connexion_));
        existe.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"));
        existe.addBindValue(source_.table);
        if (existe.exec() && !existe.next())
            throw DataError(QStringLiteral("Le fichier %1 n'est pas une base de données de la "
                                           "bolvane : la table « %2 » est absente.")
                                .arg(Connexion::nomPourMessage(fichier_), source_.table));
        echec(QStringLiteral("lecture de la table « %1 »").arg(source_.table), detail);
    }
    const QSqlRecord rec = q.record();
    for (int i = 1; i < rec.count(); ++i)
        colonnes_ << rec.fieldName(i);
    while (q.next()) {
        Ligne l;
        l.rowid = q.value(0).toLongLong();
        for (int i = 1; i < rec.count(); ++i)
            l.valeurs << q.value(i);
        if (!source_.filtre || source_.filtre(l.valeurs))
            lignes_.append(std::move(l));
    }
}

int DataSource::recordCount() const {
    int n = 0;
    for (const Ligne& l : lignes_)
        n += l.supprimee ? 0 : 1;
    return n;
}

void DataSource::sauterSupprimees() {
    while (position_ < lignes_.size() && lignes_.at(position_).supprimee)
        ++position_;
}

void DataSource::moveFirst() {
    mode_ = Mode::Lecture;
    position_ = 0;
    sauterSupprimees();
}

void DataSource::moveNext() {
    mode_ = Mode::Lecture;
    if (position_ < lignes_.size())
        ++position_;
    sauterSupprimees();
}

bool DataSource::eof() const {
    return position_ >= lignes_.size();
}

void DataSource::exigerLigneCourante() const {
    if (eof() || lignes_.at(position_).supprimee)
        throw DataError(QStringLiteral("Aucun enregistrement courant dans la base de données %1.")
                            .arg(Connexion::nomPourMessage(fichier_)));
}

QVariant DataSource::column(int i) const {
    if (mode_ != Mode::Lecture)
        return i >= 0 && i < tampon_.size() ? tampon_.at(i) : QVariant();
    exigerLigneCourante();
    const QVariantList& v = lignes_.at(position_).valeurs;
    return i >= 0 && i < v.size() ? v.at(i) : QVariant();
}

qint64 DataSource::prochaineCle() {
    // Keys are never reused: the next one follows both the highest key ever given
    // (sqlite_sequence) and the highest key present.
    QSqlQuery q(Connexion::base(connexion()));
    qint64 cle = 0;
    if (q.exec(QStringLiteral("SELECT max(\"Index\") FROM ") + identifiant(source_.table)) &&
        q.next())
        cle = q.value(0).toLongLong();
    QSqlQuery seq(Connexion::base(connexion_));
    if (seq.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"))) {
        seq.addBindValue(source_.table);
        if (seq.exec() && seq.next())
            cle = std::max(cle, seq.value(0).toLongLong());
    }
    return cle + 1;
}

void DataSource::addNew() {
    if (colonnes_.isEmpty())
        echec(QStringLiteral("ajout dans « %1 »").arg(source_.table),
              QStringLiteral("record set not refreshed"));
    tampon_ = QVariantList(colonnes_.size());
    modifiees_ = QVector<bool>(colonnes_.size(), false);
    if (colonnes_.first() == QLatin1String("Index")) {
        tampon_[0] = prochaineCle();
        modifiees_[0] = true;
    }
    mode_ = Mode::Ajout;
}

void DataSource::edit() {
    exigerLigneCourante();
    tampon_ = lignes_.at(position_).valeurs;
    modifiees_ = QVector<bool>(colonnes_.size(), false);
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
    if (mode_ == Mode::Lecture)
        echec(QStringLiteral("enregistrement dans « %1 »").arg(source_.table),
              QStringLiteral("no add or edit in progress"));
    QStringList noms;
    QVariantList valeurs;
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
        if (noms.isEmpty()) {
            mode_ = Mode::Lecture;
            return;
        }
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(identifiant(source_.table), noms.join(QStringLiteral(" = ?, ")));
        valeurs << lignes_.at(position_).rowid;
    }
    q.prepare(sql);
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    if (!q.exec())
        echec(QStringLiteral("enregistrement dans « %1 »").arg(source_.table),
              q.lastError().text());
    if (mode_ == Mode::Ajout)
        lignes_.append({q.lastInsertId().toLongLong(), tampon_, false});
    else
        lignes_[position_].valeurs = tampon_;
    mode_ = Mode::Lecture;
}

void DataSource::cancelUpdate() {
    mode_ = Mode::Lecture;
}

void DataSource::remove() {
    mode_ = Mode::Lecture;
    exigerLigneCourante();
    QSqlQuery q(Connexion::base(connexion()));
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(identifiant(source_.table)));
    q.addBindValue(lignes_.at(position_).rowid);
    if (!q.exec())
        echec(QStringLiteral("suppression dans « %1 »").arg(source_.table), q.lastError().text());
    lignes_[position_].supprimee = true;
}

void DataSource::close() {
    lignes_.clear();
    colonnes_.clear();
    position_ = 0;
    mode_ = Mode::Lecture;
    if (!connexion_.isEmpty()) {
        Connexion::liberer(connexion_);
        connexion_.clear();
    }
}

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
    if (--Connexion::profondeurTransaction(connexion_) == 0)
        Connexion::base(connexion_).rollback();
}
