// The file commands on the real main window: files really written and read
// through the window's own (non-native) file dialogs.

#include "MainWindowHarness.h"
#include "syndicate/SyndicateFile.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>
#include <grp.h>
#include <memory>
#include <unistd.h>

namespace poolwise::testing {
namespace {

// Answers the window's file dialogs: the next scripted path is chosen, an
// empty one cancels; with nothing scripted a dialog is cancelled.
class FileDialogAnswerer : public QObject {
public:
    FileDialogAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

    void choose(const QString& path) { script_.push_back(path); }
    // Runs when the next dialog is first seen, before it is answered.
    void whileShown(std::function<void(QFileDialog*)> action) { action_ = std::move(action); }
    void cancel() { script_.push_back(QString()); }
    const QStringList& seen() const { return seen_; }

private:
    void poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (busy_ || !dialog || !dialog->isVisible()) {
            return;
        }
        if (action_) {
            auto action = std::move(action_);
            action_ = nullptr;
            action(dialog);
        }
        const QString path = script_.empty() ? QString() : script_.front();
        const QString selected = dialog->selectedFiles().value(0);
        // A relative name is taken in the folder the dialog shows.
        const bool settled = QDir::isAbsolutePath(path)
                                 ? selected.startsWith(path)
                                 : selected.endsWith(QLatin1Char('/') + path);
        if (!path.isEmpty() && !settled) {
            // Typed into the name box, as a user would; selectFile() leaves a
            // name box that has the focus alone. Checked on the next round, as
            // the folder being read may still change the choice.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name) {
                name->setText(path);
            } else {
                dialog->selectFile(path);
            }
            return;
        }
        busy_ = true; // accept() may run the overwrite question's own loop
        seen_ << dialog->objectName();
        if (!script_.empty()) {
            script_.pop_front();
        }
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept()
        }
        busy_ = false;
    }

    QTimer timer_;
    std::function<void(QFileDialog*)> action_;
    std::deque<QString> script_;
    QStringList seen_;
    bool busy_ = false;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The one-member example file: Ann with 1 to 6.
QByteArray annFile() {
    NumberTable table{};
    table[0] = {0, 1, 2, 3, 4, 5};
    return bytesOf(WriteSyndicateFile({"Ann"}, table));
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveWritesTheFileAndNamesIt();
    void saveDialogRemembersFilterAndName();
    void fileDialogsAreMadeOnFirstUse();
    void readOnlyFileLoads();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void quitWithCancelledSaveKeepsRunning();
    void dialogsStartInTheDocumentsFolderWhenTheDataDirIsReadOnly_data();
    void dialogsStartInTheDocumentsFolderWhenTheDataDirIsReadOnly();
    void dialogsStartInTheOpenFilesFolder();
    void saveIntoAReadOnlyFolderNamesTheFileAndTheReason();
    void fileNamedAtStartLoads();
    void fileNamedAtStartThatIsRefusedLeavesUntitled();
    // Last: once the program has been asked to end, no event loop runs again.
    void quitWithoutChangesEnds();

private:
    // Ann with 1 to 6, added through the window: the syndicate is then changed.
    void addAnn();
    // True once the program has been asked to end.
    bool programAskedToEnd();
    // A new window reading a settings file that names `dataDir`.
    void reopenWithDataDir(const QString& dataDir);
    // The folder each dialog shows when it opens; both are cancelled.
    void firstFolders(QStringList& folders);

    std::unique_ptr<MainWindowHarness> w_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QTemporaryDir> home_;
    QString startDir_;
};

void FileCommandsTest::init() {
    startDir_ = QDir::currentPath();
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // A home of the test's own; XDG_CONFIG_HOME names no settings file.
    qputenv("HOME", home_->path().toLocal8Bit());
    w_ = std::make_unique<MainWindowHarness>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void FileCommandsTest::cleanup() {
    w_.reset();
    if (dir_) {
        QFile::setPermissions(dir_->filePath(QStringLiteral("install")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    dir_.reset();
    home_.reset();
    QDir::setCurrent(startDir_);
}

void FileCommandsTest::reopenWithDataDir(const QString& dataDir) {
    w_.reset();
    const QString config = dir_->filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    QVERIFY(writeAll(config + QStringLiteral("/poolwise.ini"),
                     QStringLiteral("[Poolwise]\nDataDir=%1\n").arg(dataDir).toUtf8()));
    w_ = std::make_unique<MainWindowHarness>(HarnessOptions{.settingsDir = config});
}

void FileCommandsTest::firstFolders(QStringList& folders) {
    w_->state.Dirty = 1; // so that Save asks for a name
    FileDialogAnswerer dialogs;
    for (const char* button : {"Button3", "Button2"}) { // Save, then Load
        dialogs.whileShown(
            [&folders](QFileDialog* dialog) { folders << dialog->directory().absolutePath(); });
        dialogs.cancel();
        ModalAnswerer messages;
        messages.answer(QMessageBox::No); // Load's "Save first?"
        w_->click(button);
    }
    QCOMPARE(dialogs.seen(),
             (QStringList{QStringLiteral("SaveDialog1"), QStringLiteral("OpenDialog1")}));
}

void FileCommandsTest::addAnn() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    QCOMPARE(w_->state.Dirty, 1);
}

bool FileCommandsTest::programAskedToEnd() {
    QCoreApplication::processEvents(); // delivers a posted request to end
    // Once asked to end, the application starts no event loop again.
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
    return probe.exec() != 1;
}

void FileCommandsTest::saveWritesTheFileAndNamesIt() {
    addAnn();
    if (QTest::currentTestFailed()) {
        return;
    }
    FileDialogAnswerer dialogs;
    dialogs.choose(dir_->filePath(QStringLiteral("ann"))); // the dialog adds ".pwdf"
    w_->click("Button3");
    const QString path = dir_->filePath(QStringLiteral("ann.pwdf"));
    QCOMPARE(dialogs.seen(), QStringList{QStringLiteral("SaveDialog1")});
    const QByteArray written = readAll(path);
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
    dialogs.whileShown([&](QFileDialog* dialog) {
        QCOMPARE(dialog->nameFilters(), filters);
        firstFilter = dialog->selectedNameFilter();
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        dialog->selectNameFilter(filters[1]);
        dialog->setDirectory(dir_->path()); // the user goes to the folder and types a name
    });
    dialogs.choose(QStringLiteral("first.pwdf"));
    w_->click("Button3");
    QCOMPARE(firstFilter, filters[0]);
    QVERIFY(QFile::exists(first));

    w_->state.Dirty = 1;
    QString offeredName;
    QString offeredFilter;
    dialogs.whileShown([&](QFileDialog* dialog) {
        offeredName = dialog->selectedFiles().value(0);
        offeredFilter = dialog->selectedNameFilter();
    });
    dialogs.cancel();
    w_->click("Button3");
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
    auto* save = w_->form->findChild<QFileDialog*>(QStringLiteral("SaveDialog1"));
    QVERIFY(save);
    QVERIFY(!w_->form->findChild<QFileDialog*>(QStringLiteral("OpenDialog1")));
    dialogs.cancel();
    w_->click("Button3"); // the same dialog again
    QCOMPARE(w_->form->findChildren<QFileDialog*>(), QList<QFileDialog*>{save});
}

void FileCommandsTest::readOnlyFileLoads() {
    NumberTable table{};
    table[0] = {6, 7, 8, 9, 10, 11};
    table[1] = {0, 1, 2, 3, 4, 5};
    table[2] = {12, 13, 14, 15, 16, 17};
    const QString path = dir_->filePath(QStringLiteral("locked.pwdf"));
    QVERIFY(writeAll(path, bytesOf(WriteSyndicateFile({"Ann", "Bob", "Cy"}, table))));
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

void FileCommandsTest::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("onlyWithoutRoot");
    // The parent "folder" is a regular file: no file can be made there.
    QTest::newRow("parent is a file") << QStringLiteral("plain/inner.pwdf") << false << false;
    // A name of the longest length a folder allows leaves no room for the
    // new file written beside the old one before it replaces it.
    QTest::newRow("no room for the new file beside it")
        << QString(250, QLatin1Char('x')) + QStringLiteral(".pwdf") << true << false;
    // Permission bits do not stop root.
    QTest::newRow("read-only folder") << QStringLiteral("locked/old.pwdf") << true << true;
}

void FileCommandsTest::failedSaveKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(bool, oldFile);
    QFETCH(bool, onlyWithoutRoot);
    if (onlyWithoutRoot && geteuid() == 0) {
        QSKIP("running as root, which permission bits do not stop");
    }
    QVERIFY(writeAll(dir_->filePath(QStringLiteral("plain")), "not a folder"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("locked")));
    const QString path = dir_->filePath(name);
    const QByteArray old("the old syndicate");
    if (oldFile) {
        QVERIFY(writeAll(path, old));
    }
    QVERIFY(QFile::setPermissions(dir_->filePath(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::ExeOwner));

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
    QFile::setPermissions(dir_->filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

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

void FileCommandsTest::quitWithCancelledSaveKeepsRunning() {
    addAnn();
    if (QTest::currentTestFailed()) {
        return;
    }
    ModalAnswerer messages;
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

void FileCommandsTest::dialogsStartInTheDocumentsFolderWhenTheDataDirIsReadOnly_data() {
    QTest::addColumn<bool>("documentsFolder");
    QTest::newRow("documents folder") << true;
    QTest::newRow("home without one") << false;
}

// The installed data directory belongs to root: a read-only folder stands in.
void FileCommandsTest::dialogsStartInTheDocumentsFolderWhenTheDataDirIsReadOnly() {
    QFETCH(bool, documentsFolder);
    const QString documents = home_->filePath(QStringLiteral("Documents"));
    if (documentsFolder) {
        QVERIFY(QDir().mkpath(documents));
    }
    const QString install = dir_->filePath(QStringLiteral("install"));
    QVERIFY(QDir().mkpath(install));
    QVERIFY(QFile::setPermissions(install, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::ExeOther));
    reopenWithDataDir(install);
    QCOMPARE(QString::fromStdString(w_->state.DataDir), install);
    QVERIFY(QDir::currentPath() != install); // not made the current directory

    const QString expected = documentsFolder ? documents : home_->path();
    QStringList folders;
    firstFolders(folders);
    QCOMPARE(folders, (QStringList{expected, expected}));

    // A data directory the user can write is where they start.
    QVERIFY(QFile::setPermissions(install, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    reopenWithDataDir(install);
    QCOMPARE(QDir::currentPath(), install);
    folders.clear();
    firstFolders(folders);
    QCOMPARE(folders, (QStringList{install, install}));
}

void FileCommandsTest::dialogsStartInTheOpenFilesFolder() {
    const QString folder = dir_->filePath(QStringLiteral("syndicates"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/ann.pwdf");
    QVERIFY(writeAll(path, annFile()));
    {
        FileDialogAnswerer dialogs;
        dialogs.choose(path);
        w_->click("Button2");
    }
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - ") + path);
    QStringList folders;
    firstFolders(folders);
    QCOMPARE(folders, (QStringList{folder, folder}));
}

void FileCommandsTest::saveIntoAReadOnlyFolderNamesTheFileAndTheReason() {
    const QString locked = dir_->filePath(QStringLiteral("install"));
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString caption = w_->form->windowTitle();
    const QString path = locked + QStringLiteral("/ann.pwdf");
    ModalAnswerer messages;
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
    QCOMPARE(w_->state.Dirty, 1);
    QCOMPARE(w_->form->windowTitle(), caption);
    QVERIFY(!QFile::exists(path));
}

void FileCommandsTest::fileNamedAtStartLoads() {
    const QString path = dir_->filePath(QStringLiteral("ann.pwdf"));
    QVERIFY(writeAll(path, annFile()));
    ModalAnswerer messages;
    w_->form->openAtStart(path);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(w_->form->windowTitle(), QStringLiteral("Poolwise - ") + path);
    QCOMPARE(w_->child<QLineEdit>("Edit1")->text(), QStringLiteral("Ann"));
    QCOMPARE(w_->child<QComboBox>("ComboBox6")->currentText(), QStringLiteral("6"));
    QCOMPARE(w_->state.MemberCount, 1);
    QCOMPARE(w_->state.Dirty, 0);
}

void FileCommandsTest::fileNamedAtStartThatIsRefusedLeavesUntitled() {
    const QString path = dir_->filePath(QStringLiteral("notes.pwdf"));
    QVERIFY(writeAll(path, "shopping: eggs, milk"));
    ModalAnswerer messages;
    w_->form->openAtStart(path);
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
    QCOMPARE(messages.count(), 0);
}

} // namespace poolwise::testing

int main(int argc, char** argv) {
    // Permission bits do not stop root: the read-only folders of these tests
    // are only read-only to an ordinary user.
    if (geteuid() == 0) {
        const gid_t nogroup = 65534;
        const uid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 || setuid(nobody) != 0) {
            std::perror("file_commands_test: cannot leave root");
            return 1;
        }
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    poolwise::testing::FileCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "file_commands_test.moc"
