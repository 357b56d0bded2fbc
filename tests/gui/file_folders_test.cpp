// Where the Load and Save dialogs start, and a save refused by permission
// bits: run as an ordinary user, since root ignores those bits.

#include "FileTestSupport.h"
#include "MainWindowHarness.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <grp.h>
#include <memory>
#include <unistd.h>

namespace poolwise::testing {

// Clicks the main window's Load and Save buttons and compares the folder each dialog shows at
// opening with the one expected from the home folder, the open file or an earlier choice. Every
// test gets a fresh home, a scratch folder and a window; a restart is played by dropping that
// window and building another in the same home. A window must be built only after HOME and its
// settings file are in place. The last test turns to a save the folder refuses, which needs an
// ordinary user, so root is given up before Qt starts.
class FileFoldersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogsStartInTheDocumentsFolderNotTheDataDir_data();
    void dialogsStartInTheDocumentsFolderNotTheDataDir();
    void dialogsStartInTheOpenFilesFolderAndSaveProposesItsName();
    void theLastFolderIsRememberedAcrossARestart();
    void saveIntoAReadOnlyFolderNamesTheFileAndTheReason();

private:
    // A new window reading a settings file that names `dataDir`.
    void reopenWithDataDir(const QString& dataDir);
    // The folder each dialog shows when it opens (Save, then Load), and the
    // name the Save dialog proposes; both are cancelled.
    void firstFolders(QStringList& folders, QString* proposedName = nullptr);

    // cleanup releases these by hand, window first. Left to the destructor, members go in reverse
    // order and the folders would vanish under a live window.
    std::unique_ptr<MainWindowHarness> w_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QTemporaryDir> home_;
    // Current folder before the test. A window with a writable data folder moves the process
    // there, so cleanup has to move it back.
    QString startDir_;
};

void FileFoldersTest::init() {
    startDir_ = QDir::currentPath();
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // A home of the test's own; XDG_CONFIG_HOME names no settings file.
    qputenv("HOME", home_->path().toLocal8Bit());
    qunsetenv("XDG_STATE_HOME"); // the remembered folder lives in this home too
    w_ = std::make_unique<MainWindowHarness>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void FileFoldersTest::cleanup() {
    w_.reset();
    // Still null when init stopped at the check on home_, before dir_ was made.
    if (dir_) {
        // Gives the owner's write bit back before QTemporaryDir deletes the tree, since entries of
        // a read-only folder cannot be removed. In a test that made no "install" the call fails
        // and the result is ignored.
        QFile::setPermissions(dir_->filePath(QStringLiteral("install")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    dir_.reset();
    home_.reset();
    // The process may be standing in the "install" folder just removed; the next init would then
    // record a current folder that no longer exists.
    QDir::setCurrent(startDir_);
}

// HOME is left alone, so what one window remembered there is found by the next; that is what makes
// this a restart. The old window goes first and the settings file is written before the new one is
// built to read it.
void FileFoldersTest::reopenWithDataDir(const QString& dataDir) {
    w_.reset();
    const QString config = dir_->filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    QVERIFY(writeAll(config + QStringLiteral("/poolwise.ini"),
                     QStringLiteral("[Poolwise]\nDataDir=%1\n").arg(dataDir).toUtf8()));
    w_ = std::make_unique<MainWindowHarness>(HarnessOptions{.settingsDir = config});
}

// Appends to `folders` without clearing it, so a caller that asks twice must empty the list in
// between. The accept mode is tested so that the Load dialog cannot overwrite the name taken from
// Save.
void FileFoldersTest::firstFolders(QStringList& folders, QString* proposedName) {
    w_->state.Dirty = 1; // so that Save asks for a name
    FileDialogAnswerer dialogs;
    for (const char* button : {"Button3", "Button2"}) { // Save, then Load
        dialogs.whileShown([&folders, proposedName](QFileDialog* dialog) {
            folders << dialog->directory().absolutePath();
            if (proposedName && dialog->acceptMode() == QFileDialog::AcceptSave) {
                // The name box as the user sees it.
                const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                *proposedName = name ? name->text() : QStringLiteral("(no name box)");
            }
        });
        dialogs.cancel();
        // No lets Load go on to its own dialog without a second Save dialog, which would upset the
        // order checked below.
        ModalAnswerer messages;
        messages.answer(QMessageBox::No); // Load's "Save first?"
        w_->click(button);
    }
    // The callers read the list as Save then Load; this proves that both dialogs came up, once
    // each and in that order.
    QCOMPARE(dialogs.seen(),
             (QStringList{QStringLiteral("SaveDialog1"), QStringLiteral("OpenDialog1")}));
}

// Crosses the presence of a Documents folder with the data folder's write bit. The expected start
// folder depends on the first alone; the second changes only the process's current folder.
void FileFoldersTest::dialogsStartInTheDocumentsFolderNotTheDataDir_data() {
    QTest::addColumn<bool>("documentsFolder");
    QTest::addColumn<bool>("writableDataDir");
    QTest::newRow("documents folder, read-only data") << true << false;
    QTest::newRow("home without one, read-only data") << false << false;
    QTest::newRow("documents folder, writable data") << true << true;
    QTest::newRow("home without one, writable data") << false << true;
}

void FileFoldersTest::dialogsStartInTheDocumentsFolderNotTheDataDir() {
    QFETCH(bool, documentsFolder);
    QFETCH(bool, writableDataDir);
    const QString documents = home_->filePath(QStringLiteral("Documents"));
    if (documentsFolder) {
        QVERIFY(QDir().mkpath(documents));
    }
    const QString install = dir_->filePath(QStringLiteral("install"));
    QVERIFY(QDir().mkpath(install));
    // Mode 0505; the writable rows add the owner's write bit, giving 0705.
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(
        QFile::setPermissions(install, writableDataDir ? readOnly | QFile::WriteOwner : readOnly));
    // The permissions have to be set by now, because the window decides while starting whether to
    // make the data folder current.
    reopenWithDataDir(install);
    QCOMPARE(QString::fromStdString(w_->state.DataDir), install);
    // Only a folder the user can write becomes the current one.
    QCOMPARE(QDir::currentPath() == install, writableDataDir);

    const QString expected = documentsFolder ? documents : home_->path();
    QStringList folders;
    // Starts as a text that is not empty, so the final check passes only if the Save dialog was
    // really seen with an empty name box.
    QString proposed = QStringLiteral("unset");
    firstFolders(folders, &proposed);
    QCOMPARE(folders, (QStringList{expected, expected}));
    QCOMPARE(proposed, QString()); // untitled: no name proposed
}

void FileFoldersTest::dialogsStartInTheOpenFilesFolderAndSaveProposesItsName() {
    const QString folder = dir_->filePath(QStringLiteral("syndicates"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/ann.pwdf");
    QVERIFY(writeAll(path, annFile()));
    {
        // Scoped so that this answerer is gone before firstFolders sets up its own.
        FileDialogAnswerer dialogs;
        dialogs.choose(path);
        w_->click("Button2");
    }
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - ") + path);
    QStringList folders;
    QString proposed;
    firstFolders(folders, &proposed);
    QCOMPARE(folders, (QStringList{folder, folder}));
    QCOMPARE(proposed, QStringLiteral("ann.pwdf"));
}

// Three windows share one home: the first loads from "club", the second must start there, and the
// third, with "club" deleted, must fall back to Documents. Documents exists from the start, so the
// second result shows that memory wins over the fallback.
void FileFoldersTest::theLastFolderIsRememberedAcrossARestart() {
    QVERIFY(QDir().mkpath(home_->filePath(QStringLiteral("Documents"))));
    const QString install = dir_->filePath(QStringLiteral("install"));
    QVERIFY(QDir().mkpath(install));
    reopenWithDataDir(install);
    const QString folder = dir_->filePath(QStringLiteral("club"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/ann.pwdf");
    QVERIFY(writeAll(path, annFile()));
    {
        FileDialogAnswerer dialogs;
        dialogs.choose(path);
        w_->click("Button2");
    }
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - ") + path);

    // A new run with no file open starts where the last one chose a file.
    reopenWithDataDir(install);
    // An open file would set the start folder by itself and hide whether anything was remembered.
    QVERIFY(w_->state.OpenFile.empty());
    QStringList folders;
    firstFolders(folders);
    QCOMPARE(folders, (QStringList{folder, folder}));

    // A remembered folder that has gone is passed over for the documents.
    QVERIFY(QDir(folder).removeRecursively());
    reopenWithDataDir(install);
    folders.clear();
    firstFolders(folders);
    const QString documents = home_->filePath(QStringLiteral("Documents"));
    QCOMPARE(folders, (QStringList{documents, documents}));
}

void FileFoldersTest::saveIntoAReadOnlyFolderNamesTheFileAndTheReason() {
    const QString locked = dir_->filePath(QStringLiteral("install"));
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    // A failed check inside a helper ends only the helper, so the test has to look for it and
    // stop.
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString caption = w_->form->windowTitle();
    const QString path = locked + QStringLiteral("/ann.pwdf");
    ModalAnswerer messages;
    // Starts as the wrong format, so a label that is not found fails the comparison below. Plain
    // text matters because the detail holds a path, and characters such as < in a name would
    // otherwise be read as markup. The label is looked up by the object name Qt gives a message
    // box's informative text.
    Qt::TextFormat detailFormat = Qt::RichText;
    messages.whileShown([&detailFormat](QMessageBox* box) {
        auto* detail = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        if (detail) {
            detailFormat = detail->textFormat();
        }
    });
    FileDialogAnswerer dialogs;
    dialogs.choose(path);
    w_->click("Button3");
    QCOMPARE(messages.count(), 1);
    const SeenMessage& error = messages.seen().front();
    QCOMPARE(error.title, QStringLiteral("Error"));
    QCOMPARE(error.text, QStringLiteral("There was an unforseen problem saving the file."));
    QCOMPARE(error.icon, QMessageBox::Warning);
    QVERIFY2(error.detail.contains(path), qPrintable(error.detail));
    QVERIFY2(error.detail.contains(QStringLiteral("Permission denied")), qPrintable(error.detail));
    QCOMPARE(detailFormat, Qt::PlainText);
    // A refused save must not count as one: the work stays marked unsaved, the caption keeps its
    // old name and no partial file appears.
    QCOMPARE(w_->state.Dirty, 1);
    QCOMPARE(w_->form->windowTitle(), caption);
    QVERIFY(!QFile::exists(path));
}

} // namespace poolwise::testing

int main(int argc, char** argv) {
    // Permission bits do not stop root: the read-only folders of these tests
    // are only read-only to an ordinary user.
    if (geteuid() == 0) {
        const gid_t nogroup = 65534;
        const uid_t nobody = 65534;
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. A failure at any step ends the run, since as root the read-only folders would
        // accept writes.
        if (setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 || setuid(nobody) != 0) {
            std::perror("file_folders_test: cannot leave root");
            return 1;
        }
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    poolwise::testing::FileFoldersTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "file_folders_test.moc"
