/*
 * Turns rows of strings into CSV bytes and writes them to a file the user picks. exporter gets the
 * path from the save dialog and builds the bytes with document, which passes every value through
 * champ. It then writes and commits through QSaveFile. Each failure, and the final success, is
 * reported in a message box.
 */
#include "reports/Csv.h"

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QSaveFile>

namespace Csv {

namespace {

// Comes after every row, the last one included.
const QString finDeLigne = QStringLiteral("\r\n");

void signalerEchec(const QString& chemin, const QString& raison) {
    platform::dialogs().message(platform::Icone::Critique,
                                QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré.\n%2")
                                    .arg(QDir::toNativeSeparators(chemin), raison));
}

} // namespace

QString champ(const QString& texte) {
    static const QString speciaux = QStringLiteral(";\"\r\n");
    // Text with none of the four special characters is returned unchanged, so "Doliprane" stays as
    // it is.
    if (std::none_of(texte.begin(), texte.end(), [](QChar c) { return speciaux.contains(c); }))
        return texte;
    QString entre = texte;
    // Example: a"b;c becomes "a""b;c" once the quotes are doubled and the whole is wrapped.
    entre.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + entre + QLatin1Char('"');
}

QByteArray document(const QList<QStringList>& lignes) {
    QString texte;
    for (const QStringList& ligne : lignes) {
        QStringList champs;
        for (const QString& valeur : ligne)
            champs << champ(valeur);
        texte += champs.join(QLatin1Char(';')) + finDeLigne;
    }
    // The byte-order mark goes before the text, once, at the start of the file only.
    return QByteArrayLiteral("\xEF\xBB\xBF") + texte.toUtf8();
}

bool exporter(const QString& titre, const QString& nomPropose, const QList<QStringList>& lignes) {
    const QString chemin = platform::dialogs().enregistrerSous(
        titre, QDir(platform::app().maison).filePath(nomPropose),
        QStringLiteral("Fichiers CSV (*.csv)"));
    // An empty path is taken as a cancelled dialog: nothing is reported.
    if (chemin.isEmpty())
        return false;
    // Written beside the target and put in its place only when whole: a failure leaves any
    // earlier file as it was.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        signalerEchec(chemin, fichier.errorString());
        return false;
    }
    const QByteArray contenu = document(lignes);
    // A short write and a failed commit both count as failure, and both report the file's last
    // error text.
    if (fichier.write(contenu) != contenu.size() || !fichier.commit()) {
        signalerEchec(chemin, fichier.errorString());
        return false;
    }
    platform::dialogs().message(
        platform::Icone::Information,
        QStringLiteral("Fichier enregistré : « %1 ».").arg(QDir::toNativeSeparators(chemin)));
    return true;
}

} // namespace Csv
