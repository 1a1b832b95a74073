/*
 * Forks a child that opens the kit through SQLite, empties and refills the Bolvane table inside an
 * open transaction, reports over a pipe, then waits. The parent reads that one byte, kills the
 * child with SIGKILL and reaps it. It then checks that the child died by signal, left a journal
 * file, and changed the kit's bytes.
 */
#include "support/JournalChaud.h"

#include "support/Fichiers.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In the child: true once the transaction has written into the file.
bool ecrireSansValider(const QString& base) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("panne"));
    db.setDatabaseName(base);
    if (!db.open())
        return false;
    QSqlQuery q(db);
    // A two-page cache forces the changes out to the file. 500 rows of 400 characters, about 200
    // KB, are far more than two pages.
    bool ok = q.exec(QStringLiteral("PRAGMA cache_size = 2")) && q.exec(QStringLiteral("BEGIN")) &&
              q.exec(QStringLiteral("DELETE FROM Bolvane"));
    for (int i = 0; ok && i < 500; ++i)
        ok = q.exec(QStringLiteral("INSERT INTO Bolvane (Medicament) VALUES ('%1')")
                        .arg(QString(400, QLatin1Char('x'))));
    return ok;
}

} // namespace

void laisserJournalChaud(const QString& base) {
    const QByteArray avant = contenuFichier(base);
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        close(tube[0]);
        const char pret = ecrireSansValider(base) ? 'o' : 'n';
        (void)!write(tube[1], &pret, 1);
        // Waits to be killed in the middle of its transaction.
        for (;;)
            pause();
    }
    close(tube[1]);
    char pret = 0;
    const bool lu = read(tube[0], &pret, 1) == 1;
    close(tube[0]);
    // SIGKILL cannot be caught, so the child neither commits nor rolls back.
    kill(enfant, SIGKILL);
    int etat = 0;
    waitpid(enfant, &etat, 0);
    ASSERT_TRUE(lu && pret == 'o') << "the child could not write into " << base.toStdString();
    ASSERT_TRUE(WIFSIGNALED(etat));
    ASSERT_TRUE(QFile::exists(base + QStringLiteral("-journal")));
    // Compared with the bytes read before the fork.
    ASSERT_NE(contenuFichier(base), avant);
}
