/*
 * Drives the real main window through simulated clicks, keys and typing, then compares what the
 * widgets show with the syndicate state behind them. Tests that need a window build their own
 * MainWindowHarness as a local, so no entry, focus or dirty flag carries over from one test to the
 * next. Input goes in through the harness or QTest, the window's handlers update the state, and
 * the checks read both sides. Where a message box is expected, a ModalAnswerer has to exist before
 * the input that raises it.
 */
#include "DesktopTheme.h"
#include "MainWindowHarness.h"
#include "syndicate/Messages.h"

#include <QAction>
#include <QFileDialog>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

using namespace poolwise;
using namespace poolwise::testing;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once before the other slots, so the font is in place before the
    // first window is built and measured.
    void initTestCase() { setDesignDesktopFont(); }

    void startsEmptyAndUntitled() {
        MainWindowHarness w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Poolwise - Untitled"));
        QVERIFY(!w.child("TabControl1")->isVisible());
        // The boxes are numbered from 1 but their items from 0, so item 48 holds "49". The stored
        // numbers use the same offset: a number is kept as itself minus one.
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(w.box(k)->currentText(), QStringLiteral("1"));
            QCOMPARE(w.box(k)->count(), 49);
            QCOMPARE(w.box(k)->itemText(48), QStringLiteral("49"));
        }
        QCOMPARE(w.status()->text(), QStringLiteral("No entries"));
        QVERIFY(!w.child("Edit1")->isVisible());
        QVERIFY(!w.child("Label4")->isVisible());
        QCOMPARE(w.child("ClientArea")->size(), QSize(626, 256));
        QCOMPARE(w.button("Button8")->toolTip(), QStringLiteral("Open or resume help"));
        QCOMPARE(w.box(4)->toolTip(), QStringLiteral("Enter forth number"));
    }

    void hasEveryMenuItemWithItsMnemonic() {
        MainWindowHarness w;
        const QList<QPair<const char*, const char*>> items = {
            {"New1", "&New"},
            {"Open1", "&Open"},
            {"Save1", "&Save"},
            {"Exit1", "&Exit"},
            {"ThisWeeksnumbers1", "This Weeks &Numbers"},
            {"AddEntry1", "&Add Entry"},
            {"DeleteEntry1", "&Delete Entry"},
            {"Rename1", "&Rename"},
            {"RunRandomLottery1", "&Run Random Lottery"},
            {"Contents1", "&Contents"},
            {"About1", "&About"}};
        for (const auto& [name, caption] : items) {
            auto* action = w.form->findChild<QAction*>(QLatin1String(name));
            // QVERIFY2 returns from the test on failure, so a missing action is reported by its
            // object name and the null pointer is never dereferenced.
            QVERIFY2(action, name);
            QCOMPARE(action->text(), QString::fromUtf8(caption));
        }
        QStringList menus;
        for (QAction* menu : w.form->menuBar()->actions()) {
            menus << menu->text();
        }
        // Order counts as well as wording: aMenuItemLeavesTheFocusAndRunsNoExit picks the Help
        // menu by its position, 3.
        QCOMPARE(menus, (QStringList{"&File", "&Action", "F&un", "&Help"}));
    }

    void cannotBeResizedAndHasNoCloseBox() {
        MainWindowHarness w;
        const QSize before = w.form->size();
        // Equal minimum and maximum sizes fix the window, so Qt clamps the larger size asked for
        // next back to the old one.
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
        w.form->resize(before + QSize(100, 80));
        QCOMPARE(w.form->size(), before);
        QVERIFY(!(w.form->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // The typed text is only read when the box loses focus. Clicking the button moves the focus,
    // so box 1's exit runs before the button's command: "7x" is taken as 7, stored as 6, and the
    // box is rewritten as "7".
    void aButtonClickTakesTheFocusAndRunsTheBoxExitFirst() {
        MainWindowHarness w;
        w.click("Button4");
        w.typeInto(1, "7x");
        QCOMPARE(QApplication::focusWidget(), w.box(1));
        w.click("Button1"); // Rename: the name box still holds "New"
        QCOMPARE(QApplication::focusWidget(), w.button("Button1"));
        QCOMPARE(w.state.MemberNumbers[0][0], 6);
        QCOMPARE(w.box(1)->currentText(), QStringLiteral("7"));
        QCOMPARE(w.tabs()->tabText(0), QStringLiteral("New"));
    }

    // Choosing from a menu must not count as leaving the box. "8y" would be accepted as 8, so an
    // exit run by mistake would raise no message; it would show only as the text "8" and a stored
    // 7 in place of the untouched 0.
    void aMenuItemLeavesTheFocusAndRunsNoExit() {
        MainWindowHarness w;
        w.click("Button4");
        w.typeInto(2, "8y");
        ModalAnswerer answerer; // help is not installed here: its message is answered
        QMenuBar* bar = w.form->menuBar();
        QAction* helpMenu = bar->actions().at(3);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(helpMenu).center());
        QMenu* menu = helpMenu->menu();
        // A popup has no reliable item geometry until it is shown, so the test waits before
        // working out where to click.
        QTRY_VERIFY(menu->isVisible());
        auto* contents = w.form->findChild<QAction*>(QStringLiteral("Contents1"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(contents).center());
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Whoops"));
        w.activate();
        // The form's own focusWidget() remembers the focused child even while another window is
        // active, unlike QApplication::focusWidget().
        QCOMPARE(w.form->focusWidget(), w.box(2));
        QCOMPARE(w.box(2)->currentText(), QStringLiteral("8y"));
        QCOMPARE(w.state.MemberNumbers[0][1], 0);
    }

    void closingFromOutsideAsksBeforeLosingChanges() {
        MainWindowHarness w;
        w.click("Button4");
        QCOMPARE(w.state.Dirty, 1);
        ModalAnswerer answerer;
        // Cancel is set before close() is called, because the question is asked while the close is
        // still being decided. A false result from close() means the window refused it.
        answerer.answer(QMessageBox::Cancel);
        QVERIFY(!w.form->close());
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Warning"));
        QCOMPARE(answerer.seen()[0].text,
                 QStringLiteral("The file has not been saved since the last change.\n\n"
                                "Save data bafore quitting?"));
        QVERIFY(w.form->isVisible());
        QCOMPARE(w.tabs()->count(), 1);
    }

    // Filling the boxes from the state must leave Dirty at 0, or merely showing a member would
    // lead to a needless question about saving.
    void typingMarksTheSyndicateChangedButProgramSelectionsDoNot() {
        MainWindowHarness w;
        w.click("Button4");
        w.state.Dirty = 0;
        w.form->logic().ShowMemberNumbers(0);
        QCOMPARE(w.state.Dirty, 0);
        w.typeInto(3, "9");
        QCOMPARE(w.state.Dirty, 1);
    }

    // Each key runs its menu item; the command's first question or message
    // shows that it ran.
    void keysRunTheirMenuItems_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("firstMessage");
        const QString unsaved =
            QStringLiteral("The file has not been saved since the last change.");
        QTest::newRow("Ctrl+N") << "New1" << QKeySequence(Qt::CTRL | Qt::Key_N)
                                << unsaved + QStringLiteral("\n\ncontinue?");
        QTest::newRow("Ctrl+O") << "Open1" << QKeySequence(Qt::CTRL | Qt::Key_O)
                                << QStringLiteral(
                                       "The present details have not been saved.\n\nSave first?");
        // The empty text marks the one row that expects no message: Save goes straight to its file
        // dialog, and the test branches on this.
        QTest::newRow("Ctrl+S") << "Save1" << QKeySequence(Qt::CTRL | Qt::Key_S) << QString();
        QTest::newRow("Ctrl+Q") << "Exit1" << QKeySequence(Qt::CTRL | Qt::Key_Q)
                                << unsaved + QStringLiteral("\n\nSave data bafore quitting?");
        QTest::newRow("F1") << "Contents1" << QKeySequence(Qt::Key_F1)
                            << QString::fromUtf8(HelpMissingMainText);
    }

    void keysRunTheirMenuItems() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, key);
        QFETCH(QString, firstMessage);
        MainWindowHarness w;
        QCOMPARE(w.form->findChild<QAction*>(item)->shortcut(), key); // shown beside the item
        w.addMember({"1", "2", "3", "4", "5", "6"});                  // unsaved changes
        w.box(2)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w.box(2)->hasFocus());
        ModalAnswerer messages;
        // Cancel stops the commands that ask first, so even Ctrl+Q leaves the window open for the
        // final check.
        messages.answer(QMessageBox::Cancel);
        int saveDialogs = 0;
        // A modal dialog runs its own event loop, in which timers still fire. Polling from a timer
        // can therefore dismiss the dialog even if the key press does not return until it closes.
        QTimer dialogs; // Save's dialog, cancelled
        QObject::connect(&dialogs, &QTimer::timeout, [&saveDialogs] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ++saveDialogs;
                dialog->reject();
            }
        });
        dialogs.start(5);
        QTest::keySequence(w.form.get(), key);
        if (firstMessage.isEmpty()) {
            QTRY_COMPARE(saveDialogs, 1);
            QCOMPARE(messages.count(), 0);
        } else {
            QTRY_COMPARE(messages.count(), 1);
            QCOMPARE(messages.seen()[0].text, firstMessage);
            QCOMPARE(saveDialogs, 0);
        }
        QVERIFY(w.form->isVisible());
    }

    // A key is the menu item: the entry check runs first, and a bad entry
    // stops the command.
    void ctrlSWithABadEntryShowsTheEntryMessageAndSavesNothing() {
        MainWindowHarness w;
        w.click("Button4");
        // 0 lies outside the 1 to 49 the boxes offer. The message names the box counting from 1,
        // hence EntryProblemText(2).
        w.typeInto(2, QStringLiteral("0"));
        ModalAnswerer messages;
        int fileDialogs = 0;
        QTimer dialogs;
        QObject::connect(&dialogs, &QTimer::timeout, [&fileDialogs] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ++fileDialogs;
                dialog->reject();
            }
        });
        dialogs.start(5);
        QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QTRY_COMPARE(messages.count(), 1);
        QCOMPARE(messages.seen()[0].text, QString::fromStdString(EntryProblemText(2)));
        QCOMPARE(fileDialogs, 0);
        // Dirty was set by adding the entry and stays set because nothing was saved. EntryFault
        // stays set too, as the bad text is still in the box.
        QCOMPARE(w.state.Dirty, 1);
        QCOMPARE(w.state.EntryFault, 1);
    }
};

// QTEST_MAIN supplies main() and the QApplication, so this test builds as a program of its own.
// The .moc include below it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
