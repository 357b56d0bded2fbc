/*
 * Checks the life of syndicate members as seen through the tabs: adding, typing numbers,
 * switching, renaming, deleting and sorting. What is typed in a box reaches MemberNumbers when the
 * box is left, and a tab change loads the chosen member's numbers back into the same boxes. The
 * tests follow that round trip, and check that a bad entry halts it with one message and the focus
 * back in the box. Adding a second member needs the first to have distinct numbers, so tests with
 * several members fill each one before adding the next.
 */
#include "MainWindowHarness.h"

using namespace poolwise;
using namespace poolwise::testing;

namespace {
// Gives consecutive numbers as box texts; with six to a line, numbersFrom(11) is "11" to "16".
// Nothing caps them at 49, so the caller must start low enough for the last to be a valid entry.
QStringList numbersFrom(int first) {
    QStringList texts;
    for (int k = 0; k < NumbersPerLine; ++k) {
        texts << QString::number(first + k);
    }
    return texts;
}

// Written out as a literal, so any change to the program's wording fails the test that compares
// with it.
const QString EntryTwoText = QStringLiteral(
    "There was a problem with entry number 2. Possible reasons are:-\n\n"
    "1 - A number less than 0 or more than 49 has been entered\n"
    "2 - An entry other than a number has been entered eg. a letter!\n\n"
    "Please correct it to continue.\n\n"
    "If you need help, please use the help menu pull-down at the top, or the Help button.");
} // namespace

class MemberTabsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstAddShowsTheMemberControls() {
        MainWindowHarness w;
        w.click("Button4");
        QVERIFY(w.child("TabControl1")->isVisible());
        QVERIFY(w.child("Edit1")->isVisible());
        QVERIFY(w.child("Label4")->isVisible());
        QCOMPARE(w.status()->text(), QStringLiteral("1 of 1 entries."));
        QCOMPARE(w.tabs()->count(), 1);
        QCOMPARE(w.tabs()->tabText(0), QStringLiteral("New"));
        QCOMPARE(w.child<QLineEdit>("Edit1")->text(), QStringLiteral("New"));
    }

    // A new entry starts with 1 in its boxes, so leaving it unfilled makes 1 a duplicate. The
    // refusal must come before a tab is added, which is why the count stays at 1.
    void secondAddWithAnUnfilledLineIsRefused() {
        MainWindowHarness w;
        w.click("Button4");
        ModalAnswerer answerer;
        w.click("Button4");
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Whoops!"));
        QCOMPARE(answerer.seen()[0].text,
                 QStringLiteral("Duplicate number (1) found on panel 1 (New)\n"
                                "Let's sort this out before we continue!"));
        QCOMPARE(w.tabs()->count(), 1);
    }

    void tabbingOutOfATypedBoxStoresTheNumber() {
        MainWindowHarness w;
        w.click("Button4");
        w.typeInto(1, "7x");
        QTest::keyClick(w.box(1), Qt::Key_Tab);
        QCOMPARE(w.form->focusWidget(), w.box(2));
        QCOMPARE(w.state.MemberNumbers[0][0], 6);
        QCOMPARE(w.box(1)->currentText(), QStringLiteral("7"));
    }

    void leavingABadBoxShowsTheMessageOnceAndReturnsTheFocus() {
        MainWindowHarness w;
        w.click("Button4");
        // Text with no leading digit gives no number at all, unlike "7x", which is read as 7.
        w.typeInto(2, "x");
        ModalAnswerer answerer;
        QTest::keyClick(w.box(2), Qt::Key_Tab);
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Whoops!"));
        QCOMPARE(answerer.seen()[0].text, EntryTwoText);
        QCOMPARE(answerer.seen()[0].icon, QMessageBox::Warning);
        w.activate();
        QCOMPARE(w.form->focusWidget(), w.box(2));
        // Handing the focus back could set off the exit check again. The wait lets pending events
        // run, so a second message would be counted.
        QTest::qWait(50);
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(w.state.EntryFault, 1);
    }

    // The tab bar must not move on before the entry check has its say. If it did, the bad text of
    // member 2 would sit under member 1's tab, so index, status line and focus are all checked to
    // have stayed put.
    void clickingATabWhileABoxIsBadKeepsTheOldTab() {
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        w.click("Button4");
        QCOMPARE(w.tabs()->count(), 2);
        QCOMPARE(w.tabs()->currentIndex(), 1);
        w.typeInto(3, "0");
        ModalAnswerer answerer;
        QTest::mouseClick(w.tabs(), Qt::LeftButton, {}, w.tabs()->tabRect(0).center());
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Whoops!"));
        QTest::qWait(50);
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(w.tabs()->currentIndex(), 1);
        QCOMPARE(w.status()->text(), QStringLiteral("2 of 2 entries."));
        w.activate();
        QCOMPARE(w.form->focusWidget(), w.box(3));
    }

    void clickingATabSwitchesMembers() {
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        w.click("Button4");
        w.typeInto(1, "40");
        QTest::mouseClick(w.tabs(), Qt::LeftButton, {}, w.tabs()->tabRect(0).center());
        QCOMPARE(w.tabs()->currentIndex(), 0);
        // 40 is stored as 39 under member index 1, the tab being left, which shows that the box
        // was saved before the switch. That member's other boxes still repeat 1, so duplicates
        // hold up an Add but not a change of tab.
        QCOMPARE(w.state.MemberNumbers[1][0], 39);
        QCOMPARE(w.box(1)->currentText(), QStringLiteral("1"));
        QCOMPARE(w.box(6)->currentText(), QStringLiteral("6"));
        QCOMPARE(w.status()->text(), QStringLiteral("1 of 2 entries."));
    }

    void renameAndDeleteThroughTheWindow() {
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        auto* name = w.child<QLineEdit>("Edit1");
        name->setFocus();
        name->selectAll();
        typeText(name, QStringLiteral("Zoë & <b>Co</b>"));
        w.click("Button1");
        // QTabBar reads a single ampersand as a mnemonic mark, so the tab text carries it doubled
        // to show one. The rename leaves the numbers alone: the sixth is still 6, stored as 5.
        QCOMPARE(w.tabs()->tabText(0), QStringLiteral("Zoë && <b>Co</b>"));
        QCOMPARE(w.state.MemberNumbers[0][5], 5);

        ModalAnswerer answerer;
        answerer.answer(QMessageBox::Yes);
        w.click("Button10");
        QTRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Poolwise Warning"));
        // Deleting the last member brings back the empty, untitled window that the program starts
        // with.
        QCOMPARE(w.tabs()->count(), 0);
        QVERIFY(!w.child("TabControl1")->isVisible());
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Poolwise - Untitled"));
    }

    void theNameBoxTakesThirtyTypedCharactersTheCodePageCanHold() {
        MainWindowHarness w;
        w.click("Button4");
        auto* name = w.child<QLineEdit>("Edit1");
        name->setFocus();
        name->selectAll();
        // Forty characters are typed to reach the limit of 30. The box is then full, so its text
        // has to be selected again for the next typing to replace it.
        typeText(name, QString(40, QLatin1Char('a')));
        QCOMPARE(name->text().size(), 30);
        name->selectAll();
        // The middle character is one the code page lacks; it is dropped by itself, and the
        // letters on either side are kept.
        typeText(name, QStringLiteral("A\u4e2dB"));
        QCOMPARE(name->text(), QStringLiteral("AB"));
    }
    void sortButtonSortsTheTabsWithTheirNumbers() {
        MainWindowHarness w;
        // No answer is set, since neither the adds nor the sorts should ask anything; the object
        // is here only to count messages.
        ModalAnswerer answerer;
        w.addMember(QStringLiteral("Tom Brown"), numbersFrom(1));
        w.addMember(QStringLiteral("anna smith"), numbersFrom(11));
        w.addMember(QStringLiteral(" Bob  Adams "), numbersFrom(21));
        QCOMPARE(answerer.count(), 0);
        QCOMPARE(w.tabs()->count(), 3);

        w.state.Dirty = 0; // as just after a save
        w.click("Button11");
        // This is not plain alphabetical order ignoring case, which would put the lower-case name
        // ahead of "Tom Brown". Spaces inside and around a name survive the sort unchanged.
        const QStringList expected{QStringLiteral(" Bob  Adams "), QStringLiteral("Tom Brown"),
                                   QStringLiteral("anna smith")};
        for (int tab = 0; tab < 3; ++tab) {
            QCOMPARE(w.tabs()->tabText(tab), expected[tab]);
        }
        QCOMPARE(w.tabs()->currentIndex(), 0);
        // Numbers must move with their names: the member added third, with 21 onwards, is now
        // first, and the boxes already show its line.
        QCOMPARE(w.boxTexts(), numbersFrom(21));
        QCOMPARE(w.status()->text(), QStringLiteral("1 of 3 entries."));
        QCOMPARE(w.child<QLineEdit>("Edit1")->text(), QStringLiteral(" Bob  Adams "));
        QCOMPARE(w.state.MemberCount, 3);
        QCOMPARE(w.state.Dirty, 1);

        // Every member kept its numbers: choose the third tab.
        QTabBar* tabs = w.tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QTRY_COMPARE(tabs->currentIndex(), 2);
        QCOMPARE(w.boxTexts(), numbersFrom(11));
        QCOMPARE(w.status()->text(), QStringLiteral("3 of 3 entries."));

        // Sorting a sorted syndicate changes nothing, so leaves it saved.
        w.state.Dirty = 0;
        w.click("Button11");
        // Sorting returns to the first tab even when no member moves, here from the third, and
        // that jump alone must not set Dirty.
        QCOMPARE(w.tabs()->currentIndex(), 0);
        QCOMPARE(w.boxTexts(), numbersFrom(21));
        QCOMPARE(w.state.Dirty, 0);
        QCOMPARE(answerer.count(), 0);
    }
};

QTEST_MAIN(MemberTabsWindowTest)
#include "member_tabs_test.moc"
