/*
 * Generates a benchmark SQLite kit whose every row is computed from its index alone, so the same
 * row count always yields the same content. fabriquer opens a connection named after the file and
 * creates the tables: KitSchema builds them for the current and sound kinds, and inline SQL builds
 * the old seven-column layout. It then calls remplir inside one transaction. remplir reuses a
 * single QSqlQuery, re-preparing it for Arbre, then Forme, then Bolvane.
 */
#include "KitVolumineux.h"

#include "data/KitSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <stdexcept>

namespace KitVolumineux {

namespace {

// Eight forms; row i takes formes[i % 8], so row 9 is a "Gélule".
const char* const formes[] = {"Comprimé", "Gélule",       "Ampoule", "Flacon",
                              "Sachet",   "Suppositoire", "Pommade", "Seringue"};

// Numbers continue across calls: (1, 14) gives "Discipline 1".."Discipline 14" and (15, 13) gives
// "Discipline 15".."Discipline 27", so no child name is shared by the two mothers.
QStringList sousBranches(int premiere, int nombre) {
    QStringList noms;
    for (int i = 0; i < nombre; ++i)
        noms << QStringLiteral("Discipline %1").arg(premiere + i);
    return noms;
}

// The driver's error text leaves as std::runtime_error through fabriquer, where fabriquer_kit's
// catch prints it.
void executer(QSqlQuery& q) {
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

void remplir(QSqlDatabase& db, int lignes, Sorte sorte) {
    QSqlQuery q(db);
    const QStringList disciplines = sousBranches(1, 14);
    const QStringList urgences = sousBranches(15, 13);
    q.prepare(QStringLiteral("INSERT INTO Arbre (Parent, Enfant) VALUES (?, ?)"));
    const auto branche = [&q](const QString& parent, const QString& enfant) {
        q.addBindValue(parent);
        q.addBindValue(enfant);
        executer(q);
    };
    const QString materiel = sorte == Sorte::Ancien ? QStringLiteral("Matériel divers pour soins")
                                                    : QStringLiteral("Matériel divers");
    // Mothers are the rows whose Enfant is empty, which is how Plancher finds them; the old kind
    // names its materials branch differently.
    for (const QString& mere : {QStringLiteral("Toute la bolvane"), materiel,
                                QStringLiteral("Disciplines"), QStringLiteral("Urgences")})
        branche(mere, QStringLiteral(""));
    for (const QString& enfant : disciplines)
        branche(QStringLiteral("Disciplines"), enfant);
    for (const QString& enfant : urgences)
        branche(QStringLiteral("Urgences"), enfant);

    q.prepare(QStringLiteral("INSERT INTO Forme VALUES (?)"));
    for (const char* forme : formes) {
        q.addBindValue(QString::fromUtf8(forme));
        executer(q);
    }

    // 27 categories; row i takes categories[i % 27] first.
    const QStringList categories = disciplines + urgences;
    q.prepare(sorte == Sorte::Ancien
                  ? QStringLiteral("INSERT INTO Bolvane (\"Index\", Medicament, FormePharma, "
                                   "Quantite, Peremption, Categorie, QuantiteAlerte) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)")
                  : QStringLiteral("INSERT INTO Bolvane VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Keys run from 1; in a current kit, rows with i % 10 == 3 expire (10%) and rows with i % 20
    // == 7 are low (5%), while sound and old kits get neither.
    for (int i = 0; i < lignes; ++i) {
        const qint64 cle = i + 1;
        const bool perime = sorte == Sorte::Courant && i % 10 == 3;
        const bool bas = sorte == Sorte::Courant && i % 20 == 7;
        // Rows 50 to 55 of every hundred make two groups of three.
        const int dansCent = i % 100;
        const bool groupe = dansCent >= 50 && dansCent < 56;
        // 1 to 40 units, plus a half on every seventh row: i = 14 gives 15.5.
        const double quantite = 1 + i % 40 + (i % 7 == 0 ? 0.5 : 0);
        QString groupeTexte = QStringLiteral("*%1*").arg(cle);
        double total = quantite;
        if (groupe) {
            // The group's first key: i = 52 gives key 53 and (52 - 50) % 3 = 2, so the first key
            // is 51 and the text is "*51*52*53*"; i = 53 starts "*54*55*56*".
            const qint64 premier = cle - (dansCent - 50) % 3;
            groupeTexte =
                QStringLiteral("*%1*%2*%3*").arg(premier).arg(premier + 1).arg(premier + 2);
            // The group total is three times this row's own quantity, not a sum over the three
            // rows.
            total = 3 * quantite;
        }
        // Row 1 has i % 3 == 1 and so gets a second category, (7 + 5) % 27 = 12, giving
        // "*Discipline 2*Discipline 13*".
        QString categorie =
            QStringLiteral("*") + categories.at(i % categories.size()) + QStringLiteral("*");
        if (i % 3 == 1)
            categorie += categories.at((i * 7 + 5) % categories.size()) + QStringLiteral("*");
        if (i % 20 == 11)
            categorie += materiel + QStringLiteral("*");
        // Day 01, month 1 + i % 12, and a year from 2015 to 2022 when expired or from 2031 to 2039
        // otherwise: i = 3 in a current kit gives "01/04/2018".
        const QString peremption = QStringLiteral("01/%1/%2")
                                       .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                       .arg(perime ? 2015 + i % 8 : 2031 + i % 9);
        // The old layout drops the leading "*". A low row's alert is total + 1, so its group total
        // is below it; other rows have no alert on every fourth row and 0 otherwise.
        const QVariantList valeurs = {cle,
                                      QStringLiteral("Médicament %1").arg(i),
                                      QString::fromUtf8(formes[i % std::size(formes)]),
                                      quantite,
                                      peremption,
                                      sorte == Sorte::Ancien ? categorie.mid(1) : categorie,
                                      bas ? total + 1 : (i % 4 == 0 ? QVariant() : QVariant(0.0))};
        for (const QVariant& v : valeurs)
            q.addBindValue(v);
        // The three extra columns exist only in the current layout: group total, group text, then
        // a price written with a comma, e.g. i = 37 gives "7,50".
        if (sorte != Sorte::Ancien) {
            q.addBindValue(total);
            q.addBindValue(groupeTexte);
            q.addBindValue(QStringLiteral("%1,50").arg(i % 30));
        }
        executer(q);
    }
}

} // namespace

// The connection name is unique to the file. The inner scope destroys db and q before
// removeDatabase, which Qt requires so that no handle still uses the connection.
void fabriquer(const QString& fichier, int lignes, Sorte sorte) {
    const QString nom = QStringLiteral("fabrique:") + fichier;
    {
        if (sorte != Sorte::Ancien)
            KitSchema::creerBaseVide(fichier);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(fichier);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery q(db);
        if (sorte == Sorte::Ancien)
            for (const char* sql :
                 {"CREATE TABLE Bolvane (\"Index\" INTEGER PRIMARY KEY AUTOINCREMENT, Medicament "
                  "TEXT, FormePharma TEXT, Quantite REAL, Peremption TEXT, Categorie TEXT, "
                  "QuantiteAlerte REAL)",
                  "CREATE TABLE Arbre (\"Index\" INTEGER PRIMARY KEY AUTOINCREMENT, Parent TEXT, "
                  "Enfant TEXT)",
                  "CREATE TABLE Forme (\"Forme pharmaceutique\" TEXT)"})
                if (!q.exec(QString::fromUtf8(sql)))
                    throw std::runtime_error(q.lastError().text().toStdString());
        // One transaction around every insert, committed only after remplir returns.
        db.transaction();
        remplir(db, lignes, sorte);
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

} // namespace KitVolumineux
