#pragma once
// The main window's tree driven as a user does: right-clicks open the context menu, whose
// entries are read and chosen by caption; the windows they open are answered by queued steps.

#include "FixtureCommandes.h"
#include "browser/ImpressionQt.h"
#include "commands/FrmOption.h"
#include "support/Accessibilite.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

class FixtureArbre : public FixtureCommandes {
protected:
    // Arbre row by row, in Index order, as "Parent|Enfant".
    QStringList arbre() const {
        QStringList lignes;
        for (const QVariant& v : Kit::requete(
                 base_,
                 QStringLiteral("SELECT Parent || '|' || Enfant FROM Arbre ORDER BY \"Index\"")))
            lignes << v.toString();
        return lignes;
    }

    // The texts of the tree's nodes in position order.
    QStringList noeuds() const {
        QStringList textes;
        for (int p = 1; frm_->noeud(p); ++p)
            textes << frm_->noeud(p)->text(0);
        return textes;
    }

    // The texts of a mother branch's children as shown.
    QStringList enfants(const QString& mere) const {
        QStringList textes;
        const QTreeWidgetItem* m = noeud(mere);
        for (int i = 0; m && i < m->childCount(); ++i)
            textes << m->child(i)->text(0);
        return textes;
    }

    // Right-clicks the node; the step runs on the menu that opens, which is closed afterwards
    // if the step left it open.
    void clicDroit(const QString& texte, const std::function<void(QMenu&)>& etape = {}) {
        QTreeWidgetItem* n = noeud(texte);
        ASSERT_NE(n, nullptr) << texte.toStdString();
        if (n->parent())
            n->parent()->setExpanded(true);
        // The menu acts on the selected node: the user selects the branch first.
        QTest::mouseClick(frm_->TV->viewport(), Qt::LeftButton, {},
                          frm_->TV->visualItemRect(n).center());
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            ouvert = true;
            if (etape)
                etape(*menu);
            if (menu->isVisible())
                menu->close();
        });
        QTest::mouseClick(frm_->TV->viewport(), Qt::RightButton, {},
                          frm_->TV->visualItemRect(n).center());
        QCoreApplication::processEvents();
        EXPECT_TRUE(ouvert) << "no menu on " << texte.toStdString();
    }

    // Clicks the entry of an open menu whose accessible caption reads this way.
    static void choisir(QMenu& menu, const QString& caption) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&menu);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* entree = iface->child(i);
            if (entree->text(QAccessible::Name) == caption && !entree->state().invisible) {
                auto* action = qobject_cast<QAction*>(entree->object());
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        }
        ADD_FAILURE() << "no entry " << caption.toStdString();
    }

    // Chooses the entry on the node's context menu.
    void commande(const QString& texte, const QString& caption) {
        clicDroit(texte, [&](QMenu& m) { choisir(m, caption); });
    }

    // Chooses an entry that opens FrmOption and runs the step in it; "Annuler / Quitter" closes
    // it afterwards if the step left it open.
    void avecFrmOption(const QString& texte, const QString& caption,
                       const std::function<void(FrmOption&)>& etape) {
        bool ouverte = false;
        clicDroit(texte, [&](QMenu& m) {
            QTimer::singleShot(0, [&] {
                auto* f = qobject_cast<FrmOption*>(QApplication::activeModalWidget());
                ASSERT_NE(f, nullptr);
                ouverte = true;
                etape(*f);
                if (f->isVisible())
                    f->CmdQuitter->click();
            });
            choisir(m, caption);
        });
        QCoreApplication::processEvents();
        EXPECT_TRUE(ouverte);
    }
};
