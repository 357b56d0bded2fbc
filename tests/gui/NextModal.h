#pragma once
// Acts on the next modal window of a given type as soon as it shows: a file
// dialog to fill in, a print dialog to accept, a chart to look at.

#include "ModalWatchdog.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace poolwise::testing {

// Runs `action` once on the next visible modal widget of type T. The action
// must close the window (accept or reject); one it leaves open fails the test
// within seconds (ModalWatchdog.h). Delete the timer returned to stop
// waiting for a window that must not come.
template <typename T> QPointer<QTimer> onNextModal(std::function<void(T*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        const DrivenModal driven(window);
        action(window);
    });
    timer->start();
    return timer;
}

} // namespace poolwise::testing
