#pragma once
// Fixture of the main window's tests: an empty kit and the window created on demand.

#include "ImpressionQt.h"
#include "browser/ConstruireArbre.h"
#include "browser/FrmBolvane.h"
#include "support/Environnement.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

class FenetreBolvane : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
    }
    void TearDown() override {
        fenetre_.reset();
        Environnement::TearDown();
    }

    FrmBolvane& ouvrir() {
        fenetre_ = std::make_unique<FrmBolvane>();
        return *fenetre_;
    }

    // The first node of the tree with this text.
    QTreeWidgetItem* noeudNomme(const QString& texte) const {
        for (QTreeWidgetItemIterator it(fenetre_->TV); *it; ++it)
            if ((*it)->text(0) == texte)
                return *it;
        ADD_FAILURE() << "no node " << texte.toStdString();
        return nullptr;
    }

    // Column 0 of every list row, in order.
    QStringList produits() const {
        QStringList textes;
        for (int i = 0; i < fenetre_->LstV->topLevelItemCount(); ++i)
            textes << fenetre_->LstV->topLevelItem(i)->text(0);
        return textes;
    }

    QStringList lister(const QString& branche) {
        fenetre_->TV_NodeClick(noeudNomme(branche));
        return produits();
    }

    QString base_;
    std::unique_ptr<FrmBolvane> fenetre_;
};
