#pragma once
// Answers the message boxes that a window test makes appear: while it lives,
// every modal QMessageBox is recorded (title, text) and answered with the
// next scripted button, or with its default/escape button when none is left.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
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

} // namespace poolwise::testing
