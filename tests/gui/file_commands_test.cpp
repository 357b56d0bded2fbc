// The file commands on the real main window: files really written and read
// through the window's own (non-native) file dialogs.

#include "FailingFolder.h"
#include "FileTestSupport.h"
#include "MainWindowHarness.h"
#include "app/CommandLine.h"
#include "syndicate/SyndicateFile.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace poolwise::testing {
namespace {

// Bytes this process has read so far, whatever from.
qint64 bytesReadByProcess() {
    // The rchar line of this Linux file counts the bytes that read calls returned, even when they
    // came from the page cache. Reading the file adds to the count too, so callers should only
    // compare two results with generous slack. A result of -1 means the count is not available.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        // "rchar:" is six characters long, so mid(6) leaves the number: "rchar: 4096" gives 4096.
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

// Stands in for the program a pipe's reader waits for. Once something holds
// the pipe open for reading, it opens the writing end, holds it a while and
// closes it, so a reader stuck on the pipe ends (late) instead of hanging.
class PipeWriter {
public:
    // The thread starts during construction and captures its own copy of the path, so the caller's
    // array need not outlive the call. It also captures this, so the object must stay where it is.
    explicit PipeWriter(const QByteArray& path)
        : thread_([this, path] {
              while (!stop_) {
                  // With O_NONBLOCK, opening a pipe for writing fails at once while nobody reads
                  // it, so the loop can keep polling and still notice stop_. A blocking open could
                  // wait forever when the pipe is refused unread, and the destructor would never
                  // finish. On a link to /dev/zero the open needs no reader.
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      // Longer than the 1000 ms that loadRefusesWhatIsNotAFile allows, so a load
                      // that waits for the pipe to end is measured as too slow. Nothing is ever
                      // written.
                      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                      ::close(fd);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    // The thread must be joined, since destroying a joinable std::thread ends the program. If the
    // thread is already holding the pipe, the join waits out the rest of the 1500 ms.
    ~PipeWriter() {
        stop_ = true;
        thread_.join();
    }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

private:
    // Must stay declared before thread_: members are initialised in this order, and the new thread
    // reads stop_ straight away.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Takes every free byte of the file system holding `folder`.
bool fillUp(const QString& folder) {
    // The filler file stays behind on purpose, since removing it would free the space again. It
    // goes away with the file system that holds it.
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/filler"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const QByteArray block(4096, 'f');
    // A short write still counts as progress, so the loop runs until a write takes nothing. What
    // is then left may be less than 4096 bytes, which the single-byte loop uses up.
    while (::write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) {
    }
    while (::write(fd, "f", 1) > 0) { // the last part-block
    }
    // errno is read before close, which could overwrite it. Only "no space left" counts as full; a
    // write that stopped for another reason makes the function return false.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so every case
// gets its own window and folder. The slots run in the order they are declared here, not in the
// order of their definitions. A slot ending in _data supplies the rows for the test of the same
// name.
class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveWritesTheFileAndNamesIt();
    void saveDialogRemembersFilterAndName();
    void fileDialogsAreMadeOnFirstUse();
    void readOnlyFileLoads();
    void aNameOfTheLongestLengthIsSavedOver_data();
    void aNameOfTheLongestLengthIsSavedOver();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void saveThatCannotFinishKeepsTheOldFile_data();
    void saveThatCannotFinishKeepsTheOldFile();
    void loadRefusesWhatIsNotAFile_data();
    void loadRefusesWhatIsNotAFile();
    void loadOfAHugeFileReadsOnlyWhatTheFormatNeeds();
    void quitWithCancelledSaveKeepsRunning();
    void fileNamedAtStartLoads();
    void fileNamedAtStartThatIsRefusedLeavesUntitled();
    void fileNamedOnTheCommandLineOpensWhateverItsBytes_data();
    void fileNamedOnTheCommandLineOpensWhateverItsBytes();
    // Last: once the program has been asked to end, no event loop runs again.
    void quitWithoutChangesEnds();

private:
    // Ann with 1 to 6, added through the window: the syndicate is then changed.
    void addAnn();
    // True once the program has been asked to end.
    bool programAskedToEnd();

    // Owned per test: made in init and dropped first in cleanup, before the folder its files live
    // in.
    std::unique_ptr<MainWindowHarness> w_;
    std::unique_ptr<QTemporaryDir> dir_;
    QByteArray mounted_; // a file system the test mounted, to unmount whatever happens
};

void FileCommandsTest::init() {
    w_ = std::make_unique<MainWindowHarness>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void FileCommandsTest::cleanup() {
    // The order matters: the window goes first, then the mount, then the folder. A folder that is
    // still a mount point cannot be removed, and a read-only mount would also protect the files in
    // it.
    w_.reset();
    if (!mounted_.isEmpty()) {
        // MNT_DETACH takes the mount out of the tree even if something still has a file open on
        // it, where a plain unmount would fail as busy.
        QVERIFY2(::umount2(mounted_.constData(), MNT_DETACH) == 0, std::strerror(errno));
        mounted_.clear();
    }
    dir_.reset();
}

void FileCommandsTest::addAnn() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    // A failed QCOMPARE returns only from this helper, not from the test that called it. That is
    // why callers look at QTest::currentTestFailed() right after and return themselves.
    QCOMPARE(w_->state.Dirty, 1);
}

bool FileCommandsTest::programAskedToEnd() {
    QCoreApplication::processEvents(); // delivers a posted request to end
    // Once asked to end, the application starts no event loop again.
    QEventLoop probe;
    // The timer ends the loop with 1 as soon as it runs, so the probe cannot hang in a program
    // that goes on. If the application is ending, exec returns -1 without running the loop, and
    // the timer never fires.
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
    return probe.exec() != 1;
}

void FileCommandsTest::saveWritesTheFileAndNamesIt() {
    addAnn();
    if (QTest::currentTestFailed()) {
        return;
    }
    FileDialogAnswerer dialogs;
    // The answer is queued before the click, because the dialog opens and closes within the click;
    // the checks after it see the finished save.
    dialogs.choose(dir_->filePath(QStringLiteral("ann"))); // the dialog adds ".pwdf"
    w_->click("Button3");
    const QString path = dir_->filePath(QStringLiteral("ann.pwdf"));
    QCOMPARE(dialogs.seen(), QStringList{QStringLiteral("SaveDialog1")});
    const QByteArray written = readAll(path);
    // The length is checked on its own against a literal, so a wrong size shows up as a number and
    // does not depend on what annFile() returns.
    QCOMPARE(written.size(), 1248);
    QCOMPARE(written, annFile());
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - ") + path);
    QCOMPARE(w_->state.Dirty, 0);
}

void FileCommandsTest::saveDialogRemembersFilterAndName() {
    const QStringList filters{QStringLiteral("Poolwise Files (*.pwdf)"),
                              QStringLiteral("All Files (*)")};
    addAnn();
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString first = dir_->filePath(QStringLiteral("first.pwdf"));
    FileDialogAnswerer dialogs;
    QString firstFilter;
    // The checks in this lambda return only from the lambda when they fail; the failure is still
    // recorded, but the test goes on. The filter found is copied out so that it can be compared
    // after the click.
    dialogs.whileShown([&](QFileDialog* dialog) {
        QCOMPARE(dialog->nameFilters(), filters);
        firstFilter = dialog->selectedNameFilter();
        // The dialog must ask before replacing a file. The tests that save over an old file queue
        // a Yes for that question and count it among the messages.
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        dialog->selectNameFilter(filters[1]);
        // The bare name "first.pwdf" chosen below is taken relative to this folder.
        dialog->setDirectory(dir_->path()); // the user goes to the folder and types a name
    });
    dialogs.choose(QStringLiteral("first.pwdf"));
    w_->click("Button3");
    QCOMPARE(firstFilter, filters[0]);
    QVERIFY(QFile::exists(first));

    // The save has put Dirty back to 0. Setting it by hand makes the syndicate count as changed
    // without editing a member.
    w_->state.Dirty = 1;
    QString offeredName;
    QString offeredFilter;
    dialogs.whileShown([&](QFileDialog* dialog) {
        // value(0) gives an empty string if nothing is selected, so a missing name fails the
        // comparison below instead of reading past the end of the list.
        offeredName = dialog->selectedFiles().value(0);
        offeredFilter = dialog->selectedNameFilter();
    });
    dialogs.cancel();
    w_->click("Button3");
    // The second time, the dialog offers the full path of the last save and the filter the user
    // switched to, not the first filter again.
    QCOMPARE(offeredName, first);
    QCOMPARE(offeredFilter, filters[1]);
    QCOMPARE(w_->state.SaveCancelled, 1);
}

void FileCommandsTest::fileDialogsAreMadeOnFirstUse() {
    QVERIFY(w_->form->findChildren<QFileDialog*>().isEmpty());
    w_->state.Dirty = 1;
    FileDialogAnswerer dialogs;
    dialogs.cancel();
    w_->click("Button3");
    QCOMPARE(dialogs.seen(), QStringList{QStringLiteral("SaveDialog1")});
    // The pointer is kept to prove identity: after the second click the window must still own
    // exactly this one dialog, not a new one of the same name.
    auto* save = w_->form->findChild<QFileDialog*>(QStringLiteral("SaveDialog1"));
    QVERIFY(save);
    QVERIFY(!w_->form->findChild<QFileDialog*>(QStringLiteral("OpenDialog1")));
    dialogs.cancel();
    w_->click("Button3"); // the same dialog again
    QCOMPARE(w_->form->findChildren<QFileDialog*>(), QList<QFileDialog*>{save});
}

void FileCommandsTest::readOnlyFileLoads() {
    // Stored numbers are one less than those on show: the 6 that starts Ann's row must appear as
    // "7" in ComboBox1. The rows beyond the three members stay zero, and the comparison of the
    // whole table covers them too.
    NumberTable table{};
    table[0] = {6, 7, 8, 9, 10, 11};
    table[1] = {0, 1, 2, 3, 4, 5};
    table[2] = {12, 13, 14, 15, 16, 17};
    const QString path = dir_->filePath(QStringLiteral("locked.pwdf"));
    QVERIFY(writeAll(path, bytesOf(WriteSyndicateFile({"Ann", "Bob", "Cy"}, table))));
    // Read permission only, so opening the file for writing as well would be refused. Root is not
    // held back by these bits, so run as root this line restricts nothing.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    ModalAnswerer messages;
    FileDialogAnswerer dialogs;
    dialogs.choose(path);
    w_->click("Button2");
    QCOMPARE(dialogs.seen(), QStringList{QStringLiteral("OpenDialog1")});
    QCOMPARE(messages.count(), 0);
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - ") + path);
    QCOMPARE(w_->child<QComboBox>("ComboBox1")->currentText(), QStringLiteral("7"));
    QCOMPARE(w_->child<QLineEdit>("Edit1")->text(), QStringLiteral("Ann"));
    QCOMPARE(w_->state.MemberCount, 3);
    QCOMPARE(w_->state.MemberNumbers, table);
    QCOMPARE(w_->state.Dirty, 0);
}

void FileCommandsTest::aNameOfTheLongestLengthIsSavedOver_data() {
    QTest::addColumn<int>("bytes");
    // 252 bytes leaves three to spare under 255, so a temporary name made by adding four or more
    // characters to it would already be too long. 255 leaves none at all.
    QTest::newRow("252 bytes") << 252;
    QTest::newRow("255 bytes, the folder's limit") << 255;
}

// The new file, written beside the old one first, has a name of its own
// that must fit the folder's limit too.
void FileCommandsTest::aNameOfTheLongestLengthIsSavedOver() {
    QFETCH(int, bytes);
    // ".pwdf" is five bytes and each x is one, so 252 gives 247 x's plus the ending.
    const QString name = QString(bytes - 5, QLatin1Char('x')) + QStringLiteral(".pwdf");
    const QString path = dir_->filePath(name);
    QVERIFY(writeAll(path, "the old syndicate"));
    addAnn();
    if (QTest::currentTestFailed()) {
        return;
    }
    ModalAnswerer messages;
    messages.answer(QMessageBox::Yes); // the dialog's own "replace it?"
    FileDialogAnswerer dialogs;
    dialogs.choose(path);
    w_->click("Button3");
    // Only the question about replacing the file; a second message would mean the save had failed.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(readAll(path), annFile());
    QCOMPARE(w_->state.Dirty, 0);
    // Hidden files are listed too, so a temporary file left behind under a name starting with a
    // dot would also be noticed.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void FileCommandsTest::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("readOnlyFolder");
    // The parent "folder" is a regular file: no file can be made there.
    QTest::newRow("parent is a file") << QStringLiteral("plain/inner.pwdf") << false << false;
    // Permission bits do not stop root: run as root, the folder is also
    // mounted read-only over itself.
    QTest::newRow("read-only folder") << QStringLiteral("locked/old.pwdf") << true << true;
}

void FileCommandsTest::failedSaveKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(bool, oldFile);
    QFETCH(bool, readOnlyFolder);
    // Both obstacles are set up for each row, and the row's name decides which one the save runs
    // into.
    QVERIFY(writeAll(dir_->filePath(QStringLiteral("plain")), "not a folder"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("locked")));
    const QString path = dir_->filePath(name);
    const QByteArray old("the old syndicate");
    // Has to come before the folder loses its write permission, or the old file could not be made.
    if (oldFile) {
        QVERIFY(writeAll(path, old));
    }
    // Without write permission on the folder no entry can be made, renamed or removed in it, while
    // the old file itself can still be found and read.
    QVERIFY(QFile::setPermissions(dir_->filePath(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::ExeOwner));
    if (readOnlyFolder && geteuid() == 0) {
        const QByteArray locked = QFile::encodeName(dir_->filePath(QStringLiteral("locked")));
        // Two calls are needed: Linux ignores the read-only flag when a bind mount is made, and
        // applies it only on a remount. If this first call fails, mounted_ is still empty and
        // cleanup has nothing to unmount.
        if (::mount(locked.constData(), locked.constData(), nullptr, MS_BIND, nullptr) != 0) {
            QSKIP(qPrintable(QStringLiteral("running as root, and cannot bind-mount the folder "
                                            "read-only here: ") +
                             QString::fromLocal8Bit(std::strerror(errno))));
        }
        // Noted between the two calls, so that cleanup also undoes the bind mount when the remount
        // fails.
        mounted_ = locked;
        QVERIFY2(::mount(nullptr, locked.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                         nullptr) == 0,
                 std::strerror(errno));
    }

    // For "plain/inner.pwdf" this folder is a regular file, so the list is empty both before and
    // after.
    const QDir folder = QFileInfo(path).dir();
    const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden);

    addAnn();
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString caption = w_->form->windowTitle();
    ModalAnswerer messages;
    if (oldFile) {
        messages.answer(QMessageBox::Yes); // the dialog's own "replace it?"
    }
    FileDialogAnswerer dialogs;
    dialogs.choose(path);
    w_->click("Button3");
    // Write permission comes back before the checks, since a failing check leaves the test at once
    // and the temporary folder must still be removable. Under the read-only mount this call fails,
    // so its result is not checked; cleanup unmounts the folder.
    QFile::setPermissions(dir_->filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // With an old file there are two messages, the question about replacing it and the error;
    // without one, just the error.
    QCOMPARE(messages.count(), oldFile ? 2 : 1);
    if (oldFile) {
        QVERIFY(messages.seen().front().text.contains(QStringLiteral("already exists")));
    }
    const SeenMessage& error = messages.seen().back();
    QCOMPARE(error.title, QStringLiteral("Error"));
    QCOMPARE(error.text, QStringLiteral("There was an unforseen problem saving the file."));
    QCOMPARE(error.icon, QMessageBox::Warning);
    QCOMPARE(w_->state.Dirty, 1);
    QCOMPARE(w_->form->windowTitle(), caption);
    if (oldFile) {
        QCOMPARE(readAll(path), old);
    } else {
        QVERIFY(!QFile::exists(path));
    }
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), filesBefore); // nothing left behind
}

void FileCommandsTest::saveThatCannotFinishKeepsTheOldFile_data() {
    QTest::addColumn<bool>("fullDisk"); // else a file size limit, which needs no root
    // Quit followed by Yes leads to the same save, but asks one more question first and must not
    // end the program when the save fails.
    QTest::addColumn<bool>("throughQuit");
    QTest::newRow("full disk, Save") << true << false;
    QTest::newRow("full disk, Quit > Yes") << true << true;
    QTest::newRow("file size limit, Save") << false << false;
    QTest::newRow("file size limit, Quit > Yes") << false << true;
}

// The new file's bytes sit in a buffer that fails to reach the disk: the old
// file must stay as it was, and the user must be told.
void FileCommandsTest::saveThatCannotFinishKeepsTheOldFile() {
    QFETCH(bool, fullDisk);
    QFETCH(bool, throughQuit);
    QString folder = dir_->path();
    if (fullDisk) {
        if (geteuid() != 0) {
            QSKIP("a full disk is a small tmpfs mounted by the test, which needs root (CI runs "
                  "as root); the file size limit rows cover the same path without it");
        }
        folder = dir_->filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray where = QFile::encodeName(folder);
        // The small file system covers the empty folder, so filling it takes 64 KiB and leaves the
        // real disk alone.
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0700") != 0) {
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") +
                             QString::fromLocal8Bit(std::strerror(errno))));
        }
        // Noted at once, so cleanup unmounts it whichever later check fails.
        mounted_ = where;
    }
    const QString path = folder + QStringLiteral("/syndicate.pwdf");
    const QByteArray old = annFile();
    QVERIFY(writeAll(path, old));
    // Filled only after the old file is written, which needs room, and before the files are
    // listed, so that the filler is in both lists.
    if (fullDisk) {
        QVERIFY(fillUp(folder));
    }
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    // Bob rather than Ann: the old file holds annFile(), so saving Ann again could produce the
    // same bytes and the check that the old file survived would prove nothing.
    w_->addMember(QStringLiteral("Bob"), {7, 8, 9, 10, 11, 12});
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString caption = w_->form->windowTitle();
    ModalAnswerer messages;
    // The answers are used in the order the questions appear. Through Quit that is "save first?",
    // then "replace it?", then the error, three messages in all; through Save the first one drops
    // out.
    if (throughQuit) {
        messages.answer(QMessageBox::Yes); // save first
    }
    messages.answer(QMessageBox::Yes); // the dialog's own "replace it?"
    FileDialogAnswerer dialogs;
    dialogs.choose(path);
    // Optional, so the limit is in force only around the click. It must be lifted before the test
    // goes on, since it is meant to stop the window's save and not other writing.
    std::optional<FileSizeLimit> limit;
    if (!fullDisk) {
        // 100 bytes is far below the 1248 that a file with one member takes, so the save is sure
        // to hit the limit.
        limit.emplace(100);
        QVERIFY(limit->active());
    }
    w_->click(throughQuit ? "Button6" : "Button3");
    limit.reset();

    QCOMPARE(messages.count(), throughQuit ? 3 : 2);
    const SeenMessage& error = messages.seen().back();
    QCOMPARE(error.title, QStringLiteral("Error"));
    QCOMPARE(error.text, QStringLiteral("There was an unforseen problem saving the file."));
    QCOMPARE(error.icon, QMessageBox::Warning);
    // The two causes give different system errors: no space left for the full disk, file too large
    // for the limit. The error's detail must name the right one along with the path.
    const QString reason = QString::fromLocal8Bit(std::strerror(fullDisk ? ENOSPC : EFBIG));
    QVERIFY2(error.detail.contains(path) && error.detail.contains(reason),
             qPrintable(error.detail));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QCOMPARE(w_->state.Dirty, 1);
    QCOMPARE(w_->form->windowTitle(), caption);
    // For the Quit rows this is the main point: a failed save must keep the program running, with
    // the changes still in the window.
    QVERIFY(!programAskedToEnd());
    QVERIFY(w_->form->isVisible());
}

void FileCommandsTest::loadRefusesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe no program writes to") << QStringLiteral("fifo");
    QTest::newRow("a link to /dev/zero") << QStringLiteral("zero");
}

// Chosen in Open, neither may hold up the window: refused at once, with
// the syndicate on show untouched.
void FileCommandsTest::loadRefusesWhatIsNotAFile() {
    QFETCH(QString, kind);
    const QString path = dir_->filePath(kind + QStringLiteral(".pwdf"));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else {
        // /dev/zero can be opened at once but never comes to an end, so reading it to the end
        // would not finish. The pipe is the opposite case: opening or reading it can wait for a
        // writer.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString caption = w_->form->windowTitle();
    // A copy taken before the load, to show that the refused file changed none of the numbers.
    const NumberTable numbers = w_->state.MemberNumbers;

    ModalAnswerer messages;
    messages.answer(QMessageBox::No); // don't save first
    FileDialogAnswerer dialogs;
    dialogs.choose(path);
    QElapsedTimer sinceChosen;
    // The clock starts when the dialog is answered, so the time taken to show the dialog does not
    // count against the load.
    dialogs.onAnswer([&sinceChosen] { sinceChosen.start(); });
    qint64 took = 0;
    {
        // The writer lives in its own scope around the click. The time is taken before the scope
        // closes, because the destructor may wait up to 1500 ms for its thread.
        const PipeWriter writer(name);
        w_->click("Button2");
        took = sinceChosen.elapsed();
    }
    QVERIFY2(took < 1000, qPrintable(QStringLiteral("took %1 ms").arg(took)));
    // The question about saving Ann first, then the refusal.
    QCOMPARE(messages.count(), 2);
    const SeenMessage& refusal = messages.seen().back();
    QCOMPARE(refusal.title, QStringLiteral("Ouch!"));
    QCOMPARE(refusal.text, QStringLiteral("This is not a Poolwise file."));
    QCOMPARE(refusal.icon, QMessageBox::Critical);
    QCOMPARE(w_->form->windowTitle(), caption);
    QCOMPARE(w_->state.MemberNumbers, numbers);
    QCOMPARE(w_->state.Dirty, 1);
    QCOMPARE(w_->child<QTabBar>("TabControl1Tabs")->count(), 1);
}

// A file far longer than any syndicate file, whose start is one: it loads,
// and no more of it is read than the longest syndicate file could need.
void FileCommandsTest::loadOfAHugeFileReadsOnlyWhatTheFormatNeeds() {
    NumberTable table{};
    table[0] = {6, 7, 8, 9, 10, 11};
    table[1] = {0, 1, 2, 3, 4, 5};
    table[2] = {12, 13, 14, 15, 16, 17};
    const QString path = dir_->filePath(QStringLiteral("huge.pwdf"));
    QVERIFY(writeAll(path, bytesOf(WriteSyndicateFile({"Ann", "Bob", "Cy"}, table))));
    // 64 shifted left by 20 is 67,108,864 bytes, 64 times the 1 MiB allowed below.
    constexpr qint64 Huge = qint64{64} << 20; // sparse: it takes no room
    // Growing the file keeps the syndicate at its start; the added part reads as zeros.
    QVERIFY(QFile::resize(path, Huge));
    // Without this check a missing count would go unnoticed: -1 minus -1 is 0, which would pass as
    // hardly any reading.
    QVERIFY(bytesReadByProcess() >= 0);

    ModalAnswerer messages;
    FileDialogAnswerer dialogs;
    dialogs.choose(path);
    qint64 readBefore = 0;
    // Counting starts when the dialog is answered, so what the dialog read while listing the
    // folder is left out.
    dialogs.onAnswer([&readBefore] { readBefore = bytesReadByProcess(); });
    w_->click("Button2");
    const qint64 read = bytesReadByProcess() - readBefore;

    QCOMPARE(messages.count(), 0);
    QCOMPARE(w_->state.MemberCount, 3);
    QCOMPARE(w_->state.MemberNumbers, table);
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - ") + path);
    // The longest syndicate file is 13,994 bytes; allow for what the window
    // itself reads meanwhile, far below the file's size.
    QVERIFY2(read < (qint64{1} << 20), qPrintable(QStringLiteral("read %1 bytes").arg(read)));
}

void FileCommandsTest::quitWithCancelledSaveKeepsRunning() {
    addAnn();
    if (QTest::currentTestFailed()) {
        return;
    }
    ModalAnswerer messages;
    // Yes to saving first, and then the save dialog is cancelled: that has to call off the quit as
    // well, or the changes would be lost.
    messages.answer(QMessageBox::Yes);
    FileDialogAnswerer dialogs;
    dialogs.cancel();
    w_->click("Button6");
    QVERIFY(!programAskedToEnd());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.seen().front().text,
             QStringLiteral("The file has not been saved since the last change.\n\n"
                            "Save data bafore quitting?"));
    QCOMPARE(dialogs.seen(), QStringList{QStringLiteral("SaveDialog1")});
    QCOMPARE(w_->state.Dirty, 1);
    QVERIFY(w_->form->isVisible());
}

void FileCommandsTest::fileNamedAtStartLoads() {
    const QString path = dir_->filePath(QStringLiteral("ann.pwdf"));
    QVERIFY(writeAll(path, annFile()));
    ModalAnswerer messages;
    // The name is handed over as encoded bytes, the form in which a command line delivers it, and
    // not as a QString.
    w_->form->openAtStart(QFile::encodeName(path).toStdString());
    QCOMPARE(messages.count(), 0);
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - ") + path);
    QCOMPARE(w_->child<QLineEdit>("Edit1")->text(), QStringLiteral("Ann"));
    QCOMPARE(w_->child<QComboBox>("ComboBox6")->currentText(), QStringLiteral("6"));
    QCOMPARE(w_->state.MemberCount, 1);
    QCOMPARE(w_->state.Dirty, 0);
}

void FileCommandsTest::fileNamedOnTheCommandLineOpensWhateverItsBytes_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QList<QByteArray>>("arguments"); // after the program's name
    // E9 alone is é in Latin-1 but not valid UTF-8; the next row spells the same letter as C3 A9.
    // A hex escape takes in every hex digit that follows, and here the dot ends it.
    QTest::newRow("Latin-1, not UTF-8") << QByteArray("caf\xE9.pwdf") << QList<QByteArray>{};
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9.pwdf") << QList<QByteArray>{};
    // The "--" ends the options, so the parser must take "-reverse" as a file name.
    QTest::newRow("like Qt's -reverse, after --")
        << QByteArray("-reverse") << QList<QByteArray>{QByteArrayLiteral("--")};
}

// A name is bytes: what the system holds opens, whether or not it is UTF-8.
void FileCommandsTest::fileNamedOnTheCommandLineOpensWhateverItsBytes() {
    QFETCH(QByteArray, name);
    QFETCH(QList<QByteArray>, arguments);
    const QByteArray folder = QFile::encodeName(dir_->path());
    const QByteArray path = folder + '/' + name;
    {
        // Written by its bytes: QFile cannot name a file that is not UTF-8.
        const QByteArray bytes = annFile();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        // A short write would leave a broken file and make the load fail for the wrong reason, so
        // the full length is checked.
        QCOMPARE(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())),
                 static_cast<ssize_t>(bytes.size()));
        QCOMPARE(::close(fd), 0);
    }
    // Named relative to the current folder, as typed in a terminal there.
    const QString startFolder = QDir::currentPath();
    // The current folder belongs to the whole process. It is restored right after parsing, before
    // any check on the result can leave the test.
    QVERIFY(QDir::setCurrent(dir_->path()));
    arguments.prepend("poolwise");
    // The last row becomes "poolwise -- -reverse".
    arguments.append(name);
    std::vector<const char*> argv;
    for (const QByteArray& argument : arguments) {
        // These pointers lead into the byte arrays in the list, so the list must stay unchanged
        // until parsing is done.
        argv.push_back(argument.constData());
    }
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    QVERIFY(QDir::setCurrent(startFolder));
    QCOMPARE(line.action, CommandLine::Action::Run);
    // Parsing must turn the relative name into a full path while the folder is still current. The
    // window opens it only after the current folder has changed back, when the bare name would no
    // longer lead to the file.
    QCOMPARE(QByteArray::fromStdString(line.file), path);

    ModalAnswerer messages;
    w_->form->openAtStart(line.file);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(w_->child<QLineEdit>("Edit1")->text(), QStringLiteral("Ann"));
    QCOMPARE(w_->state.MemberCount, 1);
    // The window must keep the exact bytes, because a name that is not UTF-8 would not survive a
    // round trip through text.
    QCOMPARE(w_->state.OpenFile, line.file);
}

void FileCommandsTest::fileNamedAtStartThatIsRefusedLeavesUntitled() {
    const QString path = dir_->filePath(QStringLiteral("notes.pwdf"));
    QVERIFY(writeAll(path, "shopping: eggs, milk"));
    ModalAnswerer messages;
    w_->form->openAtStart(QFile::encodeName(path).toStdString());
    // Only the refusal: a fresh window has no changes, so there is no question about saving first.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.seen().front().title, QStringLiteral("Ouch!"));
    QCOMPARE(messages.seen().front().text, QStringLiteral("This is not a Poolwise file."));
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - Untitled"));
    QVERIFY(!w_->child<QWidget>("TabControl1")->isVisible());
    QCOMPARE(w_->state.Dirty, 0);
}

void FileCommandsTest::quitWithoutChangesEnds() {
    ModalAnswerer messages;
    w_->click("Button6");
    QVERIFY(programAskedToEnd());
    // With nothing changed, Quit must end the program without asking anything.
    QCOMPARE(messages.count(), 0);
}

} // namespace poolwise::testing

// Makes the main function, which creates the application object and runs the slots. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(poolwise::testing::FileCommandsTest)
#include "file_commands_test.moc"
