// The real program started with a FILE named relative to its working folder:
// the file is opened at start, its members shown and its full path in the
// caption. A probe loaded into the program (probe/ProgramProbe.cpp) reports
// what the main window shows, then ends it.

#include "FileTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace poolwise::testing {

class ProgramFileTest : public QObject {
    Q_OBJECT
private slots:
    void aRelativeFileIsOpenedAndCaptionedByItsFullPath_data();
    void aRelativeFileIsOpenedAndCaptionedByItsFullPath();
    void noFileLeavesUntitled();

private:
    // Runs the program in `folder` with `arguments`; its standard output.
    static QString runProgram(const QString& folder, const QStringList& arguments);
};

QString ProgramFileTest::runProgram(const QString& folder, const QStringList& arguments) {
    QProcess program;
    program.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(POOLWISE_PROGRAM_PROBE));
    // Under the sanitizers the probe comes before their runtime.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(POOLWISE_PROGRAM), arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished(2000);
        qWarning("the program did not end within 20 s");
        return {};
    }
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        qWarning("the program ended with %d: %s", program.exitCode(),
                 program.readAllStandardError().constData());
    }
    return out;
}

void ProgramFileTest::aRelativeFileIsOpenedAndCaptionedByItsFullPath_data() {
    QTest::addColumn<QString>("argument");
    QTest::newRow("name") << QStringLiteral("pool.pwdf");
    QTest::newRow("folder/name") << QStringLiteral("sub/pool.pwdf");
}

void ProgramFileTest::aRelativeFileIsOpenedAndCaptionedByItsFullPath() {
    QFETCH(QString, argument);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath(argument);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    NumberTable table{};
    table[0] = {0, 1, 2, 3, 4, 5};
    table[1] = {6, 7, 8, 9, 10, 11};
    QVERIFY(writeAll(path, bytesOf(WriteSyndicateFile({"Ann", "Bob"}, table))));

    const QString out = runProgram(dir.path(), {argument});
    const QStringList expected{
        QStringLiteral("caption: Poolwise - ") + QFileInfo(path).absoluteFilePath(),
        QStringLiteral("members: Ann|Bob"),
        QStringLiteral("name box: Ann"),
    };
    QCOMPARE(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

void ProgramFileTest::noFileLeavesUntitled() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = runProgram(dir.path(), {});
    QVERIFY2(out.startsWith(QStringLiteral("caption: Poolwise - Untitled\n")), qPrintable(out));
}

} // namespace poolwise::testing

QTEST_MAIN(poolwise::testing::ProgramFileTest)
#include "program_file_test.moc"
