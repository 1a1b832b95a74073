/*
 * Runs the poppler tools pdftotext and pdfinfo through QProcess and turns their standard output
 * into page texts or a single field's value. outil is the shared runner that both pages and info
 * build on.
 */
#include "Pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace Pdf {

QString outil(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    // A wait longer than sixty seconds, an abnormal exit or a non-zero code records a non-fatal
    // failure and returns an empty string.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programme.toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList pages(const QString& fichier) {
    // The form feed separates pages, so a one-page file gives one text followed by an empty one,
    // which is removed below.
    QStringList feuilles = outil(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), fichier, QStringLiteral("-")})
                               .split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!feuilles.isEmpty() && feuilles.last().trimmed().isEmpty())
        feuilles.removeLast();
    return feuilles;
}

QString info(const QString& fichier, const QString& champ) {
    const QString sortie = outil(QStringLiteral("pdfinfo"), {fichier});
    const QRegularExpression ligne(QStringLiteral("^%1:\\s*(.*)$").arg(champ),
                                   QRegularExpression::MultilineOption);
    // The pattern is anchored on each line, so "Pages" matches "Pages:   1" and gives "1". A field
    // that is absent gives an empty string.
    return ligne.match(sortie).captured(1).trimmed();
}

} // namespace Pdf
