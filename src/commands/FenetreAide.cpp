/*
 * Builds the help window: a QTextBrowser showing an HTML guide, with three buttons wired to its
 * home, backward and forward slots. The back and forward buttons follow the browser's history
 * signals. ouvrir loads a file and clears that history.
 */
#include "commands/FenetreAide.h"

#include "platform/AppInfo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

FenetreAide::FenetreAide(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(platform::app().titre + QStringLiteral(" - Aide"));
    // The window is freed when it is closed, so a caller must not use its pointer after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    Texte = new QTextBrowser;
    Texte->setAccessibleName(QStringLiteral("Guide d'utilisation"));
    // Links to web pages open in the user's browser, links inside the guide here.
    Texte->setOpenExternalLinks(true);
    CmdSommaire = new QPushButton(QStringLiteral("&Sommaire"));
    CmdPrecedent = new QPushButton(QStringLiteral("&Précédent"));
    CmdSuivant = new QPushButton(QStringLiteral("S&uivant"));
    // Both buttons start disabled, since a fresh browser has no history yet.
    CmdPrecedent->setEnabled(false);
    CmdSuivant->setEnabled(false);
    connect(CmdSommaire, &QPushButton::clicked, Texte, &QTextBrowser::home);
    connect(CmdPrecedent, &QPushButton::clicked, Texte, &QTextBrowser::backward);
    connect(CmdSuivant, &QPushButton::clicked, Texte, &QTextBrowser::forward);
    // These connections keep each button enabled only while the history has a page in its
    // direction.
    connect(Texte, &QTextBrowser::backwardAvailable, CmdPrecedent, &QPushButton::setEnabled);
    connect(Texte, &QTextBrowser::forwardAvailable, CmdSuivant, &QPushButton::setEnabled);

    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {CmdSommaire, CmdPrecedent, CmdSuivant})
        boutons->addWidget(b);
    boutons->addStretch();
    auto* page = new QVBoxLayout(this);
    page->addLayout(boutons);
    page->addWidget(Texte);
    resize(760, 620);
}

void FenetreAide::ouvrir(const QString& fichier) {
    Texte->setSource(QUrl::fromLocalFile(fichier), QTextDocument::HtmlResource);
    // Clearing the history makes the loaded file the first page, so Précédent cannot go back to a
    // guide opened earlier.
    Texte->clearHistory();
    Texte->moveCursor(QTextCursor::Start);
}
