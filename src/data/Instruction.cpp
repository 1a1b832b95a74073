/*
 * Runs a single SQLite statement straight on the sqlite3 handle behind a QSQLITE connection. The
 * constructor prepares it, ligneSuivante steps it and resets it at the end so it can run again,
 * lier binds values without copying them until executer, and estNul, texte and lire read the
 * current row. Every failure goes through echec, which throws DataError worded with the engine's
 * message and QtSql's text for the failing step. nombre_ holds the numbers texte converts, which
 * is why a view from texte lasts only until the next call.
 */
#include "data/Instruction.h"

#include "data/Connexion.h"
#include "data/DataError.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace {

// The sqlite3 handle of a QSQLITE connection. The driver uses the system's libsqlite3, the very
// library this unit links, so the handle is valid here.
sqlite3* handle(const QString& connexion) {
    // A handle that is not valid or not of type sqlite3* gives null, which the constructor turns
    // into a DataError.
    const QVariant h = Connexion::base(connexion).driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant stores the pointer itself, so constData points at a sqlite3* and is dereferenced
    // once.
    return *static_cast<sqlite3* const*>(h.constData());
}

} // namespace

Instruction::Instruction(const QString& connexion, const QString& fichier, const QString& quoi,
                         const QString& sql)
    : base_(handle(connexion)), fichier_(fichier), quoi_(quoi) {
    if (!base_)
        throw DataError(
            Connexion::messageOperation(fichier_, quoi_, QStringLiteral("no SQLite connection")));
    // The byte length is passed, so SQLite need not look for a terminator; with no tail pointer
    // asked for, only the first statement in sql is prepared.
    const QByteArray texte = sql.toUtf8();
    if (sqlite3_prepare_v2(base_, texte.constData(), int(texte.size()), &stmt_, nullptr) !=
        SQLITE_OK)
        echec("Unable to execute statement");
}

int Instruction::parametresPossibles() const {
    // A new value of -1 queries the limit without changing it; callers divide it by a row's column
    // count to size a batch.
    return sqlite3_limit(base_, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

Instruction::~Instruction() {
    sqlite3_finalize(stmt_);
}

// sqlite3_errmsg reports the latest failure on the connection, so it must be read before any other
// call on base_; the "QSQLiteResult" context gives etape the same translation QtSql uses.
void Instruction::echec(const char* etape) const {
    // The detail as QtSql words it: the engine's message, then the driver's step.
    throw DataError(
        Connexion::messageOperation(fichier_, quoi_,
                                    QString::fromUtf8(sqlite3_errmsg(base_)) + QLatin1Char(' ') +
                                        QCoreApplication::translate("QSQLiteResult", etape)));
}

bool Instruction::ligneSuivante() {
    switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        // Resetting here lets the statement be run again from its start; its bindings stay in
        // place.
        sqlite3_reset(stmt_);
        return false;
    default:
        // The reset gives the specific message of a failed step.
        sqlite3_reset(stmt_);
        // echec never returns, so nothing follows the switch.
        echec("Unable to fetch row");
    }
}

void Instruction::executer() {
    while (ligneSuivante()) {
    }
    // After this every parameter is null, so no Valeur bound by lier is referenced any longer.
    sqlite3_clear_bindings(stmt_);
}

bool Instruction::estNul(int i) const {
    // An index past the last column reads as null; a negative index is not checked.
    return i >= sqlite3_column_count(stmt_) || sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}

std::string_view Instruction::texte(int i) {
    if (estNul(i))
        return {};
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        // Numbers are written into nombre_ and the view points there, for example 42 gives "42"; a
        // real goes through QVariant so it is written as QVariant::toString() writes it.
        nombre_ = std::to_string(sqlite3_column_int64(stmt_, i));
        return nombre_;
    case SQLITE_FLOAT:
        nombre_ = QVariant(sqlite3_column_double(stmt_, i)).toString().toStdString();
        return nombre_;
    default: // text, or the bytes of a blob
        // The bytes belong to the statement; sqlite3_column_text is called before
        // sqlite3_column_bytes so the length counts UTF-8 bytes.
        return {reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                size_t(sqlite3_column_bytes(stmt_, i))};
    }
}

void Instruction::lire(int i, Valeur& valeur) const {
    if (i >= sqlite3_column_count(stmt_)) {
        valeur.mettreNul();
        return;
    }
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        valeur.mettreNul();
        break;
    case SQLITE_INTEGER:
        valeur.mettreEntier(sqlite3_column_int64(stmt_, i));
        break;
    case SQLITE_FLOAT:
        // Valeur has no setter for reals or bytes; Instruction, as its friend, sets the members
        // directly.
        valeur.type_ = Valeur::Type::Reel;
        valeur.reel_ = sqlite3_column_double(stmt_, i);
        break;
    case SQLITE_TEXT:
        // mettreTexte empties the buffer but keeps its storage, so assign reuses it row after row.
        valeur.mettreTexte().assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                    size_t(sqlite3_column_bytes(stmt_, i)));
        break;
    default:
        valeur.type_ = Valeur::Type::Octets;
        valeur.octets_.assign(static_cast<const char*>(sqlite3_column_blob(stmt_, i)),
                              size_t(sqlite3_column_bytes(stmt_, i)));
    }
}

void Instruction::lier(int i, const Valeur& v) {
    int resultat = SQLITE_OK;
    switch (v.type_) {
    case Valeur::Type::Nul:
        // SQLite numbers parameters from 1, hence i + 1.
        resultat = sqlite3_bind_null(stmt_, i + 1);
        break;
    case Valeur::Type::Entier:
        resultat = sqlite3_bind_int64(stmt_, i + 1, v.entier_);
        break;
    case Valeur::Type::Reel:
        resultat = sqlite3_bind_double(stmt_, i + 1, v.reel_);
        break;
    case Valeur::Type::Texte:
        resultat =
            sqlite3_bind_text(stmt_, i + 1, v.octets_.data(), int(v.octets_.size()), SQLITE_STATIC);
        break;
    case Valeur::Type::Octets:
        // Through zeroblob, an empty blob stays a blob rather than a null.
        resultat = v.octets_.empty() ? sqlite3_bind_zeroblob(stmt_, i + 1, 0)
                                     : sqlite3_bind_blob(stmt_, i + 1, v.octets_.data(),
                                                         int(v.octets_.size()), SQLITE_STATIC);
    }
    // A failing bind, such as an index past the statement's parameter count, throws.
    if (resultat != SQLITE_OK)
        echec("Unable to bind parameters");
}
