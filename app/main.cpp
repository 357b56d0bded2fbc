// Start-up: the command line, the application's title, the four windows
// created once in order, the main window shown (with the file named on the
// command line opened in it), then the event loop until Quit ends it.

#include "app/CommandLine.h"
#include "app/ProgramWindows.h"
#include "syndicate/SharedState.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QuitOnSignals.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int run(int argc, char** argv, const QString& file) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pool-Wise"));
    QApplication::setDesktopFileName(QStringLiteral("poolwise"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("poolwise")));
    poolwise::QuitOnSignals(app);

    static poolwise::MainState main;
    static poolwise::LotteryState lottery;
    try {
        poolwise::ProgramWindows windows(main, lottery);
        poolwise::TForm1& form1 = windows.form1;
        poolwise::CentreOnScreen(&form1);
        form1.show();
        if (!file.isEmpty()) {
            form1.openAtStart(file);
        }
#ifdef POOLWISE_QUIT_WHEN_SHOWN
        // The start-up benchmark's build: end once the event loop has run.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
#endif
        return QApplication::exec();
    } catch (const std::exception& error) {
        poolwise::ShowApplicationError(nullptr, QString::fromUtf8(error.what()));
    } catch (...) {
        poolwise::ShowApplicationError(nullptr, QStringLiteral("Unknown error"));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // --help and --version need no display.
    const poolwise::CommandLine line = poolwise::ParseCommandLine(arguments);
    if (line.action == poolwise::CommandLine::Action::Print) {
        std::fputs(line.text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (line.action == poolwise::CommandLine::Action::Fail) {
        std::fputs(line.text.toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (!hasDisplay()) {
        std::fputs("poolwise: no display to show its windows on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\n"
                   "Run it from a desktop session, or under a virtual display:\n"
                   "    xvfb-run -a poolwise\n",
                   stderr);
        return 1;
    }
    return run(argc, argv, line.file);
}
