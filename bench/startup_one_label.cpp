// The least start-up any window with text costs: a bare Qt Widgets program
// whose main window holds one label, so it pays for the font database and
// one line of text as every program that shows words does. It ends as the
// other start-up programs do (see startup_minimal.cpp).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("No entries"), &window));
    window.show();
    if (!qEnvironmentVariableIsSet("POOLWISE_STARTUP_STAY")) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return QApplication::exec();
}
