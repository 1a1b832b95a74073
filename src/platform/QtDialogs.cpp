/*
 * Shows Qt's modal boxes over the active window and titles them from app().titre. dialogs() hands
 * out either this single instance or the installed test replacement.
 */
#include "platform/QtDialogs.h"

#include "platform/AppInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace platform {

// The fallback covers a value outside the four enumerators.
static QMessageBox::Icon iconeQt(Icone icone) {
    switch (icone) {
    case Icone::Information:
        return QMessageBox::Information;
    case Icone::Exclamation:
        return QMessageBox::Warning;
    case Icone::Critique:
        return QMessageBox::Critical;
    case Icone::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

void QtDialogs::message(Icone icone, const QString& texte) {
    // The parent is whatever window is active, possibly none. The box still shows, just without an
    // owner.
    QMessageBox box(iconeQt(icone), app().titre, texte, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Texts carry names the user typed: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::question(const QString& texte, Icone icone) {
    QMessageBox box(iconeQt(icone), app().titre, texte, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::saisie(const QString& invite, const QString& defaut, const QString& titre) {
    bool ok = false;
    // A cancelled box returns through ok being false.
    const QString texte =
        QInputDialog::getText(QApplication::activeWindow(), titre.isEmpty() ? app().titre : titre,
                              invite, QLineEdit::Normal, defaut, &ok);
    // An accepted empty answer and a cancelled box both give an empty string, so callers cannot
    // tell them apart.
    return ok ? texte : QString();
}

QString QtDialogs::choisirRepertoire(const QString& titre, QWidget* proprietaire) {
    // Opens on the user's home folder, the one the program asks for.
    QString dossier = QFileDialog::getExistingDirectory(proprietaire, titre, app().maison,
                                                        QFileDialog::ShowDirsOnly);
    // The root "/" stays as it is: dropping its only character would name no folder.
    if (dossier.size() > 1 && dossier.endsWith(QLatin1Char('/')))
        dossier.chop(1);
    return dossier;
}

QString QtDialogs::enregistrerSous(const QString& titre, const QString& propose,
                                   const QString& filtre) {
    // A cancelled dialog gives an empty string.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titre, propose, filtre);
}

bool QtDialogs::ouvrirDocument(const QString& chemin) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

static QtDialogs& dialogsQt() {
    static QtDialogs d;
    return d;
}

static Dialogs*& remplacement() {
    static Dialogs* d = nullptr;
    return d;
}

Dialogs& dialogs() {
    // The replacement is looked up on every call, so installing or removing one takes effect at
    // once.
    return remplacement() ? *remplacement() : dialogsQt();
}

void installerDialogs(Dialogs* d) {
    remplacement() = d;
}

} // namespace platform
