// The yardstick for the program's start-up: a bare Qt Widgets program that
// shows one empty main window and ends as soon as its event loop has run
// (unless POOLWISE_STARTUP_STAY is set, as for the program's start-up build).

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    if (!qEnvironmentVariableIsSet("POOLWISE_STARTUP_STAY")) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return QApplication::exec();
}
