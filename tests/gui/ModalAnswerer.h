#pragma once
// The modal windows of a window test. ModalAnswerer answers the message boxes
// that a test makes appear: while it lives, every modal QMessageBox is
// recorded (title, text) and answered with the next scripted button, or with
// its default/escape button when none is left. runWhileOpen runs a scenario
// while one of the program's own modal windows is up.

#include "ModalWatchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

namespace poolwise::testing {

struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QString detail; // the informative text
};

class ModalAnswerer : public QObject {
public:
    ModalAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

    // Buttons to press, in order, for the boxes to come.
    void answer(QMessageBox::StandardButton button) { script_.push_back(button); }
    // Runs while the next box is up, before it is answered.
    void whileShown(std::function<void(QMessageBox*)> action) { action_ = std::move(action); }

    const std::vector<SeenMessage>& seen() const { return seen_; }
    int count() const { return static_cast<int>(seen_.size()); }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last_ || !box->isVisible()) {
            return;
        }
        last_ = box;
        seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->informativeText()});
        if (action_) {
            auto action = std::move(action_);
            action_ = nullptr;
            const DrivenModal driven(box);
            action(box);
        }
        QAbstractButton* button = nullptr;
        if (!script_.empty()) {
            button = box->button(script_.front());
            script_.pop_front();
        }
        if (!button) {
            button = box->escapeButton();
        }
        if (!button) {
            button = box->defaultButton();
        }
        if (!button && !box->buttons().isEmpty()) {
            button = box->buttons().constFirst();
        }
        if (button) {
            button->click();
        }
    }

    QTimer timer_;
    QPointer<QMessageBox> last_;
    std::deque<QMessageBox::StandardButton> script_;
    std::function<void(QMessageBox*)> action_;
    std::vector<SeenMessage> seen_;
};

// Runs `scenario` while `window` is up as the modal window: `open` opens it,
// and the scenario starts once the window is shown, modal and active. The
// window is closed with reject() afterwards unless the scenario closed it.
// A window that never comes up as the modal window, or a modal window left
// unanswered, fails the test within seconds (ModalWatchdog.h).
// True when the scenario ran to its end without a failed check.
inline bool runWhileOpen(QDialog* window, const std::function<void()>& open,
                         const std::function<void()>& scenario) {
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window->isVisible() || QApplication::activeModalWidget() != window) {
            return; // not up yet, or a message box shown on the way
        }
        poll.stop();
        [&] {
            const DrivenModal driven(window);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            scenario();
            ran = !QTest::currentTestFailed();
        }();
        if (window->isVisible()) {
            window->reject();
        }
    });
    poll.start();
    open();
    poll.stop();
    return ran && !window->isVisible();
}

} // namespace poolwise::testing
