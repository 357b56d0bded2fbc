// The watchdog of ModalWatchdog.h, started with the application object of
// every window test program.

#include "ModalWatchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace poolwise::testing {
namespace {

// Times how long the same modal window stays on top without a test driving it. Past the limit it
// fails the running test and closes the window, so that the window's nested event loop ends and
// the test can go on.
class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(QObject* parent) : QObject(parent) {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

private:
    void poll() {
        QWidget* top = QApplication::activeModalWidget();
        // A driven modal clears the watch, so a scenario's own running time never counts against
        // the limit.
        if (!top || !top->isVisible() || isDrivenModal(top)) {
            watched_ = nullptr;
            return;
        }
        // A box opened over a dialog starts the clock anew, and so does the dialog once it is on
        // top again.
        if (top != watched_) {
            watched_ = top;
            since_.start();
            return;
        }
        const int limit = failedOnce_ ? ModalLimitAfterFailureMs : ModalLimitMs;
        if (since_.elapsed() < limit) {
            return;
        }
        failedOnce_ = true;
        // A window that survives the close gets a full new limit, instead of another failure 50 ms
        // later.
        watched_ = nullptr;
        const QString what = QStringLiteral("a modal %1 \"%2\" was left open %3 ms with nobody "
                                            "to answer it; closed by the watchdog")
                                 .arg(QString::fromLatin1(top->metaObject()->className()),
                                      top->windowTitle(), QString::number(limit));
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        close(top);
    }

    static void close(QWidget* window) {
        // A box without an escape button is still a QDialog, so it falls through to reject().
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->escapeButton()) {
            box->escapeButton()->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
    }

    QTimer timer_;
    QPointer<QWidget> watched_;
    QElapsedTimer since_;
    bool failedOnce_ = false;
};

} // namespace
} // namespace poolwise::testing

namespace {
void startModalWatchdog() {
    // A test without windows runs on a QCoreApplication: nothing modal to watch.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Owned by the application object and deleted with it.
        new poolwise::testing::ModalWatchdog(qApp);
    }
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(startModalWatchdog)
