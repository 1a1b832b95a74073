/*
 * Test helpers that inspect a window through Qt's widget tree and its accessibility interfaces.
 * One lists actionable controls and menu-bar entries that have no name. Another reads a menu's
 * entries as assistive technology would. A third presses a menu entry found by its caption.
 * activerEntree searches depth-first through the accessible tree of each menu bar under the
 * window.
 */
#include "support/Accessibilite.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

QStringList controlesSansNom(const QWidget& fenetre) {
    QStringList anonymes;
    const auto decrire = [](const QObject& o) {
        return QString::fromLatin1(o.metaObject()->className()) + QLatin1Char(' ') + o.objectName();
    };
    // findChildren recurses, so every descendant widget is checked, not only direct children.
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        const bool actionnable =
            qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
        // Qt's own inner widgets (a menu bar's overflow button, a view's header, a combo's line
        // edit and list) are named through the control they belong to.
        const bool interne =
            w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QHeaderView*>(w);
        // Checking the parent and the grandparent catches widgets held by a combo box, directly or
        // inside a container it owns.
        const bool partieDeCombo = qobject_cast<const QComboBox*>(w->parentWidget()) ||
                                   (w->parentWidget() && qobject_cast<const QComboBox*>(
                                                             w->parentWidget()->parentWidget()));
        const auto* bouton = qobject_cast<const QAbstractButton*>(w);
        // For a button, a caption counts as a name; any other widget needs an accessible name.
        const bool nomme = !w->accessibleName().isEmpty() || (bouton && !bouton->text().isEmpty());
        if (actionnable && !interne && !partieDeCombo && !nomme)
            anonymes << decrire(*w);
    }
    for (const QMenuBar* barre : fenetre.findChildren<QMenuBar*>())
        for (const QAction* a : barre->actions())
            if (!a->isSeparator() && a->text().remove(QLatin1Char('&')).trimmed().isEmpty())
                anonymes << decrire(*a);
    return anonymes;
}

QStringList entreesAccessibles(const QMenu& menu) {
    QStringList entrees;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QMenu*>(&menu));
    // With no accessible interface the loop does not run, and the list is empty.
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* entree = iface->child(i);
        // Hidden entries are skipped, so the list matches only what is shown.
        if (entree->state().invisible)
            continue;
        entrees << (entree->role() == QAccessible::Separator ? QStringLiteral("-")
                                                             : entree->text(QAccessible::Name));
    }
    return entrees;
}

namespace {

// Returns the first MenuItem, in child order and depth first, whose name equals the caption
// exactly; null when none is found or iface is null.
QAccessibleInterface* nommee(QAccessibleInterface* iface, const QString& caption) {
    if (!iface)
        return nullptr;
    if (iface->role() == QAccessible::MenuItem && iface->text(QAccessible::Name) == caption)
        return iface;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* trouvee = nommee(iface->child(i), caption))
            return trouvee;
    return nullptr;
}

} // namespace

bool activerEntree(const QWidget& fenetre, const QString& caption) {
    for (QMenuBar* barre : fenetre.findChildren<QMenuBar*>()) {
        QAccessibleInterface* entree =
            nommee(QAccessible::queryAccessibleInterface(barre), caption);
        // An entry without an action interface cannot be pressed, so the search moves on to the
        // next menu bar.
        if (entree && entree->actionInterface()) {
            entree->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return true;
        }
    }
    return false;
}
