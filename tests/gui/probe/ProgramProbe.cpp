// Loaded into the real program (LD_PRELOAD) by program_file_test: once the
// main window is up, writes to standard output what it shows (the caption, the
// members' tabs, the name box) and ends the program. A message box shown on
// the way is written out and closed, so that the program never waits on it.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <cstdio>

namespace {

void say(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QWidget* shownMainWindow() {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String("Form1") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void poll(QTimer* timer) {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        say(QStringLiteral("message: ") + box->text());
        box->reject();
        return;
    }
    if (QApplication::activeModalWidget()) {
        return;
    }
    QWidget* form = shownMainWindow();
    if (!form) {
        return;
    }
    timer->stop();
    QStringList members;
    if (const auto* tabs = form->findChild<QTabBar*>(QStringLiteral("TabControl1Tabs"))) {
        for (int i = 0; i < tabs->count(); ++i) {
            members << tabs->tabText(i);
        }
    }
    const auto* name = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    say(QStringLiteral("caption: ") + form->windowTitle());
    say(QStringLiteral("members: ") + members.join(QLatin1Char('|')));
    say(QStringLiteral("name box: ") + (name ? name->text() : QStringLiteral("(none)")));
    QCoreApplication::exit(0);
}

void startProbe() {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] { poll(timer); });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
