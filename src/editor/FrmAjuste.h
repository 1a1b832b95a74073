#pragma once
// Choice of the products equivalent to the edited item: the ticked lines form its equivalence
// group. Only Bolvane::QteGroupe and Bolvane::ListeGroupe are computed; the editor stores them.
// QteGroupe is the total of the other members, so the editor's quantity, whenever it changes,
// is added once by saving.

#include "data/DataSource.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <optional>

class FrmAjuste : public QDialog {
    Q_OBJECT
public:
    // nom: the editor's name box. verrou: Index of the item being modified, whose line stays
    // ticked; none for a new item.
    FrmAjuste(const QString& nom, std::optional<qint64> verrou, QWidget* parent = nullptr);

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
    const std::optional<qint64> verrou_;
};
