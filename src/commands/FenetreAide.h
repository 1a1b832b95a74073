#pragma once
// The help window: the user guide shipped beside the program, read in a browser of its own with
// a table of contents and back and forward.

#include <QWidget>

class QPushButton;
class QTextBrowser;

class FenetreAide : public QWidget {
    Q_OBJECT
public:
    explicit FenetreAide(QWidget* parent = nullptr);

    // Shows the guide `fichier` (an HTML file) from its start.
    void ouvrir(const QString& fichier);

    QTextBrowser* Texte;
    QPushButton* CmdSommaire;
    QPushButton* CmdPrecedent;
    QPushButton* CmdSuivant;
};
