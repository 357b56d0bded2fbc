/*
 * Watches key presses through an event filter on the application and turns Shift+F10 into a
 * keyboard context-menu event for the focused widget. The filter is a child of the owner, so it
 * goes when the owner does.
 */
#include "widgets/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace poolwise {
namespace {

class ContextMenuKey : public QObject {
public:
    explicit ContextMenuKey(QWidget* owner) : QObject(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        // The application's filter can see one press several times, at the window and at parent
        // widgets; comparing with the focus widget opens the menu once.
        if (key->key() != Qt::Key_F10 ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier || watched != focus) {
            return false;
        }
        // Where the Menu key would open it: at the text cursor, else mid-control.
        QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        if (!focus->rect().contains(at)) {
            at = focus->rect().center();
        }
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at),
                               key->modifiers());
        QApplication::sendEvent(focus, &menu);
        return true;
    }
};

} // namespace

void BindContextMenuKey(QWidget* owner) {
    qApp->installEventFilter(new ContextMenuKey(owner));
}

} // namespace poolwise
