// The first File > Open dialog: the program's own main window, set up as at
// start-up, its Open command chosen once, and the CPU time (user + system)
// from the choice until the dialog is shown, its events handled and the
// dialog closed.
// Prints the time in milliseconds; a fresh process is the first opening, so
// scripts/open_dialog_bench.py runs it many times and takes the median.

#include "app/ApplicationSetup.h"
#include "app/ProgramWindows.h"
#include "syndicate/SharedState.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    poolwise::SetUpApplication();
    static poolwise::MainState main;
    static poolwise::LotteryState lottery;
    poolwise::ProgramWindows windows(main, lottery);
    windows.form1.show();
    QCoreApplication::processEvents();
    auto* open = windows.form1.findChild<QAction*>(QStringLiteral("Open1"));
    if (!open) {
        std::fputs("open_dialog_bench: the window has no Open1 command\n", stderr);
        return 1;
    }
    bool shown = false;
    // Runs once the dialog's own event loop has started: it is showing.
    QTimer::singleShot(0, &app, [&shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            shown = true;
            QCoreApplication::processEvents();
            dialog->reject();
        }
    });
    const double start = cpuMilliseconds();
    open->trigger();
    const double spent = cpuMilliseconds() - start;
    if (!shown) {
        std::fputs("open_dialog_bench: no file dialog was shown\n", stderr);
        return 1;
    }
    std::printf("%.3f\n", spent);
    return 0;
}
