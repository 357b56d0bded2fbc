#pragma once
// A window test must fail, not hang, when a modal window comes up that nobody
// answers: exec() would wait for ever. Every window test program runs a
// watchdog (ModalWatchdog.cpp) that fails the running test and closes the
// topmost modal window once it has been up for ModalLimitMs with no test code
// working on it. Code that works on a modal window for a while (a scenario run
// while it is up, an action on it) says so with a DrivenModal.

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace poolwise::testing {

// Long enough for a loaded machine under the sanitizers to show and answer a
// window; short enough that a few such faults fail a test program in seconds.
inline constexpr int ModalLimitMs = 3000;
// Once a test has failed that way, the windows that follow in the program are
// closed sooner: its result is known already, and a fault that leaves many
// windows unanswered still fails the program in seconds.
inline constexpr int ModalLimitAfterFailureMs = 300;

inline std::vector<QPointer<QWidget>>& drivenModals() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

inline bool isDrivenModal(const QWidget* window) {
    const auto& windows = drivenModals();
    return std::any_of(windows.begin(), windows.end(),
                       [window](const QPointer<QWidget>& w) { return w == window; });
}

// While it lives, the test is working on `window`: the watchdog leaves it be
// (though not a modal window opened on top of it).
class DrivenModal {
public:
    explicit DrivenModal(QWidget* window) : window_(window) { drivenModals().push_back(window); }
    ~DrivenModal() {
        auto& windows = drivenModals();
        const auto found =
            std::find_if(windows.begin(), windows.end(),
                         [this](const QPointer<QWidget>& w) { return w == window_ || !w; });
        if (found != windows.end()) {
            windows.erase(found);
        }
    }
    DrivenModal(const DrivenModal&) = delete;
    DrivenModal& operator=(const DrivenModal&) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace poolwise::testing
