/*
 * Positions top-level windows by their outer frame within the screen's available area, since
 * move() sets the frame's corner, not the client's. Without a screen the window stays where it is.
 */
#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace poolwise {
namespace {

QScreen* screenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

QMargins marginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void CentreOnScreen(QWidget* window) {
    QScreen* screen = screenOf(window);
    if (!screen) {
        return;
    }
    // Must come before the frame is read, since it changes the size being centred.
    window->adjustSize();
    const QRect frame = window->frameGeometry();
    QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(),
                                       screen->availableGeometry());
    window->move(placed.topLeft());
}

void CentreResizableOnScreen(QWidget* window) {
    if (const QScreen* screen = screenOf(window)) {
        KeepCentreOnScreen(window, screen->availableGeometry().center());
    }
}

void KeepCentreOnScreen(QWidget* window, QPoint centre) {
    QScreen* screen = screenOf(window);
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919, an 800 wide
    // frame starts at 1120 at most. For a frame wider than the area the outer max wins, keeping
    // its left edge on the screen.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    window->move(frame.topLeft());
}

QMargins FrameMargins(const QWidget* window, const QWidget* like) {
    const QMargins own = marginsOf(window);
    // All-zero margins mean frame and client coincide; a hidden `like` could be just as
    // unmeasured.
    if (!own.isNull() || !like || !like->isVisible()) {
        return own;
    }
    return marginsOf(like->window());
}

void SetTitleOnlyFrame(QWidget* window) {
    Qt::WindowFlags flags = window->windowFlags();
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint |
               Qt::WindowContextHelpButtonHint);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Qt hides a visible window here, so it must be shown again afterwards.
    window->setWindowFlags(flags);
}

} // namespace poolwise
