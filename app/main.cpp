// Start-up: the command line, the application's title, the four windows
// created once in order, the main window shown (with the file named on the
// command line opened in it), then the event loop until Quit ends it.

#include "app/ApplicationSetup.h"
#include "app/CommandLine.h"
#include "app/DisplayFailure.h"
#include "app/ProgramWindows.h"
#include "syndicate/SharedState.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QuitOnSignals.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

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

int run(char* programName, const std::string& file) {
    // Qt takes its own options (-reverse, -style ...) from what it is given.
    // Every argument is the program's (the file may be named "-reverse"), so
    // Qt is given the program's name alone.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    std::optional<poolwise::DisplayFailureExit> displayFailure(std::in_place);
    QApplication app(qtArgc, qtArgv);
    displayFailure.reset();
    poolwise::SetUpApplication();
    poolwise::QuitOnSignals(app);

    static poolwise::MainState main;
    static poolwise::LotteryState lottery;
    try {
        poolwise::ProgramWindows windows(main, lottery);
        poolwise::TForm1& form1 = windows.form1;
        poolwise::CentreOnScreen(&form1);
        form1.show();
        if (!file.empty()) {
            form1.openAtStart(file);
        }
#ifdef POOLWISE_QUIT_WHEN_SHOWN
        // The start-up benchmark's build: end once the event loop has run,
        // unless timed on an X server until the window answers.
        if (!qEnvironmentVariableIsSet("POOLWISE_STARTUP_STAY")) {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        }
#endif
        return QApplication::exec();
    } catch (const std::exception& error) {
        poolwise::ShowApplicationError(nullptr, QString::fromUtf8(error.what()));
    } catch (...) {
        poolwise::ShowApplicationError(nullptr, QStringLiteral("Unknown error"));
    }
    // Only a failure reaches here: a script or a desktop launcher must see it.
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version need no display.
    const poolwise::CommandLine line = poolwise::ParseCommandLine(argc, argv);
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
    return run(argv[0], line.file);
}
