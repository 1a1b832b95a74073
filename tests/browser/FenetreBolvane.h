#pragma once
// Fixture of the main window's tests: an empty kit, autostart folders inside the test's
// temporary folder, and the window created on demand.

#include "ImpressionQt.h"
#include "browser/ConstruireArbre.h"
#include "browser/FrmBolvane.h"
#include "support/Environnement.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <array>
#include <memory>
#include <optional>

class FenetreBolvane : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
        for (auto& [nom, avant, dossier] : xdg_) {
            avant = qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt;
            qputenv(nom, racine_.filePath(QString::fromLatin1(dossier)).toUtf8());
        }
    }
    void TearDown() override {
        fenetre_.reset();
        for (const auto& [nom, avant, dossier] : xdg_)
            avant ? qputenv(nom, *avant) : qunsetenv(nom);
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

private:
    // The autostart folders, inside the test's folder; the variables are put back as found.
    struct Variable {
        const char* nom;
        std::optional<QByteArray> avant;
        const char* dossier;
    };
    std::array<Variable, 2> xdg_{
        {{"XDG_CONFIG_HOME", {}, "xdg/utilisateur"}, {"XDG_CONFIG_DIRS", {}, "xdg/systeme"}}};
};
