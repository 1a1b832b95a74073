/*
 * Test helpers that run SQL against a kit file. Each call opens its own connection under a fresh
 * UUID name and removes it afterwards, so calls never share a connection. A failed statement is
 * turned into a std::runtime_error carrying the SQL and the driver's message. Only the first
 * column of each result row is returned.
 */
#include "support/Kit.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

namespace Kit {

namespace {

QVariantList executer(const QString& base, const QString& sql, const QVariantList& valeurs,
                      qint64* dernierId = nullptr) {
    const QString nom = QUuid::createUuid().toString();
    QVariantList resultat;
    QString erreur;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(base);
        db.open();
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant& v : valeurs)
            q.addBindValue(v);
        if (!q.exec())
            erreur = q.lastError().text();
        // Rows are read only after a successful exec, and only the first column of each is kept.
        while (erreur.isEmpty() && q.next())
            resultat << q.value(0);
        if (dernierId)
            *dernierId = q.lastInsertId().toLongLong();
        db.close();
    }
    QSqlDatabase::removeDatabase(nom);
    if (!erreur.isEmpty())
        throw std::runtime_error((sql + QStringLiteral(": ") + erreur).toStdString());
    return resultat;
}

} // namespace

qint64 ajouter(const QString& base, const Medicament& m) {
    qint64 id = 0;
    executer(base,
             QStringLiteral("INSERT INTO Bolvane (Medicament, FormePharma, Quantite, Peremption, "
                            "Categorie, QuantiteAlerte, QuantiteGroupe, Groupe, Prix) "
                            "VALUES (?,?,?,?,?,?,?,?,?)"),
             {m.nom, m.forme, m.quantite, m.peremption, m.categorie, m.alerte,
              m.groupeQuantite.isNull() ? QVariant(m.quantite) : m.groupeQuantite, m.groupe,
              m.prix},
             &id);
    // With no group given, the row gets "*" + its own index + "*", for example "*7*" for index 7.
    // That needs the id, so it is written after the insert.
    if (m.groupe.isEmpty())
        executer(base, QStringLiteral("UPDATE Bolvane SET Groupe = ? WHERE \"Index\" = ?"),
                 {QStringLiteral("*%1*").arg(id), id});
    return id;
}

qint64 ajouterBranche(const QString& base, const QString& parent, const QString& enfant) {
    qint64 id = 0;
    executer(base, QStringLiteral("INSERT INTO Arbre (Parent, Enfant) VALUES (?, ?)"),
             {parent, enfant}, &id);
    return id;
}

void ajouterForme(const QString& base, const QString& forme) {
    executer(base, QStringLiteral("INSERT INTO Forme VALUES (?)"), {forme});
}

QVariantList requete(const QString& base, const QString& sql) {
    return executer(base, sql, {});
}

} // namespace Kit
