// The main window's exits as a keyboard user and the desktop meet them: menus
// opened from the keyboard, a close from the window manager, and the name box
// with long names and pastes.

#include "MainWindowHarness.h"
#include "syndicate/SyndicateFile.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace poolwise;
using namespace poolwise::testing;

namespace {

const QString EntryTwoText = QStringLiteral(
    "There was a problem with entry number 2. Possible reasons are:-\n\n"
    "1 - A number less than 0 or more than 49 has been entered\n"
    "2 - An entry other than a number has been entered eg. a letter!\n\n"
    "Please correct it to continue.\n\n"
    "If you need help, please use the help menu pull-down at the top, or the Help button.");

const QString QuitQuestion = QStringLiteral("The file has not been saved since the last change.\n\n"
                                            "Save data bafore quitting?");

// Types `path` into the next file dialog's name box and accepts it, as a user would.
class FileChooser : public QObject {
public:
    explicit FileChooser(const QString& path) : path_(path) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    int accepted() const { return accepted_; }

private:
    void poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || accepted_ > 0) {
            return;
        }
        if (dialog->selectedFiles().value(0) != path_) {
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(path_);
            }
            return; // the folder being read may still change the choice
        }
        ++accepted_;
        static_cast<QDialog*>(dialog)->accept();
    }

    QString path_;
    QTimer timer_;
    int accepted_ = 0;
};

QString writeFile(const QTemporaryDir& dir, const std::vector<std::string>& names,
                  const NumberTable& table) {
    const QString path = dir.filePath(QStringLiteral("members.pwdf"));
    QFile file(path);
    const std::string bytes = WriteSyndicateFile(names, table);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        return {};
    }
    return path;
}

// Loads a file through the Load button and its dialog.
void loadFile(MainWindowHarness& w, const QString& path) {
    FileChooser chooser(path);
    w.click("Button2");
    QCOMPARE(chooser.accepted(), 1);
}

// The window manager's close: the platform's close event to the window.
bool closeFromOutside(MainWindowHarness& w) {
    QCloseEvent close;
    QApplication::sendEvent(w.form->windowHandle(), &close);
    return close.isAccepted();
}

// A key as the window gets it; an open menu takes it before the focused control.
void press(MainWindowHarness& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(w.form->windowHandle(), key, modifiers);
}

QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool programAskedToEnd() {
    QCoreApplication::processEvents(); // delivers a posted request to end
    // Once asked to end, the application starts no event loop again.
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
    return probe.exec() != 1;
}

} // namespace

class MainWindowInputTest : public QObject {
    Q_OBJECT
private slots:
    void aKeyboardMenuIsNoExitFromABadBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << "f1";
        QTest::newRow("Alt+H") << int(Qt::Key_H) << int(Qt::AltModifier) << "Help1";
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "f1";
    }
    void aKeyboardMenuIsNoExitFromABadBox() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, menu);
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        w.typeInto(2, "50");
        ModalAnswerer answerer;
        press(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), menu);
        QCOMPARE(answerer.count(), 0);
        QCOMPARE(w.box(2)->currentText(), QStringLiteral("50"));

        // Walking the menus moves no focus either.
        press(w, Qt::Key_Right);
        QVERIFY(openMenu());
        QCOMPARE(answerer.count(), 0);

        // Escape closes the menu, a second leaves the menu bar.
        press(w, Qt::Key_Escape);
        QVERIFY(!openMenu());
        press(w, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w.box(2));
        QCOMPARE(w.box(2)->currentText(), QStringLiteral("50"));
        QCOMPARE(answerer.count(), 0);
        QCOMPARE(w.state.EntryFault, 0);
        QCOMPARE(w.state.MemberNumbers[0][1], 1);

        // Leaving the box afterwards is an exit as ever.
        QTest::keyClick(w.box(2), Qt::Key_Tab);
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].text, EntryTwoText);
    }

    // Tab into a box selects what it shows, so typing replaces it, even
    // though the box just left has the boxes shown again.
    void typingAfterTabReplacesTheNextBox() {
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        w.typeInto(1, "17");
        QTest::keyClick(w.box(1), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), w.box(2));
        QCOMPARE(w.box(2)->lineEdit()->selectedText(), QStringLiteral("2"));
        QTest::keyClicks(w.box(2), QStringLiteral("12"));
        QCOMPARE(w.box(2)->currentText(), QStringLiteral("12"));
        QTest::keyClick(w.box(2), Qt::Key_Backtab);
        QTRY_COMPARE(QApplication::focusWidget(), w.box(1));
        QCOMPARE(w.box(1)->lineEdit()->selectedText(), QStringLiteral("17"));
        QCOMPARE(w.state.MemberNumbers[0][0], 16);
        QCOMPARE(w.state.MemberNumbers[0][1], 11);
    }

    void aCommandChosenFromTheKeyboardRunsItsOwnCheck() {
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        w.typeInto(2, "50");
        ModalAnswerer answerer;
        press(w, Qt::Key_A, Qt::AltModifier);
        QVERIFY(openMenu());
        QCOMPARE(answerer.count(), 0);
        press(w, Qt::Key_A); // Add Entry
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Whoops!"));
        QCOMPARE(answerer.seen()[0].text, EntryTwoText);
        QCOMPARE(w.tabs()->count(), 1);
        w.activate();
        QCOMPARE(w.form->focusWidget(), w.box(2));
        QCOMPARE(w.box(2)->currentText(), QStringLiteral("50"));
    }

    void renameFromTheKeyboardKeepsTheTypedName() {
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        auto* name = w.child<QLineEdit>("Edit1");
        QTest::mouseClick(name, Qt::LeftButton);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Ann Smith"));
        QTest::mouseClick(w.box(1)->lineEdit(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.box(1));
        w.box(1)->lineEdit()->selectAll();
        QTest::keyClicks(w.box(1), QStringLiteral("7x"));

        ModalAnswerer answerer;
        press(w, Qt::Key_A, Qt::AltModifier);
        QVERIFY(openMenu());
        QCOMPARE(w.box(1)->currentText(), QStringLiteral("7x"));
        QCOMPARE(name->text(), QStringLiteral("Ann Smith"));
        press(w, Qt::Key_R); // Rename
        QVERIFY(!openMenu());
        QCOMPARE(answerer.count(), 0);
        QCOMPARE(w.tabs()->tabText(0), QStringLiteral("Ann Smith"));
        // The menu command's own check took the typed number into the member's row.
        QCOMPARE(w.state.MemberNumbers[0][0], 6);
        QCOMPARE(w.box(1)->currentText(), QStringLiteral("7"));
        QCOMPARE(QApplication::focusWidget(), w.box(1));
    }

    void closingFromOutsideWithABadNumberKeepsRunning() {
        MainWindowHarness w;
        w.addMember({"11", "12", "13", "14", "15", "16"});
        w.typeInto(2, "50");
        ModalAnswerer answerer;
        QVERIFY(!closeFromOutside(w));
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Whoops!"));
        QCOMPARE(answerer.seen()[0].text, EntryTwoText);
        QTest::qWait(20);
        QCOMPARE(answerer.count(), 1); // no save question follows
        QVERIFY(!programAskedToEnd());
        QVERIFY(w.form->isVisible());
        QCOMPARE(w.state.MemberNumbers[0][1], 11);
        QCOMPARE(w.state.Dirty, 1);
        w.activate();
        QCOMPARE(w.form->focusWidget(), w.box(2));
        QCOMPARE(w.box(2)->currentText(), QStringLiteral("50"));
    }

    void closingFromOutsideAnsweredCancelKeepsRunning() {
        MainWindowHarness w;
        w.addMember({"11", "12", "13", "14", "15", "16"});
        w.typeInto(6, "30");
        ModalAnswerer answerer;
        answerer.answer(QMessageBox::Cancel);
        QVERIFY(!closeFromOutside(w));
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Warning"));
        QCOMPARE(answerer.seen()[0].text, QuitQuestion);
        QVERIFY(!programAskedToEnd());
        QVERIFY(w.form->isVisible());
        // As File > Exit does, the typed number is the member's now.
        QCOMPARE(w.state.MemberNumbers[0][5], 29);
        QCOMPARE(w.box(6)->currentText(), QStringLiteral("30"));
        QCOMPARE(w.state.Dirty, 1);
    }

    void theNameBoxTakesThirtyTypedCharactersAfterALongShownName() {
        QTemporaryDir dir;
        const std::string longName(40, 'b');
        const QString path = writeFile(dir, {longName}, NumberTable{{{0, 1, 2, 3, 4, 5}}});
        QVERIFY(!path.isEmpty());
        MainWindowHarness w;
        loadFile(w, path);
        auto* name = w.child<QLineEdit>("Edit1");
        QCOMPARE(name->text(), QString::fromStdString(longName)); // shown whole

        QTest::mouseClick(name, Qt::LeftButton);
        name->end(false);
        QTest::keyClicks(name, QStringLiteral("xy"));
        QCOMPARE(name->text(), QString::fromStdString(longName)); // over the limit: nothing added
        QTest::keyClick(name, Qt::Key_Backspace);
        const QString shortened = QString::fromStdString(longName).chopped(1);
        QCOMPARE(name->text(), shortened); // shortening it is fine

        // A paste over part of it adds nothing, and takes nothing away.
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        name->setSelection(10, 5);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), shortened);
        QCOMPARE(name->selectionStart(), 10);
        QCOMPARE(name->selectionLength(), 5);

        name->selectAll();
        QTest::keyClicks(name, QString(35, QLatin1Char('c')));
        QCOMPARE(name->text(), QString(30, QLatin1Char('c')));
    }

    // At the limit's edge: a shown name of 35 with 5 selected keeps 30, so a
    // typed character has no room and the edit does nothing, the selection
    // staying; with 6 selected there is room for exactly that one.
    void aTypedCharacterWithNoRoomLeavesTheNameBoxAsItWas_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("selectionAfter");
        const QString name = QStringLiteral("abcdefghijklmnopqrstuvwxyz012345678"); // 35
        QTest::newRow("5 selected: no room") << 5 << name << 5;
        QTest::newRow("6 selected: room for one")
            << 6 << name.left(10) + QLatin1Char('x') + name.mid(16) << 0;
    }
    void aTypedCharacterWithNoRoomLeavesTheNameBoxAsItWas() {
        QFETCH(int, selected);
        QFETCH(QString, after);
        QFETCH(int, selectionAfter);
        const std::string shown = "abcdefghijklmnopqrstuvwxyz012345678";
        QTemporaryDir dir;
        const QString path = writeFile(dir, {shown}, NumberTable{{{0, 1, 2, 3, 4, 5}}});
        QVERIFY(!path.isEmpty());
        MainWindowHarness w;
        loadFile(w, path);
        auto* name = w.child<QLineEdit>("Edit1");
        QCOMPARE(name->text(), QString::fromStdString(shown));
        QTest::mouseClick(name, Qt::LeftButton);
        name->setSelection(10, selected);
        QTest::keyClick(name, Qt::Key_X);
        QCOMPARE(name->text(), after);
        QCOMPARE(name->selectionLength(), selectionAfter);
        if (selectionAfter > 0) {
            QCOMPARE(name->selectionStart(), 10);
        }
    }

    void aLongPasteIsCutToFit() {
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        auto* name = w.child<QLineEdit>("Edit1");
        QTest::mouseClick(name, Qt::LeftButton);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Ann Smith"));
        const QString pasted = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGH"); // 44
        QGuiApplication::clipboard()->setText(pasted);

        name->setCursorPosition(4);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("Ann ") + pasted.left(21) + QStringLiteral("Smith"));
        QCOMPARE(name->cursorPosition(), 25);

        name->selectAll();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), pasted.left(30));
    }

    void renameOfALongLoadedNameKeepsItWhole() {
        QTemporaryDir dir;
        const std::string longName =
            "Bartholomew Fitzwilliam Featherstonehaugh"; // 41, longer than any cut
        const QString path = writeFile(dir, {longName, "Ann"},
                                       NumberTable{{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}}});
        QVERIFY(!path.isEmpty());
        MainWindowHarness w;
        loadFile(w, path);
        QCOMPARE(w.tabs()->count(), 2);
        w.click("Button1"); // Rename, the name box untouched
        QCOMPARE(w.tabs()->tabText(0), QString::fromStdString(longName));
        QCOMPARE(w.tabs()->currentIndex(), 0);
        QCOMPARE(w.tabs()->tabText(1), QStringLiteral("Ann"));
        QCOMPARE(w.state.MemberNumbers[0][5], 5);
    }

    // Last: once the program has been asked to end, no event loop runs again.
    void closingFromOutsideFilesTheTypedNumber() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("syndicate.pwdf"));
        MainWindowHarness w;
        w.addMember({"11", "12", "13", "14", "15", "16"});
        w.typeInto(6, "30"); // not left
        ModalAnswerer answerer;
        answerer.answer(QMessageBox::Yes);
        FileChooser chooser(path);
        QVERIFY(!closeFromOutside(w)); // the program itself ends, once it has saved
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].text, QuitQuestion);
        QCOMPARE(chooser.accepted(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::optional<Syndicate> saved =
            ReadSyndicateFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY(saved);
        QCOMPARE(saved->names, std::vector<std::string>{"New"});
        QCOMPARE(saved->numbers[0], (NumberRow{10, 11, 12, 13, 14, 29}));
        QVERIFY(programAskedToEnd());
    }
};

QTEST_MAIN(MainWindowInputTest)
#include "main_window_input_test.moc"
