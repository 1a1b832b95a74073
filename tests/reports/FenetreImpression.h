#pragma once
// The main window on a kit of the test's own, printed to PDF through the menu command.

#include "FixtureImpression.h"
#include "browser/FrmBolvane.h"
#include "common/Bolvane.h"
#include "support/Kit.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

class FenetreImpression : public FixtureImpression {
protected:
    void SetUp() override {
        FixtureImpression::SetUp();
        base_ = creerBase();
    }
    void TearDown() override {
        frm_.reset();
        FixtureImpression::TearDown();
    }

    // The main window, loaded and activated, its list showing the branch `branche` as if the
    // user had clicked it.
    FrmBolvane& ouvrir(const QString& branche) {
        frm_ = std::make_unique<FrmBolvane>();
        frm_->Activate();
        QTreeWidgetItem* noeud = nullptr;
        for (QTreeWidgetItemIterator it(frm_->TV); *it && !noeud; ++it)
            if ((*it)->text(0) == branche)
                noeud = *it;
        EXPECT_NE(noeud, nullptr) << branche.toStdString();
        frm_->TV->setCurrentItem(noeud);
        frm_->TV_NodeClick(noeud);
        Bolvane::NoeudSel = static_cast<qint16>(frm_->position(noeud));
        return *frm_;
    }

    QStringList produits() const {
        QStringList t;
        for (int i = 0; i < frm_->LstV->topLevelItemCount(); ++i)
            t << frm_->LstV->topLevelItem(i)->text(0);
        return t;
    }

    QString base_;
    std::unique_ptr<FrmBolvane> frm_;
};
