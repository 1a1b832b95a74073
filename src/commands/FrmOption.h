#pragma once
// The window that adds a mother branch or sub-branches to the tree. It shows one of its two
// frames, chosen by the command that opens it; its close box is refused, so it closes only
// through "Annuler / Quitter" or once a mother branch is saved.

#include <QDialog>

class FrmBolvane;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmOption : public QDialog {
    Q_OBJECT
public:
    // Loaded hidden, both frames hidden; the tree it changes is the main window's.
    explicit FrmOption(FrmBolvane& principale);

    // New mother branch: its name in TxtBM, saved by CmdEBM.
    QFrame* Frame1;
    QLineEdit* TxtBM;
    QPushButton* CmdEBM;
    // New sub-branch of the mother branch named in LblBM: its name in TxtSB, saved by CmdESB.
    QFrame* Frame2;
    QLabel* LblBM;
    QLineEdit* TxtSB;
    QPushButton* CmdESB;
    QPushButton* CmdQuitter;

    void CmdEBM_Click();
    void CmdESB_Click();
    void CmdQuitter_Click();

    // Escape, like the close box, does not close the window.
    void reject() override;

protected:
    // Activation: the focus goes to the text box of the frame shown.
    void showEvent(QShowEvent* evenement) override;
    // The close box is refused.
    void closeEvent(QCloseEvent* evenement) override;

private:
    FrmBolvane& frm_;
};
