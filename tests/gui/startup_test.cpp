// Start-up: the main window is created, then the other windows' logic in
// the order simulation (which seeds the generator), About, draw; no other
// window's dialog is made until it is first needed, and then it is kept.

#include "app/ProgramWindows.h"

#include <QApplication>
#include <QDialog>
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
    void logicAtStartAndDialogsWhenFirstNeeded();
    void aHugeSparseSettingsFileDelaysNothing();
};

void StartupTest::logicAtStartAndDialogsWhenFirstNeeded() {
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

    // The main window is made, then the seed; no dialog is made.
    std::size_t form1Created = 0;
    std::vector<const QObject*> dialogsMade;
    for (std::size_t i = 0; i < log.created.size(); ++i) {
        if (log.created[i] == &windows.form1) {
            form1Created = i + 1;
        }
        if (qobject_cast<const QDialog*>(log.created[i])) {
            dialogsMade.push_back(log.created[i]);
        }
    }
    QVERIFY(form1Created > 0);
    QVERIFY(dialogsMade.empty());
    QVERIFY(createdWhenSeeded >= form1Created);
    QCOMPARE(createdWhenSeeded, log.created.size());
    QCOMPARE(windows.form2.logic().random().state(), std::uint64_t{1}); // seed 0
    QVERIFY(!windows.form2.formMade());
    QVERIFY(!windows.form3.formMade());
    QVERIFY(!windows.form4.formMade());

    QVERIFY(!windows.form1.isVisible());
    QCOMPARE(windows.form1.windowTitle(), QStringLiteral("Poolwise - Untitled"));

    // A dialog is made with its controls when first needed, shows what the
    // start gave its logic, and is kept.
    QCoreApplication::processEvents();
    QDialog* const dialogs[] = {&windows.form2.dialog(), &windows.form3.dialog(),
                                &windows.form4.dialog()};
    for (QDialog* dialog : dialogs) {
        QVERIFY2(dialog->findChild<QPushButton*>(QStringLiteral("Button1")),
                 qPrintable(dialog->objectName()));
        QVERIFY(!dialog->isVisible());
    }
    QCOMPARE(&windows.form2.dialog(), dialogs[0]);
    QCOMPARE(&windows.form3.dialog(), dialogs[1]);
    QCOMPARE(&windows.form4.dialog(), dialogs[2]);
    auto* weeks = dialogs[0]->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QVERIFY(weeks);
    QCOMPARE(weeks->text(), QString::number(lottery.Record.Weeks));
    QVERIFY(!dialogs[0]->findChild<QLabel*>(QStringLiteral("Label8"))->toolTip().isEmpty());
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
