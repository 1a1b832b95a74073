#pragma once
// The medicine editor: creates a kit item (new mode) or changes one (modify mode), as chosen by
// Bolvane::Modif when it loads. It works on the main window's data sources.

#include "editor/ComboDeroulant.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

class DataSource;

class FrmNewMed : public QDialog {
    Q_OBJECT
public:
    // data: kit table and forms; data2: category tree. indexSelectionne: Index of the item
    // selected in the main window's list, the row saved in modify mode. Loads the window.
    FrmNewMed(DataSource& data, DataSource& data2, std::optional<qint64> indexSelectionne,
              QWidget* parent = nullptr);

    // Rebuilds the categories to save from the ticked lines and makes saving available once a
    // name is present.
    void Quitte();

    ComboDeroulant* CboForme;
    QListWidget* LstClasse;
    QPushButton* CmdEnr;
    QPushButton* CmdAnnule;
    QPushButton* CmdNouveau;
    QPushButton* CmdAjuste;
    QLineEdit* LblN;
    QLineEdit* LblQ;
    QLineEdit* LblDP;
    QLabel* LblF;
    QLineEdit* LblA;
    QLineEdit* LblPr;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void construireControles();
    void Form_Load();
    void chargerFormes();
    void chargerCategories();
    void Form_Activate();

    void CboForme_Click(int index);
    void CboForme_DropDown();
    void CboForme_Change(const QString& texte);
    void CmdEnr_Click();
    void CmdAnnule_Click();
    void CmdNouveau_Click();
    void CmdAjuste_Click();
    void LblDP_GotFocus();
    void LblDP_LostFocus();

    // Empties the boxes, the form and the ticks for the next new item.
    void viderPourSuivant();

    DataSource& Data;
    DataSource& Data2;
    const std::optional<qint64> indexSelectionne_;
    bool affichee_ = false;

    QString ChaineCat = QStringLiteral("*");
    QString FormeChoisie;
    qint16 IndexForme = -1;
    bool EnRAZ = false;
    bool DejaActive = false;
    QString ListeGroupeInit;
};
