#pragma once
// The main window: category tree, medicine list, alert indicator and command buttons.

#include "data/DataSource.h"

#include <QMainWindow>
#include <array>
#include <memory>

class FrmOption;
class PanneauDegrade;
class QAction;
class QContextMenuEvent;
class QDialog;
class QMenu;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class FrmBolvane : public QMainWindow {
    Q_OBJECT
public:
    // Creates and loads the window (settings, position, tree, alert), without showing it.
    explicit FrmBolvane(QWidget* parent = nullptr);
    ~FrmBolvane() override;

    // Kit table and forms (Data), category tree (Data2); shared with the editor.
    DataSource Data;
    DataSource Data2;

    // Category tree; each node's key, tag and position are described in ConstruireArbre.h.
    QTreeWidget* TV;
    // Medicine list: five columns, top-level rows, each row's kit Index in data(0, Qt::UserRole).
    QTreeWidget* LstV;
    QLabel* LblMed;
    QLabel* LblAlerte;
    QLabel* LblVersion;
    // Blinking of LblAlerte, every 100 ms.
    QTimer* Timer;
    // Add, modify, delete, quit; the first three have their label in Lblcom.
    std::array<QPushButton*, 4> Bth;
    std::array<QLabel*, 3> Lblcom;
    // Menu bar (MenusBolvane.h): the Options menu, whose check marks show the settings...
    QAction* mnuGras;
    QAction* mnuMemorise;
    QAction* mnuMAZ;
    QAction* mnuModifier;
    QAction* mnuImprime;
    QAction* mnuRenouveler;
    QAction* mnuAlerte;
    QAction* mnuAide;
    QAction* mnuAP;
    QAction* mnuQuitter;
    // ...and the tree's context menu, behind a hidden entry of the bar; its captions are set each
    // time it opens (MenuFlottant.h).
    QMenu* mnuFlottant;
    QAction* mnuBM;
    QAction* mnusep0;
    QAction* mnuSB;
    QAction* mnusep1;
    QAction* mnuSupB;
    QAction* mnusep2;
    QAction* mnuRenomme;
    QAction* mnusep3;
    QAction* mnuDef;

    // The node at a 1-based position of the order the nodes were added; nullptr when none.
    QTreeWidgetItem* noeud(int position) const;
    // The position of a node in that order; 0 for nullptr.
    int position(const QTreeWidgetItem* noeud) const;

    // The add-branch window, loaded hidden at its first use and kept until unloaded.
    FrmOption& frmOption();
    void dechargerFrmOption();

    // Evaluates the kit: hides the indicator, or shows it blinking when a row is expired or low.
    void Alerte();
    // One blink of the indicator.
    void Timer_Timer();
    // Lists the branch of a node in LstV (nullptr: empties it).
    void TV_NodeClick(QTreeWidgetItem* node);
    // Builds the tree again from Arbre; a failure is shown to the user.
    void reconstruireArbre();
    // Selects the node at position NoeudSel and lists it.
    void relister();
    // The window becomes active again: lists node NoeudSel afresh and attaches the tool-tips.
    void Activate();
    // Shows a window modally; the activation runs once pending events are processed.
    int afficherModal(QDialog& fenetre);

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void creerControles();
    void Load();
    void TV_Click();
    bool sourisArbre(const QMouseEvent& evenement);
    bool menuClavier(const QContextMenuEvent& evenement);
    void toucheArbre(const QKeyEvent& evenement);
    void sourisListe(const QMouseEvent& evenement);
    void toucheListe(const QKeyEvent& evenement);

    PanneauDegrade* HLBPanel1;
    std::unique_ptr<FrmOption> FrmOption_;
    int Clignotement = 0;
    float PosGauche = 0;
    float PosHaut = 0;
    bool dejaMontree_ = false;
    bool centree_ = false;
    // The tree's node when a key went down, to list the node the key moved to.
    QTreeWidgetItem* noeudAvantTouche_ = nullptr;
};
