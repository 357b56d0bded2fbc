// The draw window, opened from the main window's menu as the user does it:
// picking and typing numbers, checking the syndicate, leaving boxes.

#include "DesktopTheme.h"
#include "MainWindowHarness.h"
#include "draw_check/This_week.h"
#include "syndicate/Messages.h"
#include "widgets/NumberBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

namespace poolwise {
namespace {

using testing::MainWindowHarness;
using testing::ModalAnswerer;

// Works the draw window with key presses and mouse clicks and checks what it shows, what it stores
// and which messages it raises. A typical test adds members through the harness, creates the
// `ModalAnswerer` and then passes a scenario to `runInDrawWindow`, which runs it while the window
// is up. The answerer must exist before a message can appear. It answers and records each one, so
// a count of 0 proves that the window stayed silent. What must outlast the window is compared
// after the scenario, in the harness's state.
const QString ProblemText =
    QStringLiteral("There was a problem with the numbers.\n"
                   "The most likely cause is at least one number is duplicated.\n"
                   "Please check your entries, then try again.");

} // namespace

class DrawWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::setDesignDesktopFont(); }
    void init();
    void cleanup();

    void buildsTheWindowAsDescribed();
    void tabOrderRunsFromCancelToHelp();
    void aFreshWindowRefusesItsOnes();
    void checksPickedNumbersAgainstTheMembers();
    void checksTypedNumbers();
    void keepsEverythingBetweenShowings();
    void returnInABoxNeitherChecksNorCloses();
    void leavingABadBonusShowsTheBonusTextAndReturns();
    void tabbingFromTheBonusToHelpIsSilent();
    void helpWithoutAHelpFileSaysSo();

private:
    // Looked up on each call, not kept, because each test gets a new harness and with it a new
    // form.
    TForm4* form4() const { return w_->draw; }
    NumberBox* box(int number) const {
        return form4()->findChild<NumberBox*>(QStringLiteral("ComboBox%1").arg(number));
    }
    QPushButton* button(const char* name) const {
        return form4()->findChild<QPushButton*>(QLatin1String(name));
    }
    QListWidget* list() const {
        return form4()->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    }
    QLabel* totalLabel() const { return form4()->findChild<QLabel*>(QStringLiteral("Label2")); }
    QStringList lines() const {
        QStringList out;
        for (int row = 0; row < list()->count(); ++row) {
            out << list()->item(row)->text();
        }
        return out;
    }

    // Opens the draw window from the menu and runs `scenario` while it is up.
    bool runInDrawWindow(const std::function<void()>& scenario) {
        // Callers must check the result, since comparisons in a scenario that never ran cannot
        // fail. A failed QVERIFY or QCOMPARE inside the scenario returns from the lambda alone;
        // the failure is recorded, but the lines after this call still run.
        return w_->whileOpen(form4(), "ThisWeeksnumbers1", scenario);
    }
    void pick(int number, int value);
    void type(int number, const QString& text);
    void pickDraw(const std::array<int, DrawBoxes>& numbers);

    std::unique_ptr<MainWindowHarness> w_;
    // Declared after the harness so that it is destroyed first, the order `cleanup` follows too.
    std::unique_ptr<ModalAnswerer> answerer_;
};

void DrawWindowTest::init() {
    w_ = std::make_unique<MainWindowHarness>(testing::HarnessOptions{.otherWindows = true});
}

void DrawWindowTest::cleanup() {
    answerer_.reset();
    w_.reset();
}

// Chooses a number from a box's list with the arrow keys, as a user may.
void DrawWindowTest::pick(int number, int value) {
    NumberBox* combo = box(number);
    // The keys below are meant for the focused box, so the focus is awaited before they are sent.
    // Moving it also leaves the previous box, which runs that box's exit check.
    combo->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    // Items count from 0, so 40 is item 39. From item 3 that takes 36 presses of Down, and the
    // second loop then has nothing to do.
    const int target = value - 1;
    // No more presses than the list has items: a box that stops moving fails
    // here instead of taking the keys for ever.
    for (int presses = 0; combo->currentIndex() < target && presses < HighestNumber; ++presses) {
        QTest::keyClick(combo, Qt::Key_Down);
    }
    for (int presses = 0; combo->currentIndex() > target && presses < HighestNumber; ++presses) {
        QTest::keyClick(combo, Qt::Key_Up);
    }
    // Typing leaves `currentIndex` where it was but makes `chosenItem` -1, so the loops can end
    // without a key pressed. One step away and one back chooses the item again.
    if (combo->chosenItem() != target) { // on the item already, but typed over
        // The last item, 49, has nothing below it, so there the step away has to go up.
        const bool last = target == HighestNumber - 1;
        QTest::keyClick(combo, last ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(combo, last ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(combo->chosenItem(), target);
    QCOMPARE(combo->currentText(), QString::number(value));
}

// Types over a box's text; what was typed stands as typed, no item chosen.
void DrawWindowTest::type(int number, const QString& text) {
    testing::typeInto(box(number), text);
    QCOMPARE(box(number)->currentText(), text);
    // Holds even for text that is on the list: a typed 45 stays unchosen until a check turns it
    // into item 44.
    QCOMPARE(box(number)->chosenItem(), -1);
}

// Takes the six regular numbers and then the bonus. While the early boxes are filled the later
// ones still hold 1, so the draw has duplicates on the way. Leaving a box does not complain of
// those; only the check does.
void DrawWindowTest::pickDraw(const std::array<int, DrawBoxes>& numbers) {
    for (int k = 0; k < DrawBoxes; ++k) {
        pick(k + 1, numbers[static_cast<std::size_t>(k)]);
    }
}

void DrawWindowTest::buildsTheWindowAsDescribed() {
    QCOMPARE(form4()->windowTitle(), QStringLiteral("Enter Saturdays or Wednesdays Numbers"));
    QCOMPARE(form4()->size(), QSize(399, 271));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(form4()->minimumSize(), form4()->maximumSize());
    // With neither a close button nor a system menu, the ways out are Cancel and Escape.
    QVERIFY(!(form4()->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(form4()->windowFlags() & Qt::WindowSystemMenuHint));

    const char* const hints[] = {"Enter first number", "Enter second number", "Enter third number",
                                 "Enter forth number", "Enter fifth number",  "Enter sixth number",
                                 "Enter bonus number"};
    for (int number = 1; number <= DrawBoxes; ++number) {
        NumberBox* combo = box(number);
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        // Return must not add typed text to the list, or the items would no longer run from 1 to
        // 49.
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        // An editable combo box completes text by default, so a typed 4 could turn into 40.
        // Without a completer the text stands as typed.
        QVERIFY(!combo->completer());
        QCOMPARE(combo->count(), 49);
        // Item n holds the number n + 1. `pick` and the expected `chosenItem` values in the other
        // tests rely on this.
        QCOMPARE(combo->itemText(0), QStringLiteral("1"));
        QCOMPARE(combo->itemText(48), QStringLiteral("49"));
        QCOMPARE(combo->toolTip(), QLatin1String(hints[number - 1]));
        QVERIFY(!combo->accessibleName().isEmpty());
        // Created on its first item.
        QCOMPARE(combo->chosenItem(), 0);
        QCOMPARE(combo->currentText(), QStringLiteral("1"));
    }
    QCOMPARE(box(1)->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
    QCOMPARE(box(7)->parentWidget()->objectName(), QStringLiteral("GroupBox2"));
    // Relative to the group box the number box sits in, not to the window.
    QCOMPARE(box(4)->geometry(), QRect(157, 20, 41, 21));
    QCOMPARE(box(7)->geometry(), QRect(16, 21, 41, 21));

    struct ExpectedButton {
        const char* name;
        const char* caption;
        const char* hint;
        QRect place;
    };
    const ExpectedButton buttons[] = {
        {"Button2",
         "Check Syndicate",
         "Check the drawn numbers with your syndicate",
         {15, 88, 97, 25}},
        {"Button3", "Help", "Get help for draw entries", {152, 88, 97, 25}},
        {"Button1", "Cancel", "Back to main Window", {286, 88, 97, 25}},
    };
    for (const ExpectedButton& expected : buttons) {
        QPushButton* b = button(expected.name);
        QVERIFY(b);
        QCOMPARE(b->text(), QLatin1String(expected.caption));
        QCOMPARE(b->accessibleDescription(), QLatin1String(expected.hint));
        QVERIFY(b->toolTip().isEmpty()); // held, not shown
        QCOMPARE(b->pos(), expected.place.topLeft());
        QCOMPARE(b->height(), expected.place.height());
        // At least as wide as placed, and wide enough for its caption: the
        // caption fits, with room to spare, where the style draws it.
        QVERIFY(b->width() >= expected.place.width());
        // Asks the style for the area left inside the button's border, which is what the caption
        // really has. The button's full width would hide a cut caption.
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect contents =
            b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) < contents.width());
    }
    QCOMPARE(form4()->findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(),
             QStringLiteral("Regular Numbers"));
    QCOMPARE(form4()->findChild<QGroupBox*>(QStringLiteral("GroupBox2"))->title(),
             QStringLiteral("Bonus"));
    QCOMPARE(form4()->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Fingers crossed!"));
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total winnings N/A"));
    QCOMPARE(list()->geometry(), QRect(16, 147, 369, 97));
    QCOMPARE(list()->accessibleName(), QStringLiteral("Winning members"));
    QCOMPARE(list()->count(), 0);
}

void DrawWindowTest::tabOrderRunsFromCancelToHelp() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    answerer_ = std::make_unique<ModalAnswerer>();
    const bool shown = runInDrawWindow([&] {
        // The window opens with the focus on Cancel, so the first Tab already leads to Check
        // Syndicate and eleven presses come full circle.
        QTRY_COMPARE(QApplication::focusWidget(), button("Button1"));
        const QWidget* expected[] = {button("Button2"),
                                     list(),
                                     box(1),
                                     box(2),
                                     box(3),
                                     box(4),
                                     box(5),
                                     box(6),
                                     box(7),
                                     button("Button3"),
                                     button("Button1")};
        for (const QWidget* next : expected) {
            // Sent to whatever has the focus, so the first wrong stop fails at once.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), next);
        }
    });
    QVERIFY(shown);
    // Each box was left holding its initial 1, a valid number, so no exit check had anything to
    // report.
    QCOMPARE(answerer_->count(), 0);
}

// All seven boxes start on 1, so a check without any entry fails on duplicates.
void DrawWindowTest::aFreshWindowRefusesItsOnes() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    w_->addMember(QStringLiteral("Bob"), {7, 8, 9, 10, 11, 12});
    answerer_ = std::make_unique<ModalAnswerer>();
    // A value no check here would give, so that the 0 found afterwards shows that the refused
    // check cleared the total.
    w_->lottery.TotalWinnings = 77;
    const bool shown = runInDrawWindow([&] {
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QTRY_COMPARE(answerer_->count(), 1);
        QCOMPARE(answerer_->seen()[0].title, QStringLiteral("Whoops"));
        QCOMPARE(answerer_->seen()[0].text, ProblemText);
        QCOMPARE(answerer_->seen()[0].icon, QMessageBox::Warning);
        QCOMPARE(list()->count(), 0);
        QCOMPARE(totalLabel()->text(), QStringLiteral("Total winnings N/A"));
    });
    QVERIFY(shown);
    QCOMPARE(w_->lottery.TotalWinnings, 0u);
    QCOMPARE(w_->state.MemberCount, 2);
}

void DrawWindowTest::checksPickedNumbersAgainstTheMembers() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 10, 11, 12});
    // The tag in the name must reach the list as plain characters.
    w_->addMember(QStringLiteral("Zoë <b>"), {1, 2, 3, 4, 5, 20});
    answerer_ = std::make_unique<ModalAnswerer>();
    const bool shown = runInDrawWindow([&] {
        // Ann has 1 2 3. Zoë has 1 2 3 4 5, and her 20 is the bonus. The 30 belongs to nobody.
        pickDraw({1, 2, 3, 4, 5, 30, 20});
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QTRY_COMPARE(lines().size(), 2);
        QCOMPARE(lines(), (QStringList{QStringLiteral("Ann has a 3 number match, winning £10"),
                                       QStringLiteral("Zoë <b> has a 5 number + bonus match, "
                                                      "winning £?")}));
        QCOMPARE(totalLabel()->text(), QStringLiteral("Check this weeks payouts!!"));
        QCOMPARE(answerer_->count(), 1);
        QCOMPARE(answerer_->seen()[0].title, QStringLiteral("Check this weeks payouts"));
        QCOMPARE(answerer_->seen()[0].text, QStringLiteral("This is possibly a big win!"));
        QCOMPARE(answerer_->seen()[0].icon, QMessageBox::Warning);

        // Two three-number matches: the figure.
        form4()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form4()));
        // The draw becomes 1 2 3 40 41 30 with bonus 20, which leaves both members three matches:
        // 10 + 10 = 20. Zoë still has the bonus number, but it adds nothing to three matches.
        pick(4, 40);
        pick(5, 41);
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QTRY_COMPARE(totalLabel()->text(), QStringLiteral("Total winnings = £20"));
        QCOMPARE(lines(),
                 (QStringList{QStringLiteral("Ann has a 3 number match, winning £10"),
                              QStringLiteral("Zoë <b> has a 3 number match, winning £10")}));
        // Still the one message from the first check: a total of small wins is shown without one.
        QCOMPARE(answerer_->count(), 1);
    });
    QVERIFY(shown);
    QCOMPARE(w_->lottery.TotalWinnings, 20u);
    // Stored from 0 and in box order, not sorted: 40, 41 and 30 become 39, 40 and 29, and the
    // bonus 20 becomes 19.
    QCOMPARE(w_->lottery.Record.Drawn, (NumberRow{0, 1, 2, 39, 40, 29}));
    QCOMPARE(w_->lottery.Record.Bonus, 19);
}

void DrawWindowTest::checksTypedNumbers() {
    w_->addMember(QStringLiteral("Ann"), {11, 22, 33, 44, 45, 46});
    answerer_ = std::make_unique<ModalAnswerer>();
    const bool shown = runInDrawWindow([&] {
        // Ann has the first four but neither 5 nor 6. Four matches put 80 in the total while her
        // line says £?.
        const char* const typed[] = {"11", "22", "33", "44", "5", "6", "7"};
        for (int number = 1; number <= DrawBoxes; ++number) {
            type(number, QLatin1String(typed[number - 1]));
        }
        // The click leaves the bonus box; the check that runs then chooses the typed numbers.
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QTRY_COMPARE(lines(), QStringList{QStringLiteral("Ann has a 4 number match, winning £?")});
        QCOMPARE(totalLabel()->text(), QStringLiteral("Total winnings = £80"));
        QCOMPARE(answerer_->count(), 0);
        // `type` left these boxes at -1. The check has since chosen the items for 11 and 7.
        QCOMPARE(box(1)->chosenItem(), 10);
        QCOMPARE(box(7)->chosenItem(), 6);
    });
    QVERIFY(shown);
}

void DrawWindowTest::keepsEverythingBetweenShowings() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 10, 11, 12});
    answerer_ = std::make_unique<ModalAnswerer>();
    QVERIFY(runInDrawWindow([&] {
        pickDraw({1, 2, 3, 4, 5, 6, 7});
        // Typed over the picked 5, so the window closes with one box that was typed and chosen by
        // the check. The draw is 1 2 3 4 45 6 and Ann has three matches.
        type(5, QStringLiteral("45"));
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QTRY_COMPARE(list()->count(), 1);
        // Escape closes the window as Cancel does.
        QTest::keyClick(button("Button2"), Qt::Key_Escape);
        QTRY_VERIFY(!form4()->isVisible());
        QCOMPARE(form4()->result(), int(QDialog::Rejected));
    }));
    // Opens the same form again. Lines, total and boxes must be as they were left, with no new
    // check.
    QVERIFY(runInDrawWindow([&] {
        QCOMPARE(lines(), QStringList{QStringLiteral("Ann has a 3 number match, winning £10")});
        QCOMPARE(totalLabel()->text(), QStringLiteral("Total winnings = £10"));
        QCOMPARE(box(5)->currentText(), QStringLiteral("45"));
        QCOMPARE(box(5)->chosenItem(), 44);
        QCOMPARE(box(7)->chosenItem(), 6);
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QTRY_VERIFY(!form4()->isVisible());
    }));
    QCOMPARE(answerer_->count(), 0);
}

void DrawWindowTest::returnInABoxNeitherChecksNorCloses() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    answerer_ = std::make_unique<ModalAnswerer>();
    QVERIFY(runInDrawWindow([&] {
        type(3, QStringLiteral("12"));
        QTest::keyClick(box(3), Qt::Key_Return);
        QTest::keyClick(box(3), Qt::Key_Enter);
        QVERIFY(form4()->isVisible());
        QVERIFY(box(3)->hasFocus());
        QCOMPARE(box(3)->currentText(), QStringLiteral("12"));
        QCOMPARE(box(3)->count(), 49);
        // Return in a dialog presses its default button, so a default here would check or close
        // from within a box.
        for (const char* name : {"Button1", "Button2", "Button3"}) {
            QVERIFY(!button(name)->isDefault());
        }
        QCOMPARE(list()->count(), 0);
        QCOMPARE(answerer_->count(), 0);
    }));
}

void DrawWindowTest::leavingABadBonusShowsTheBonusTextAndReturns() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    answerer_ = std::make_unique<ModalAnswerer>();
    QVERIFY(runInDrawWindow([&] {
        // The first number above the range.
        type(7, QStringLiteral("50"));
        QTest::keyClick(box(7), Qt::Key_Backtab);
        QTRY_COMPARE(answerer_->count(), 1);
        QCOMPARE(answerer_->seen()[0].title, QStringLiteral("Whoops!"));
        QCOMPARE(answerer_->seen()[0].text, QString::fromUtf8(BonusProblemText));
        QCOMPARE(answerer_->seen()[0].icon, QMessageBox::Warning);
        // Asks the form for its own focus widget, which is known even while the window is not yet
        // active again after the message. `QApplication::focusWidget` would depend on that.
        QTRY_COMPARE(form4()->focusWidget(), box(7));
        QCOMPARE(form4()->logic().entryState().DrawEntryFault, 1);
        // The number of the box at fault, counted from 1, so 7 is the bonus.
        QCOMPARE(form4()->logic().entryState().DrawEntryError, 7);

        // Clicking Check Syndicate from the bad box brings the message back and
        // does not check.
        form4()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form4()));
        QTRY_VERIFY(box(7)->hasFocus());
        // The click takes the focus from the box first, so the exit check speaks before the button
        // can act.
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QTRY_COMPARE(answerer_->count(), 2);
        QCOMPARE(answerer_->seen()[1].text, QString::fromUtf8(BonusProblemText));
        QTRY_COMPARE(form4()->focusWidget(), box(7));
        // The initial text, which shows that neither click led to a check.
        QCOMPARE(totalLabel()->text(), QStringLiteral("Total winnings N/A"));
    }));
    QCOMPARE(answerer_->count(), 2);
}

void DrawWindowTest::tabbingFromTheBonusToHelpIsSilent() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    answerer_ = std::make_unique<ModalAnswerer>();
    QVERIFY(runInDrawWindow([&] {
        // A reference, so each comparison below sees the state as the latest step left it.
        const DrawEntryState& values = form4()->logic().entryState();
        // A bad bonus left for Help: nothing shown, the focus stays on Help.
        type(7, QStringLiteral("0"));
        QTest::keyClick(box(7), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), button("Button3"));
        // The fault is noted although no message is shown. Leaving a bad draw for Help does not
        // set `DrawSkipCheckOnce`; leaving a valid one does, as the next part shows.
        QCOMPARE(values.DrawEntryError, 7);
        QCOMPARE(values.DrawSkipCheckOnce, 0);
        QCOMPARE(answerer_->count(), 0);

        // All valid and left for Help: the next failing exit is silent, the one after speaks.
        pick(7, 9);
        QTest::keyClick(box(7), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), button("Button3"));
        QCOMPARE(values.DrawSkipCheckOnce, 1);
        type(2, QStringLiteral("x"));
        QTest::keyClick(box(2), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), box(3));
        QCOMPARE(answerer_->count(), 0);
        // The silent exit used up the skip, so it covers one failing exit and no more.
        QCOMPARE(values.DrawSkipCheckOnce, 0);
        // Box 3 itself is valid, still on its initial 1. The message names box 2, so an exit check
        // looks beyond the box being left and sends the focus back to the one at fault.
        QTest::keyClick(box(3), Qt::Key_Tab);
        QTRY_COMPARE(answerer_->count(), 1);
        QCOMPARE(answerer_->seen()[0].text, QString::fromStdString(EntryProblemText(2)));
        QTRY_COMPARE(form4()->focusWidget(), box(2));
    }));
}

void DrawWindowTest::helpWithoutAHelpFileSaysSo() {
    w_->addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    answerer_ = std::make_unique<ModalAnswerer>();
    QVERIFY(w_->state.HelpPath.empty());
    QVERIFY(runInDrawWindow([&] {
        QTest::mouseClick(button("Button3"), Qt::LeftButton);
        QTRY_COMPARE(answerer_->count(), 1);
        QCOMPARE(answerer_->seen()[0].title, QStringLiteral("Whoops"));
        QCOMPARE(answerer_->seen()[0].text, QString::fromUtf8(HelpMissingOtherText));
        QCOMPARE(answerer_->seen()[0].icon, QMessageBox::Warning);
        // The message is a side step: once it is answered the draw window is still up and can be
        // used.
        QVERIFY(form4()->isVisible());
    }));
}

} // namespace poolwise

// Outside the namespace because the macro defines `main`, which must be global; hence the
// qualified class name.
QTEST_MAIN(poolwise::DrawWindowTest)
#include "draw_window_test.moc"
