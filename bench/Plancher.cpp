/*
 * Reproduces the main program's start and the alert check using Qt and QtSql alone, as a baseline
 * cost. ouvrir gives each call its own connection, named by a fresh UUID, and fermer closes and
 * removes that connection once the database is no longer needed. Bolvane columns are read by
 * position: 0 key, 1 name, 2 form, 3 quantity, 4 expiry, 6 alert, 7 group total, 9 price.
 * demarrerBolvane fills a tree and a list, then runs the alert scan only for its cost.
 * verifierAlerte builds the alert message from two scans.
 */
#include "Plancher.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QUuid>
#include <cmath>

namespace Plancher {

namespace {

// The UUID name lets successive calls in one process open connections that do not clash.
QSqlDatabase ouvrir(const QString& base, bool lectureSeule) {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QUuid::createUuid().toString());
    db.setDatabaseName(base);
    if (lectureSeule)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
    return db;
}

// The handle is reset before removeDatabase, which otherwise warns that the connection is still in
// use.
void fermer(QSqlDatabase& db) {
    const QString nom = db.connectionName();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nom);
}

// Only "dd/MM/yyyy" parses; null or other text gives an invalid date.
QDate date(const QVariant& v) {
    return QDate::fromString(v.toString(), QStringLiteral("dd/MM/yyyy"));
}

// An unparseable date never counts as expired; today's date does not either.
bool perime(const QVariant& peremption, const QDate& aujourdhui) {
    const QDate d = date(peremption);
    return d.isValid() && d < aujourdhui;
}

// Both values must be non-null; a group of 3 with an alert of 4 is low, and so is a group of 4.
bool bas(const QVariant& groupe, const QVariant& alerte) {
    return !groupe.isNull() && !alerte.isNull() && groupe.toFloat() <= alerte.toFloat();
}

// Doubles get French formatting with up to 7 significant digits, so 15.5 shows "15,5"; everything
// else is shown as its plain string.
QString texte(const QVariant& v, const QLocale& fr) {
    return v.typeId() == QMetaType::Double ? fr.toString(v.toFloat(), 'g', 7) : v.toString();
}

} // namespace

QWidget* demarrerBolvane(const QString& base) {
    QSqlDatabase db = ouvrir(base, false);
    auto* fenetre = new QMainWindow;
    auto* centre = new QWidget;
    auto* arbre = new QTreeWidget;
    auto* liste = new QTreeWidget;
    auto* rangee = new QHBoxLayout(centre);
    rangee->addWidget(arbre, 1);
    rangee->addWidget(liste, 3);
    fenetre->setCentralWidget(centre);
    arbre->setHeaderHidden(true);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setHeaderLabels({QStringLiteral("Produit"), QStringLiteral("Forme utilisable"),
                            QStringLiteral("Nombre d'unités"), QStringLiteral("Date de péremption"),
                            QStringLiteral("Prix")});
    {
        // Mothers are the rows with an empty Enfant. The children query returns the mother's own
        // row as well, which the isEmpty test skips.
        QSqlQuery meres(db);
        meres.setForwardOnly(true);
        meres.exec(QStringLiteral("SELECT * FROM Arbre WHERE Enfant = ''"));
        QSqlQuery enfants(db);
        enfants.setForwardOnly(true);
        enfants.prepare(QStringLiteral("SELECT * FROM Arbre WHERE Parent = ?"));
        while (meres.next()) {
            auto* mere = new QTreeWidgetItem(arbre, {meres.value(1).toString()});
            enfants.addBindValue(meres.value(1));
            enfants.exec();
            while (enfants.next())
                if (!enfants.value(2).toString().isEmpty())
                    new QTreeWidgetItem(mere, {enfants.value(2).toString()});
        }
    }
    const QDate aujourdhui = QDate::currentDate();
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM Bolvane"));
        // The program's start-up scan, kept only for its cost: it stops at the first row with a
        // valid date that is expired or low.
        while (q.next())
            if (date(q.value(4)).isValid() &&
                (perime(q.value(4), aujourdhui) || bas(q.value(7), q.value(6))))
                break;
    }
    {
        // Items are collected and inserted in one addTopLevelItems call, not added one by one.
        const QLocale fr(QLocale::French, QLocale::France);
        QFont gras = liste->font();
        gras.setBold(true);
        QList<QTreeWidgetItem*> lignes;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM Bolvane"));
        while (q.next()) {
            auto* l = new QTreeWidgetItem({texte(q.value(1), fr), texte(q.value(2), fr),
                                           texte(q.value(3), fr), texte(q.value(4), fr),
                                           texte(q.value(9), fr)});
            l->setTextAlignment(2, Qt::AlignCenter);
            l->setTextAlignment(3, Qt::AlignCenter);
            // The group total rounds to nearest under the default rounding mode, ties to even: 2.5
            // gives 2.
            const double quantite = std::nearbyint(q.value(7).toFloat());
            if (perime(q.value(4), aujourdhui)) {
                l->setForeground(0, Qt::red);
                l->setFont(0, gras);
                l->setForeground(2, Qt::red);
                l->setForeground(3, Qt::red);
                l->setFont(3, gras);
                l->setText(2, l->text(2) + QStringLiteral(" [ne plus utiliser]"));
                l->setText(3, l->text(3) + QStringLiteral("  [périmé]"));
            }
            // Unlike bas, a null group total reads as 0 here, so it counts as low against any
            // alert of 0 or more.
            if (!q.value(6).isNull() && quantite <= q.value(6).toFloat()) {
                l->setForeground(0, Qt::red);
                l->setFont(0, gras);
                l->setForeground(2, QColor(238, 148, 26));
                l->setFont(2, gras);
            }
            // The key travels with the item under Qt::UserRole.
            l->setData(0, Qt::UserRole, q.value(0).toLongLong());
            lignes << l;
        }
        liste->addTopLevelItems(lignes);
    }
    fermer(db);
    fenetre->show();
    return fenetre;
}

// The connection is read-only. Each scan stops at its first hit, expiry first and quantity second,
// so the message has zero to two lines and is "" when nothing is found.
QString verifierAlerte(const QString& base) {
    QSqlDatabase db = ouvrir(base, true);
    const QDate aujourdhui = QDate::currentDate();
    QString message;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM Bolvane"));
        while (q.next())
            if (perime(q.value(4), aujourdhui)) {
                message += QStringLiteral("o   Un médicament, au moins,  de votre bolvane, est "
                                          "périmé !\n");
                break;
            }
        // Re-executing the query restarts the scan from the first row.
        q.exec(QStringLiteral("SELECT * FROM Bolvane"));
        while (q.next())
            if (bas(q.value(7), q.value(6))) {
                message += QStringLiteral("o   Un médicament, au moins, de votre bolvane, est en "
                                          "quantité insuffisante !\n");
                break;
            }
    }
    fermer(db);
    return message;
}

} // namespace Plancher
