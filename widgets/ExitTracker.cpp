#include "widgets/ExitTracker.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace poolwise {

ExitTracker::ExitTracker(QWidget* window) : QObject(window), window_(window) {
    connect(qApp, &QApplication::focusChanged, this, &ExitTracker::onFocusChanged);
    qApp->installEventFilter(this);
}

void ExitTracker::watch(QWidget* control, std::function<void()> onExit) {
    watched_.push_back({control, std::move(onExit)});
}

QWidget* ExitTracker::watchedControlFor(QWidget* widget) const {
    for (const Watched& entry : watched_) {
        if (entry.control && (widget == entry.control || entry.control->isAncestorOf(widget))) {
            return entry.control;
        }
    }
    return nullptr;
}

void ExitTracker::onFocusChanged(QWidget* /*old*/, QWidget* now) {
    if (!now || now->window() != window_ || handling_) {
        return;
    }
    // A menu bar walked from the keyboard (Alt+letter, F10) holds the focus
    // only while its menus are in use and then hands it back: it is no
    // control of the window, so the control it took the focus from stays
    // the active one and has not been left.
    if (qobject_cast<QMenuBar*>(now)) {
        return;
    }
    QWidget* previous = active_;
    active_ = now;
    QWidget* left = previous ? watchedControlFor(previous) : nullptr;
    if (!left || left == watchedControlFor(now)) {
        return;
    }
    for (const Watched& entry : watched_) {
        if (entry.control != left) {
            continue;
        }
        handling_ = true;
        entry.onExit();
        handling_ = false;
        break;
    }
    QWidget* focused = window_->focusWidget();
    active_ = focused ? focused : now;
    // The exit took the focus elsewhere: the press that moved it must not act.
    if (focused && focused != now) {
        swallowPressesOf_ = now;
        QTimer::singleShot(0, this, [this] { swallowPressesOf_ = nullptr; });
    }
}

bool ExitTracker::eventFilter(QObject* watched, QEvent* event) {
    if (!swallowPressesOf_ || watched != swallowPressesOf_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace poolwise
