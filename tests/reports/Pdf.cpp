#include "Pdf.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace Pdf {

namespace {

QByteArray sortie(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programme.toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

QString entites(QString texte) {
    return texte.replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

QString outil(const QString& programme, const QStringList& arguments) {
    return QString::fromUtf8(sortie(programme, arguments));
}

QStringList pages(const QString& fichier) {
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
    return ligne.match(sortie).captured(1).trimmed();
}

QList<QStringList> lignes(const QString& fichier) {
    const QString xml = outil(QStringLiteral("pdftohtml"),
                              {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"),
                               QStringLiteral("-stdout"), fichier});
    static const QRegularExpression page(QStringLiteral("^<page "));
    static const QRegularExpression texte(QStringLiteral("^<text [^>]*>(.*)</text>$"));
    QList<QStringList> resultat;
    for (const QString& l : xml.split(QLatin1Char('\n'))) {
        if (page.match(l).hasMatch())
            resultat.append(QStringList());
        else if (const auto m = texte.match(l); m.hasMatch() && !resultat.isEmpty())
            resultat.last().append(entites(m.captured(1)));
    }
    return resultat;
}

QList<QList<Mot>> mots(const QString& fichier) {
    const QString xhtml =
        outil(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichier, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression mot(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">(.*)</word>"));
    QList<QList<Mot>> resultat;
    for (const QString& l : xhtml.split(QLatin1Char('\n'))) {
        if (page.match(l).hasMatch()) {
            resultat.append(QList<Mot>());
        } else if (const auto m = mot.match(l); m.hasMatch() && !resultat.isEmpty()) {
            const QPointF haut(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bas(m.captured(3).toDouble(), m.captured(4).toDouble());
            resultat.last().append({entites(m.captured(5)), QRectF(haut, bas)});
        }
    }
    return resultat;
}

bool souligne(const QString& fichier, int page, const QRectF& cadre) {
    const int dpi = 144;
    const double echelle = dpi / 72.0;
    const QString numero = QString::number(page);
    const QImage image = QImage::fromData(
        sortie(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                QStringLiteral("-f"), numero, QStringLiteral("-l"), numero, fichier}));
    if (image.isNull()) {
        ADD_FAILURE() << "page " << page << " not rendered";
        return false;
    }
    const int gauche = qRound(cadre.left() * echelle) + 1;
    const int droite = qRound(cadre.right() * echelle) - 1;
    // The baseline stands at about three quarters of the word's box.
    for (int y = qRound((cadre.top() + cadre.height() * 0.7) * echelle);
         y <= qRound(cadre.bottom() * echelle) + 1; ++y) {
        int sombres = 0;
        for (int x = gauche; x <= droite; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++sombres;
        if (sombres == droite - gauche + 1)
            return true;
    }
    return false;
}

} // namespace Pdf
