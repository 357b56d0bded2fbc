// The help book's working copy on the ways a run ends that the program sees:
// a program that opened help and is then sent SIGTERM or SIGINT ends its event
// loop, exits with 0 and leaves nothing in the runtime folder; a copy left by
// a run that crashed is removed when the next run opens help.
//
// The program under test is this test itself, started again with
// POOLWISE_SIGNAL_CHILD set: it opens a help page, says "ready" and runs its
// event loop as the program does.

#include "widgets/HelpBook.h"
#include "widgets/QuitOnSignals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <csignal>
#include <cstdio>

namespace {

const QString BuiltHelpFile = QStringLiteral(POOLWISE_BUILT_HELP_FILE);

int childMain(int argc, char** argv) {
    QApplication app(argc, argv);
    poolwise::QuitOnSignals(app);
    QWidget owner;
    owner.show();
    poolwise::help::ShowHelpTopic(&owner, BuiltHelpFile, 20);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    const int status = QApplication::exec();
    poolwise::help::CloseAllHelp();
    return status;
}

// Every entry under `folder`, as paths relative to it.
QStringList entriesUnder(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(folder).relativeFilePath(it.next());
    }
    return found;
}

// A process id that no process has any more.
qint64 endedProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted(5000)) {
        return -1;
    }
    const qint64 pid = process.processId();
    process.waitForFinished(5000);
    return pid;
}

} // namespace

class HelpSignalTest : public QObject {
    Q_OBJECT
private slots:
    void endedBySignalLeavesNoTemporaryFile_data();
    void endedBySignalLeavesNoTemporaryFile();
};

void HelpSignalTest::endedBySignalLeavesNoTemporaryFile_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void HelpSignalTest::endedBySignalLeavesNoTemporaryFile() {
    QFETCH(int, signal);
    QTemporaryDir runtime; // made 0700, as a runtime folder must be
    QVERIFY(runtime.isValid());

    // What a crashed run left: its folder, named with its process id.
    const qint64 ended = endedProcessId();
    QVERIFY(ended > 0);
    const QString leftOver = QStringLiteral("poolwise-help-%1-abcdef").arg(ended);
    QVERIFY(QDir(runtime.path()).mkdir(leftOver));
    QFile stale(runtime.filePath(leftOver + QStringLiteral("/help-0.qhc")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("POOLWISE_SIGNAL_CHILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(child.waitForReadyRead(100) || child.canReadLine(), 10000);
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));

    // Help is open: its copy is in the runtime folder, the crashed run's is gone.
    const QStringList open = entriesUnder(runtime.path());
    const QString ours = QStringLiteral("poolwise-help-%1-").arg(child.processId());
    QVERIFY2(open.size() == 2 && open.filter(ours).size() == 2 &&
                 open.filter(QStringLiteral(".qhc")).size() == 1,
             qPrintable(open.join(QLatin1Char(' '))));

    QVERIFY(::kill(static_cast<pid_t>(child.processId()), signal) == 0);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(entriesUnder(runtime.path()), QStringList());
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("POOLWISE_SIGNAL_CHILD")) {
        return childMain(argc, argv);
    }
    QApplication app(argc, argv);
    HelpSignalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_signal_test.moc"
