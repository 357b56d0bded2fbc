/*
 * Binds F10 to a menu bar's window and, when pressed, opens the first visible, enabled title that
 * has a menu, highlighting its first usable item. If no title qualifies, the key does nothing.
 */
#include "widgets/MenuBarKey.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace poolwise {
namespace {

bool isOpenable(const QAction* action) {
    return action->isVisible() && action->isEnabled() && !action->isSeparator();
}

void OpenFirstMenu(QMenuBar* bar) {
    for (QAction* title : bar->actions()) {
        if (!isOpenable(title) || !title->menu()) {
            continue;
        }
        // Opened as a click would open it: the focus stays where it was.
        bar->setActiveAction(title);
        QMenu* menu = title->menu();
        for (QAction* item : menu->actions()) {
            // Separators and disabled items are passed over; if nothing is left, the menu stays
            // open without a highlight.
            if (isOpenable(item)) {
                menu->setActiveAction(item);
                break;
            }
        }
        return;
    }
}

} // namespace

void BindMenuBarKey(QMenuBar* bar) {
    // The shortcut belongs to the window the bar is in at this moment, so the bar must already be
    // placed there.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    key->setObjectName(QStringLiteral("MenuBarKey"));
    QObject::connect(key, &QShortcut::activated, bar, [bar] { OpenFirstMenu(bar); });
}

} // namespace poolwise
