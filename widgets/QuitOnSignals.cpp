#include "widgets/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace poolwise {
namespace {

// The socket pair's ends: the handler writes to [0], the loop reads [1].
int signalSockets[2] = {-1, -1};

extern "C" void onQuitSignal(int /*signal*/) {
    const char byte = 1;
    // Only async-signal-safe calls here; a full socket already holds a wake-up.
    const ssize_t written = ::write(signalSockets[0], &byte, 1);
    static_cast<void>(written);
}

} // namespace

void QuitOnSignals(QCoreApplication& app) {
    if (signalSockets[0] >= 0) {
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
        signalSockets[0] = signalSockets[1] = -1;
        return; // the signals keep their default action
    }
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        char bytes[16];
        while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        // exit(), not quit(): quit() first asks each window to close, and a
        // window with a message box up, or a question to ask, would keep the
        // program running. exit() ends every event loop running now, a modal
        // one too; the timer ends the main loop if it had not begun yet (a
        // message box shown at start-up).
        QCoreApplication::exit(0);
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace poolwise
