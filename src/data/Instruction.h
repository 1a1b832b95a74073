#pragma once
// A statement prepared once on the SQLite connection of an open kit database, run on SQLite's own
// values: for the loops where QSqlQuery's conversion of every value through QVariant and UTF-16
// would cost more than the work itself. Texts are UTF-8, as SQLite keeps them. Failures throw
// DataError worded as the data sources word theirs:
// "Erreur de la base de données « file » : what.\n(detail)".

#include <QString>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A value held apart from any statement, as SQLite types it. Its buffer is kept from one value
// to the next, so that a value reused row after row allocates nothing.
class Valeur {
public:
    enum class Type { Nul, Entier, Reel, Texte, Octets };

    void mettreNul() { type_ = Type::Nul; }
    void mettreEntier(qint64 n) {
        type_ = Type::Entier;
        entier_ = n;
    }
    // The text to fill, emptied.
    std::string& mettreTexte() {
        type_ = Type::Texte;
        octets_.clear();
        return octets_;
    }

private:
    friend class Instruction;
    Type type_ = Type::Nul;
    qint64 entier_ = 0;
    double reel_ = 0;
    std::string octets_;
};

class Instruction {
public:
    // `connexion` is the name of an open connection (Connexion::ouvrir) to `fichier`; `quoi`
    // says what the statement does, for the messages.
    Instruction(const QString& connexion, const QString& fichier, const QString& quoi,
                const QString& sql);
    ~Instruction();
    Instruction(const Instruction&) = delete;
    Instruction& operator=(const Instruction&) = delete;

    // The most parameters a statement may have on the connection.
    int parametresPossibles() const;

    // Moves to the next result row; false at the end.
    bool ligneSuivante();
    // Runs a statement that returns no rows, then sets its parameters back to null.
    void executer();

    // Whether value i of the current row is null or the row has no such column.
    bool estNul(int i) const;
    // Value i of the current row as text: a number as QVariant::toString() writes it, an empty
    // text when null or missing. Valid until the next call or row.
    std::string_view texte(int i);
    // Copies value i of the current row, type included; null when the row has no such column.
    void lire(int i, Valeur& valeur) const;

    // Binds parameter i (from 0) to the value, without copying it: the value must stay
    // unchanged until executer().
    void lier(int i, const Valeur& valeur);

private:
    [[noreturn]] void echec(const char* etape) const;

    sqlite3* base_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    QString fichier_;
    QString quoi_;
    std::string nombre_;
};
