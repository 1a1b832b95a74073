#pragma once
// The restock list: every item expired, expiring within the months chosen, or whose group has
// fallen to its alert quantity, most urgent first. Read-only: it works on the kit as read once
// when it was opened, and exports it.

#include "reports/Renouvellement.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

class FrmRenouveler : public QDialog {
    Q_OBJECT
public:
    // kit: every row of the kit table, as read by Renouvellement::lireKit.
    explicit FrmRenouveler(QList<Renouvellement::Produit> kit, QWidget* parent = nullptr);

    QLabel* LblMois;
    // Months looked ahead, 1 to 12, kept between runs.
    QSpinBox* TxtMois;
    QLabel* LblNombre;
    QTreeWidget* LstR;
    QPushButton* CmdImprimer;
    QPushButton* CmdExporter;
    QPushButton* CmdExporterKit;
    QPushButton* CmdFermer;

    // The rows shown, in order.
    const QList<Renouvellement::ARenouveler>& lignes() const { return lignes_; }

private:
    void construireControles();
    void remplir();
    void TxtMois_Change(int mois);
    void CmdImprimer_Click();
    void CmdExporter_Click();
    void CmdExporterKit_Click();

    const QList<Renouvellement::Produit> kit_;
    const QDate aujourdhui_;
    QList<Renouvellement::ARenouveler> lignes_;
    bool echecReglageSignale_ = false;
};
