// Start-up: the application's title, the four windows created once in
// order, the main window shown, then the event loop until Quit ends it.

#include "app/Main.h"
#include "app/About.h"
#include "draw_check/This_week.h"
#include "simulation/Fun.h"
#include "syndicate/SharedState.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QIcon>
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

int run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pool-Wise"));
    QApplication::setDesktopFileName(QStringLiteral("poolwise"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("poolwise")));

    static poolwise::MainState main;
    static poolwise::LotteryState lottery;
    try {
        poolwise::TForm1 form1(main);
        poolwise::TForm2 form2(lottery, main);
        poolwise::TForm3 form3;
        poolwise::TForm4 form4(lottery, main);
        form1.setOtherWindows(&form2, &form3, &form4);

        poolwise::CentreOnScreen(&form1);
        form1.show();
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
    if (!hasDisplay()) {
        std::fputs("poolwise: no display to show its windows on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\n"
                   "Run it from a desktop session, or under a virtual display:\n"
                   "    xvfb-run -a poolwise\n",
                   stderr);
        return 1;
    }
    return run(argc, argv);
}
