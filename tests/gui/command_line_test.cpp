// ParseCommandLine: what the program does with its arguments before any
// window is made. The FILE is taken as a full path, so that the caption and
// the dialogs' first folder name it whatever the folder the program was
// started in.

#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace poolwise {
namespace {

// The arguments as main() would receive them: the names' bytes.
CommandLine Parse(const QStringList& arguments) {
    // Holds the encoded names for the whole call: the pointers in argv below point into these
    // arrays, so they must stay alive and unchanged until ParseCommandLine returns.
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments) {
        bytes.push_back(QFile::encodeName(argument));
    }
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes) {
        argv.push_back(argument.constData());
    }
    // argv ends with a null pointer, as main() gets it, but the count passed leaves it out:
    // "poolwise" and "a.pwdf" make a count of 2 and three entries.
    argv.push_back(nullptr);
    return ParseCommandLine(static_cast<int>(bytes.size()), argv.data());
}

// Undoes the encodeName() of Parse, so that a file name can be compared as a QString.
QString FileOf(const CommandLine& line) {
    return QFile::decodeName(QByteArray::fromStdString(line.file));
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each data row, so each row starts in a new, empty
    // folder.
    void init();
    void cleanup();

    void aFileIsTakenAsItsFullPath_data();
    void aFileIsTakenAsItsFullPath();
    void withNoArgumentTheWindowsStartUntitled();
    void printsOrFails_data();
    void printsOrFails();

private:
    QString startDir_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void CommandLineTest::init() {
    // Must be noted before setCurrent() below, or cleanup() would have no way back.
    startDir_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void CommandLineTest::cleanup() {
    // Leaves the folder before dir_.reset() deletes it, so that the process never stands in a
    // removed folder.
    QDir::setCurrent(startDir_);
    dir_.reset();
}

void CommandLineTest::aFileIsTakenAsItsFullPath_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("inStartFolder"); // the full path, from the start folder
    QTest::newRow("name") << "pool.pwdf"
                          << "pool.pwdf";
    QTest::newRow("folder/name") << "sub/pool.pwdf"
                                 << "sub/pool.pwdf";
    // No row creates its file or its folder, so the full path has to come from the name and the
    // current folder alone.
    QTest::newRow("not there yet") << "new.pwdf"
                                   << "new.pwdf";
    QTest::newRow("name with spaces") << "my pool.pwdf"
                                      << "my pool.pwdf";
    // Only marks the case: the test function adds the file name and sets the path expected.
    QTest::newRow("after --") << "--"
                              << "";
}

void CommandLineTest::aFileIsTakenAsItsFullPath() {
    QFETCH(QString, argument);
    QFETCH(QString, inStartFolder);
    QStringList arguments{QStringLiteral("poolwise"), argument};
    // The arguments become poolwise, --, -odd.pwdf, and the path expected is -odd.pwdf in the
    // start folder.
    if (argument == QLatin1String("--")) { // a name that looks like an option
        arguments << QStringLiteral("-odd.pwdf");
        inStartFolder = QStringLiteral("-odd.pwdf");
    }
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, CommandLine::Action::Run);
    QCOMPARE(FileOf(line), QDir(dir_->path()).filePath(inStartFolder));
    QVERIFY(QDir::isAbsolutePath(FileOf(line)));
    QVERIFY(line.text.isEmpty());
}

void CommandLineTest::withNoArgumentTheWindowsStartUntitled() {
    const CommandLine line = Parse({QStringLiteral("poolwise")});
    QCOMPARE(line.action, CommandLine::Action::Run);
    QVERIFY(line.file.empty());
}

void CommandLineTest::printsOrFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("start"); // how the text starts
    QTest::addColumn<QString>("holds"); // and something it holds
    const int print = int(CommandLine::Action::Print);
    const int fail = int(CommandLine::Action::Fail);
    // A start that ends in a newline, with an empty last column, makes the test compare the whole
    // text and not just its beginning.
    QTest::newRow("--version") << QStringList{"--version"} << print
                               << "poolwise " POOLWISE_VERSION "\n"
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << print << "poolwise " POOLWISE_VERSION "\n"
                        << "";
    QTest::newRow("--help") << QStringList{"--help"} << print << "Usage: "
                            << "[options] [FILE]";
    // Help wins over the file named beside it: the test also checks that no file is returned.
    QTest::newRow("-h with a file") << QStringList{"-h", "a.pwdf"} << print << "Usage: "
                                    << "[options] [FILE]";
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << fail << "poolwise: Unknown option 'frobnicate'"
        << "Usage: ";
    // This start ends in a newline too, but the last column is filled, so only the beginning is
    // compared and the usage may follow.
    QTest::newRow("two files") << QStringList{"a.pwdf", "b.pwdf"} << fail
                               << "poolwise: one file at a time\n\n"
                               << "Usage: ";
}

void CommandLineTest::printsOrFails() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, start);
    QFETCH(QString, holds);
    // The rows leave out the program's name, which comes first in argv.
    arguments.prepend(QStringLiteral("poolwise"));
    const CommandLine line = Parse(arguments);
    QCOMPARE(int(line.action), action);
    QVERIFY2(line.text.startsWith(start), qPrintable(line.text));
    // An empty string is contained in any text, so rows with nothing more to look for pass here.
    QVERIFY2(line.text.contains(holds), qPrintable(line.text));
    QVERIFY(line.file.empty());
    if (start.endsWith(QLatin1Char('\n')) && holds.isEmpty()) {
        QCOMPARE(line.text, start); // the whole of it
    }
}

} // namespace poolwise

QTEST_MAIN(poolwise::CommandLineTest)
#include "command_line_test.moc"
