#include "widgets/ResultsMenu.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>

namespace poolwise {
namespace {

const char* const MenuName = "ResultsMenu";

bool isMenuKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

// Where a menu opened by key appears: below the current item, else at the
// list's top left corner.
QPoint keyboardPlace(QWidget* list) {
    if (auto* view = qobject_cast<QAbstractItemView*>(list)) {
        const QRect item = view->visualRect(view->currentIndex());
        if (item.isValid() && view->viewport()->rect().intersects(item)) {
            return view->viewport()->mapToGlobal(item.bottomLeft());
        }
        return view->viewport()->mapToGlobal(QPoint(0, 0));
    }
    return list->mapToGlobal(QPoint(0, 0));
}

void openAt(QMenu* menu, const QPoint& global) {
    // A second request while it is open (a desktop that also turns the Menu
    // key into a context menu event) leaves it where it is.
    if (!menu->isVisible()) {
        menu->popup(global);
    }
}

// Takes the Menu key and Shift+F10 in the list before the list reads them as
// typing, and claims Shift+F10 before any window shortcut.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QWidget* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride &&
            isMenuKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && isMenuKey(static_cast<QKeyEvent*>(event))) {
            OpenResultsMenuFromKeyboard(list_);
            return true;
        }
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            OpenResultsMenuFromKeyboard(list_);
            return true;
        }
        return false;
    }

private:
    QWidget* list_;
};

} // namespace

QMenu* ResultsMenu(QWidget* list) {
    if (auto* menu = list->findChild<QMenu*>(QLatin1String(MenuName), Qt::FindDirectChildrenOnly)) {
        return menu;
    }
    auto* menu = new QMenu(list);
    menu->setObjectName(QLatin1String(MenuName));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->installEventFilter(new MenuKeys(list));
    QObject::connect(list, &QWidget::customContextMenuRequested, menu, [list, menu](QPoint pos) {
        // A scroll area reports a click in its viewport's coordinates.
        auto* area = qobject_cast<QAbstractScrollArea*>(list);
        openAt(menu, area ? area->viewport()->mapToGlobal(pos) : list->mapToGlobal(pos));
    });
    return menu;
}

void OpenResultsMenuFromKeyboard(QWidget* list) {
    openAt(ResultsMenu(list), keyboardPlace(list));
}

} // namespace poolwise
