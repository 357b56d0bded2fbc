// Start-up: the four windows are created once, hidden, in the order main
// window, simulation window (which seeds the generator while it is being
// created), About box, draw window.

#include "app/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace poolwise {
namespace {

// Every widget announces its creation with a Create event before its own
// constructor body runs; this keeps the order of those that are windows.
class CreationLog : public QObject {
public:
    std::vector<const QObject*> created;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Create) {
            created.push_back(watched);
        }
        return false;
    }
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void theFourWindowsAreCreatedInOrderAndTheSeedDuringTheSecond();
    void aHugeSparseSettingsFileDelaysNothing();
};

void StartupTest::theFourWindowsAreCreatedInOrderAndTheSeedDuringTheSecond() {
    CreationLog log;
    qApp->installEventFilter(&log);
    std::size_t createdWhenSeeded = 0;
    MainState main;
    LotteryState lottery;
    ProgramWindows windows(main, lottery, [&log, &createdWhenSeeded] {
        createdWhenSeeded = log.created.size();
        return 0u;
    });
    qApp->removeEventFilter(&log);

    const QObject* const order[] = {&windows.form1, &windows.form2, &windows.form3, &windows.form4};
    std::vector<const QObject*> windowsSeen;
    std::size_t form2Created = 0;
    std::size_t form3Created = 0;
    for (std::size_t i = 0; i < log.created.size(); ++i) {
        for (const QObject* window : order) {
            if (log.created[i] == window) {
                windowsSeen.push_back(window);
                form2Created = window == order[1] ? i + 1 : form2Created;
                form3Created = window == order[2] ? i + 1 : form3Created;
            }
        }
    }
    QCOMPARE(windowsSeen.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        QCOMPARE(windowsSeen[i], order[i]);
    }
    // The generator is seeded while the simulation window is being created.
    QVERIFY(createdWhenSeeded >= form2Created);
    QVERIFY(createdWhenSeeded < form3Created);
    QCOMPARE(windows.form2.logic().random().state(), std::uint64_t{1}); // seed 0

    // All hidden; the main window already holds what start-up gives it.
    QVERIFY(!windows.form1.isVisible());
    QVERIFY(!windows.form2.isVisible());
    QVERIFY(!windows.form3.isVisible());
    QVERIFY(!windows.form4.isVisible());
    QCOMPARE(windows.form1.windowTitle(), QStringLiteral("Poolwise - Untitled"));

    // The other windows make their controls when first polished, before they
    // first show, and show what start-up gave them: not when the event loop
    // first turns.
    QCoreApplication::processEvents();
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.form2), static_cast<QWidget*>(&windows.form3),
          static_cast<QWidget*>(&windows.form4)}) {
        QVERIFY2(window->findChildren<QWidget*>().isEmpty(), qPrintable(window->objectName()));
        window->ensurePolished();
        QVERIFY2(window->findChild<QPushButton*>(QStringLiteral("Button1")),
                 qPrintable(window->objectName()));
    }
    auto* weeks = windows.form2.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QVERIFY(weeks);
    QCOMPARE(weeks->text(), QString::number(lottery.Record.Weeks));
    QVERIFY(!windows.form2.findChild<QLabel*>(QStringLiteral("Label8"))->toolTip().isEmpty());
    QCOMPARE(windows.form2.logic().random().state(), std::uint64_t{1}); // not seeded again
}

// A 1 GiB poolwise.ini (a hole after its one line): start-up reads the line
// and no more.
void StartupTest::aHugeSparseSettingsFileDelaysNothing() {
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QString data = config.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    {
        QFile ini(config.filePath(QStringLiteral("poolwise.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        QVERIFY(ini.write("Path=" + QFile::encodeName(data) + "\n") > 0);
        QVERIFY(ini.resize(qint64{1} << 30));
    }
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString startFolder = QDir::currentPath();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    QElapsedTimer took;
    took.start();
    MainState main;
    LotteryState lottery;
    { ProgramWindows windows(main, lottery); }
    const qint64 ms = took.elapsed();
    if (oldConfig.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    QDir::setCurrent(startFolder);
    QCOMPARE(QString::fromStdString(main.DataDir), data);
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

} // namespace poolwise

QTEST_MAIN(poolwise::StartupTest)
#include "startup_test.moc"
