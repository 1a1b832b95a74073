#pragma once
// The main window on a small kit, driven as a user does; modal windows are answered by a step
// queued before the click that opens them.

#include "browser/FrmBolvane.h"
#include "common/Bolvane.h"
#include "editor/FrmNewMed.h"
#include "support/Environnement.h"
#include "support/Kit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>

class FixtureCommandes : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
    }
    void TearDown() override {
        frm_.reset();
        Environnement::TearDown();
    }

    // The main window shown, listing the whole kit.
    FrmBolvane& ouvrir() {
        frm_ = std::make_unique<FrmBolvane>();
        frm_->show();
        QApplication::setActiveWindow(frm_.get());
        QCoreApplication::processEvents();
        return *frm_;
    }

    // Runs the step on the editor once the click has opened it; the step must close it.
    static void avecEditeur(QPushButton* bouton, std::function<void(FrmNewMed&)> etape) {
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            auto* ed = qobject_cast<FrmNewMed*>(QApplication::activeModalWidget());
            ASSERT_NE(ed, nullptr);
            ouvert = true;
            etape(*ed);
            if (ed->isVisible())
                ed->CmdAnnule->click();
        });
        bouton->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(ouvert);
    }

    QStringList produits() const {
        QStringList t;
        for (int i = 0; i < frm_->LstV->topLevelItemCount(); ++i)
            t << frm_->LstV->topLevelItem(i)->text(0);
        return t;
    }
    QTreeWidgetItem* ligne(int i) const { return frm_->LstV->topLevelItem(i); }

    QTreeWidgetItem* noeud(const QString& texte) const {
        for (QTreeWidgetItemIterator it(frm_->TV); *it; ++it)
            if ((*it)->text(0) == texte)
                return *it;
        return nullptr;
    }

    QVariant valeur(const char* colonne, qint64 index) const {
        return Kit::requete(base_, QStringLiteral("SELECT %1 FROM Bolvane WHERE \"Index\"=%2")
                                       .arg(QLatin1String(colonne))
                                       .arg(index))
            .value(0);
    }

    QString base_;
    std::unique_ptr<FrmBolvane> frm_;
};
