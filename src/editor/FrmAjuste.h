#pragma once
// Choice of the products equivalent to the edited item: the ticked lines form its equivalence
// group. Only Bolvane::QteGroupe and Bolvane::ListeGroupe are computed; the editor stores them.

#include "data/DataSource.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <optional>

class FrmAjuste : public QDialog {
    Q_OBJECT
public:
    // nom, quantite: the editor's name and quantity boxes. verrou: Index of the item being
    // modified, whose line stays ticked; none for a new item.
    FrmAjuste(const QString& nom, const QString& quantite, std::optional<qint64> verrou,
              QWidget* parent = nullptr);

    QListWidget* LstAj;
    QLabel* LblNM;
    QPushButton* CmdEnregistre;
    QPushButton* CmdQuitte;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void construireControles();
    void Form_Load();
    void LstAj_ItemCheck(QListWidgetItem* ligne);
    void CmdEnregistre_Click();

    DataSource Data;
    const QString quantiteEditeur_;
    const std::optional<qint64> verrou_;
};
