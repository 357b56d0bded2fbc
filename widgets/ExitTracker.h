#pragma once
// A control's exit, as the windows' logic knows it: the focus moves from that
// control to another control of the same window. A move to another window (a
// message box, a dialog), to nothing or to the menu bar is no exit.
//
// Qt reports a focus move after it happened, so the tracker keeps the control
// that last held the focus in its window. A focus move made while an exit is
// being handled (the focusing of a failing box) replaces the move that raised
// the exit; the control that briefly took the focus raises no exit of its own
// and, if it was pressed to take the focus, does not act on that press.

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace poolwise {

class ExitTracker : public QObject {
    Q_OBJECT
public:
    explicit ExitTracker(QWidget* window);

    void watch(QWidget* control, std::function<void()> onExit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    QWidget* watchedControlFor(QWidget* widget) const;

    struct Watched {
        QPointer<QWidget> control;
        std::function<void()> onExit;
    };
    QWidget* window_;
    std::vector<Watched> watched_;
    QPointer<QWidget> active_;
    QPointer<QWidget> swallowPressesOf_;
    bool handling_ = false;
};

} // namespace poolwise
