// The imaginary lottery window, opened from the main window's menu as the
// program does: settings typed, runs, the error boxes, Cancel and reopening,
// the layout and the keyboard order.

#include "DesktopTheme.h"
#include "MainWindowHarness.h"
#include "simulation/Fun.h"
#include "simulation/SimulationWindow.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QListView>
#include <QStyle>
#include <functional>

using namespace poolwise;
using namespace poolwise::testing;

namespace {

// Seed 0 draws 4 31 45 21 11 39 first and 31 3 1 5 35 47 second.
const QStringList FirstDraw{"4", "31", "45", "21", "11", "39"};
// Shares 1, 3 and 31 with the second draw but just 31 with the first. A three-number win for this
// member in a one-week run therefore shows that the second member was matched against the second
// draw, not the first.
const QStringList ThreeOfSecondDraw{"1", "3", "31", "10", "20", "30"};

// What Label8 to Label13 show before a run and again after Cancel. Entry n - 8 belongs to Label n,
// the same order that totals() returns, so the two lists compare directly.
const QStringList StartLabels{"Total winnings £0, Total expenditure £0",
                              "3 Number matches 0",
                              "4 Number matches 0",
                              "5 Number matches 0",
                              "5 Number + Bonus matches 0",
                              "6 Number matches 0"};

// The program's windows, with the simulation window's controls at hand.
struct Setup {
    // Must stay the first member: the two references below are bound from it, and members are
    // initialised in the order they are declared.
    MainWindowHarness w{{.otherWindows = true}};
    TForm2& form2 = *w.simulation;
    LotteryState& lottery = w.lottery;

    template <typename T = QWidget> T* child(const char* name) { return childOf<T>(&form2, name); }
    // The name is built in a temporary QByteArray, which lives until the call is over, so the
    // pointer passed to child() stays valid for the search. Numbers run from 1 (weeks) to 6 (the
    // prize for six matches).
    QLineEdit* edit(int number) {
        return child<QLineEdit>(QByteArray("Edit").append(QByteArray::number(number)));
    }
    QLabel* label(int number) {
        return child<QLabel>(QByteArray("Label").append(QByteArray::number(number)));
    }
    // Reads the rows from the list's model rather than from the screen, so rows scrolled out of
    // sight are included.
    QStringList lines() {
        QStringList shown;
        QAbstractItemModel* model = child<QListView>("ListBox1")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            shown << model->index(row, 0).data().toString();
        }
        return shown;
    }
    QStringList totals() {
        QStringList shown;
        for (int number = 8; number <= 13; ++number) {
            shown << label(number)->text();
        }
        return shown;
    }

    // Replaces an edit's text as a user would and leaves it with Tab.
    void typeAndLeave(int number, const QString& text) {
        // Tab takes the focus away from the edit, and the tests count on that to bring the typed
        // text into the lottery record. Setting the text alone leaves the record as it was.
        typeInto(edit(number), text);
        QTest::keyClick(edit(number), Qt::Key_Tab);
    }

    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }

    // Opens the window from the menu and runs `scenario` while it is up.
    void whileOpen(const std::function<void()>& scenario) {
        // A failed QVERIFY or QCOMPARE returns from the function it stands in. A failure inside a
        // scenario ends just that lambda, and one here ends just this helper; the test is marked
        // as failed but its later lines still run.
        QVERIFY(w.whileOpen(&form2, "RunRandomLottery1", scenario));
    }
};

} // namespace

class SimulationWindowTest : public QObject {
    Q_OBJECT

    // Every caption fits its control, every control lies inside what holds
    // it, and the labels stand clear of each other and of their edits.
    static void checkNothingClipped(TForm2& form) {
        // The search goes through all levels, so the controls inside the group box are checked as
        // well as those directly on the form. Widgets other than labels, buttons and edits are
        // passed over.
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QPushButton*>(widget) &&
                !qobject_cast<QLineEdit*>(widget)) {
                continue;
            }
            const QString name = widget->objectName();
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                // A caption needs its own width, the frame on both sides and 2 pixels to spare.
                // With a frame of 2, a caption 60 pixels wide needs a button of at least 66.
                const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * frame + 2 <=
                             button->width(),
                         qPrintable(name));
            }
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
                QVERIFY2(label->height() >= label->fontMetrics().height(), qPrintable(name));
            }
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                QVERIFY2(edit->height() >= edit->fontMetrics().height() + 4, qPrintable(name));
            }
            // Both rectangles are in the parent's coordinates, so no mapping is needed. A control
            // in the group box is held to the group box, not to the form.
            const QRect room = widget->parentWidget()->contentsRect();
            QVERIFY2(room.contains(widget->geometry()),
                     qPrintable(name + QStringLiteral(" lies outside ") +
                                widget->parentWidget()->objectName()));
        }
        auto* group = form.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
        QVERIFY(group->width() >= group->minimumSizeHint().width());
        // Each label in the group must have a line edit as its buddy. The buddy is what pairs a
        // caption with its edit here, so a label without one fails the test.
        for (QLabel* label : group->findChildren<QLabel*>()) {
            auto* buddy = qobject_cast<QLineEdit*>(label->buddy());
            QVERIFY(buddy);
            // Label and edit are both mapped to the form, which makes their places comparable even
            // when they have different parents.
            const QRect onForm(label->mapTo(&form, QPoint(0, 0)), label->size());
            const QRect editOnForm(buddy->mapTo(&form, QPoint(0, 0)), buddy->size());
            QVERIFY2(onForm.right() < editOnForm.left(), qPrintable(label->text()));
            // The centres may differ by one pixel, since a centre is rounded to whole pixels when
            // a height is even.
            QVERIFY2(qAbs(onForm.center().y() - editOnForm.center().y()) <= 1,
                     qPrintable(label->text()));
        }
        // The totals share rows two by two.
        auto total = [&form](int n) {
            return form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->geometry();
        };
        QVERIFY(!total(10).intersects(total(12)));
        QVERIFY(!total(11).intersects(total(13)));
        QVERIFY(total(10).right() < total(12).left());
        QCOMPARE(total(12).left(), total(13).left());
    }

private slots:
    void initTestCase() {
        // initTestCase runs once before the other tests. The font has to be set before a window is
        // made, because the tests below compare exact pixel places and measure captions against
        // their controls.
        QApplication::setApplicationName(QStringLiteral("Pool-Wise"));
        setDesignDesktopFont();
    }

    // Builds the window straight from fresh state, without the main window or the menu, and does
    // not show it. The values seen are therefore the defaults of LotteryState and what the
    // constructor puts on the form.
    void startsWithTheRecordsSettingsAndItsLayout() {
        LotteryState lottery;
        MainState main;
        SimulationWindow window(lottery, main);
        TForm2& form = window.form();
        QCOMPARE(form.windowTitle(), QStringLiteral("Imaginary Lotto"));
        QCOMPARE(form.size(), QSize(387, 394));
        // Equal minimum and maximum sizes mean that the user cannot resize the window, so the
        // fixed places checked below hold for as long as it is open.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMinMaxButtonsHint));

        const QStringList texts{"52", "10", "80", "2000", "120000", "1500000"};
        const QStringList names{"Number of weeks to run", "3 Matches", "4 Matches", "5 Matches",
                                "5 Matches + Bonus",      "6 Matches"};
        const QList<QRect> places{{225, 17, 49, 21},  {146, 64, 69, 21},  {146, 88, 69, 21},
                                  {146, 112, 69, 21}, {146, 136, 69, 21}, {146, 160, 69, 21}};
        for (int i = 0; i < 6; ++i) {
            auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
            QVERIFY(edit);
            QCOMPARE(edit->text(), texts[i]);
            QCOMPARE(edit->accessibleName(), names[i]);
            // Places are in the window's client area, whichever widget holds the edit.
            QCOMPARE(QRect(edit->mapTo(&form, QPoint(0, 0)), edit->size()), places[i]);
        }
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("Edit6"))->parentWidget(),
                 form.findChild<QGroupBox*>(QStringLiteral("GroupBox1")));
        auto* list = form.findChild<QListView*>(QStringLiteral("ListBox1"));
        QCOMPARE(list->accessibleName(), QStringLiteral("Results"));
        QCOMPARE(list->geometry(), QRect(5, 214, 375, 111));
        QCOMPARE(list->model()->rowCount(), 0);
        for (int n = 8; n <= 13; ++n) {
            QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->text(),
                     StartLabels[n - 8]);
        }
        const QStringList captions{"Start/Re-Run", "Cancel", "Help"};
        // In the order Button1, Button2, Button3, which is not the order on screen: Help, at y =
        // 111, stands between Start at 79 and Cancel at 143.
        const QList<QRect> buttonPlaces{{275, 79, 75, 25}, {275, 143, 75, 25}, {275, 111, 75, 25}};
        for (int i = 0; i < 3; ++i) {
            auto* button = form.findChild<QPushButton*>(QStringLiteral("Button%1").arg(i + 1));
            QVERIFY(button);
            QCOMPARE(button->text(), captions[i]);
            QCOMPARE(button->geometry(), buttonPlaces[i]);
            // No button is the window's default.
            QVERIFY(!button->isDefault() && !button->autoDefault());
        }
    }

    void nothingIsClippedBeforeOrAfterRuns() {
        LotteryState lottery;
        MainState main;
        // A fixed seed makes the runs draw the same numbers every time, so the widths measured
        // afterwards do not change from one test run to the next.
        SimulationWindow window(lottery, main, nullptr, [] { return std::uint32_t{1718000000}; });
        TForm2& form = window.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        checkNothingClipped(form);
        // A failed check inside checkNothingClipped returns from that function alone, so the test
        // has to ask whether it failed and stop by itself.
        if (QTest::currentTestFailed()) {
            return;
        }

        // Ten years of a small syndicate: what the user usually sees.
        const char* const names[] = {"Ann Smith", "Bob Jones", "Chandra Patel"};
        main.MemberCount = 3;
        main.MemberNumbers[0] = {2, 11, 18, 26, 32, 40};
        main.MemberNumbers[1] = {0, 6, 13, 21, 35, 47};
        main.MemberNumbers[2] = {4, 9, 15, 28, 37, 44};
        for (std::size_t j = 0; j < 3; ++j) {
            main.MemberNames[j] = names[j];
        }
        // Button1Click is called directly below, so no edit loses the focus as it would on a real
        // click. The weeks are therefore put in the record by hand, and Edit1 is set to match.
        lottery.Record.Weeks = 520;
        form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("520"));
        form.Button1Click();
        // Shows that the run took place. The line ends with the expenditure, £1 for each member
        // and week: 3 members over 520 weeks make £1560, where a window that had not run would end
        // with £0.
        QVERIFY(!form.findChild<QLabel*>(QStringLiteral("Label8"))->text().endsWith("£0"));
        checkNothingClipped(form);
        // A picture is saved just when the variable names a folder; if it does and the saving
        // fails, so does the test.
        if (const QByteArray dir = qgetenv("POOLWISE_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QVERIFY(form.grab().save(QString::fromLocal8Bit(dir) +
                                     QStringLiteral("/simulation-window.png")));
        }
        if (QTest::currentTestFailed()) {
            return;
        }

        // The widest totals a run can show: every prize at its largest, 50 members, 200 years.
        lottery.Record.Payout = {2147483647, 2147483647, 2147483647, 2147483647, 2147483647};
        main.MemberCount = 50;
        // j % 43 is at most 42, so the largest number is 42 + 5 = 47 and each member has six
        // different numbers in rising order. Members 43 to 49 repeat the numbers of members 0 to
        // 6.
        for (int j = 0; j < 50; ++j) {
            main.MemberNumbers[static_cast<std::size_t>(j)] = {j % 43,     j % 43 + 1, j % 43 + 2,
                                                               j % 43 + 3, j % 43 + 4, j % 43 + 5};
        }
        // 200 years of 52 weeks, the most a run takes before the warning tested below. Edit1 still
        // shows 520; the record alone is changed, as with the prizes.
        lottery.Record.Weeks = 10400;
        form.Button1Click();
        checkNothingClipped(form);
    }

    void aRunFromTheMenuListsTheWinsAndTheTotals() {
        Setup s;
        s.w.addMember(QStringLiteral("Zoë"), FirstDraw);
        s.w.addMember(QStringLiteral("Bob"), ThreeOfSecondDraw);
        s.whileOpen([&s] {
            QCOMPARE(s.form2.focusWidget(), s.edit(1));
            s.typeAndLeave(1, QStringLiteral("1"));
            QCOMPARE(s.lottery.Record.Weeks, 1);
            s.click("Button1");
            QCOMPARE(s.lines(), QStringList({"Zoë has a 6 number match, winning £1500000",
                                             "Bob has a 3 number match, winning £10"}));
            // The winnings are 1500000 + 10, and the expenditure is £1 for each of the two members
            // for one week. Each win is counted once, under its own number of matches.
            QCOMPARE(s.totals(),
                     QStringList({"Total winnings £1500010, Total expenditure £2",
                                  "3 Number matches 1", "4 Number matches 0", "5 Number matches 0",
                                  "5 Number + Bonus matches 0", "6 Number matches 1"}));
        });
    }

    void typedWeeksReachTheRunThroughTheClick() {
        Setup s;
        s.w.addMember(FirstDraw);
        s.whileOpen([&s] {
            QLineEdit* weeks = s.edit(1);
            weeks->setFocus();
            // The edit starts with 52, so without the selection the typed 3 would be added to that
            // text instead of replacing it.
            weeks->selectAll();
            QTest::keyClicks(weeks, QStringLiteral("3"));
            // The click moves the focus first, so the run sees the typed weeks.
            s.click("Button1");
            QCOMPARE(s.lottery.Record.Weeks, 3);
            QVERIFY(s.totals()[0].endsWith(QStringLiteral(", Total expenditure £3")));
        });
    }

    void aBadSettingShowsThePoolWiseBoxAndKeepsItsText() {
        Setup s;
        s.w.addMember(FirstDraw);
        s.whileOpen([&s] {
            // Made before the step that raises the box, since a modal box holds up the test until
            // something answers it. It then records each box's title, text and icon in the order
            // they came.
            ModalAnswerer answerer;
            // Setting the text does not move the focus, so nothing complains yet. Leaving Edit1
            // afterwards raises the box about Edit3, which shows that leaving one edit also checks
            // the others.
            s.edit(3)->setText(QStringLiteral("abc"));
            s.typeAndLeave(1, QStringLiteral("7"));
            QTRY_COMPARE(answerer.count(), 1);
            QCOMPARE(answerer.seen()[0].title, QStringLiteral("Pool-Wise"));
            QCOMPARE(answerer.seen()[0].text,
                     QStringLiteral("'abc' is not a valid integer value."));
            QCOMPARE(answerer.seen()[0].icon, QMessageBox::Critical);
            QCOMPARE(s.edit(3)->text(), QStringLiteral("abc"));
            // The good weeks are stored although a later edit is bad, while the prize behind the
            // bad text keeps its old value. Payout[i] belongs to Edit i + 2, so Payout[1] is
            // Edit3's.
            QCOMPARE(s.lottery.Record.Weeks, 7);
            QCOMPARE(s.lottery.Record.Payout[1], 80u);
            QVERIFY(s.form2.isVisible());

            s.edit(3)->setText(QStringLiteral("90"));
            // The box took the activation away. The window must be active again before the next
            // keys, or the focus changes that trigger the check might not happen.
            s.form2.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&s.form2));
            s.typeAndLeave(2, QStringLiteral("-4"));
            QTRY_COMPARE(answerer.count(), 2);
            QCOMPARE(answerer.seen()[1].title, QStringLiteral("Pool-Wise"));
            QCOMPARE(answerer.seen()[1].text,
                     QStringLiteral("'-4' is not a valid number of weeks or prize: it must not "
                                    "be negative."));
            QCOMPARE(s.edit(2)->text(), QStringLiteral("-4"));
            QCOMPARE(s.lottery.Record.Payout[0], 10u);
            // Edit3 now holds a valid 90, yet its prize is still 80: the bad text in Edit2, which
            // comes before it, kept it from being stored.
            QCOMPARE(s.lottery.Record.Payout[1], 80u);
        });
    }

    void tooManyWeeksWarnAndLeaveTheResults() {
        Setup s;
        s.w.addMember(FirstDraw);
        s.whileOpen([&s] {
            s.typeAndLeave(1, QStringLiteral("1"));
            s.click("Button1");
            const QStringList lines = s.lines();
            const QStringList totals = s.totals();
            // The member's numbers are the first draw, so a single week gives exactly one line,
            // and there is a real result for the refused run to leave alone.
            QCOMPARE(lines.size(), 1);

            ModalAnswerer answerer;
            // One more than 200 * 52 = 10400, so the smallest number of weeks that is refused.
            s.typeAndLeave(1, QStringLiteral("10401"));
            s.click("Button1");
            QTRY_COMPARE(answerer.count(), 1);
            QCOMPARE(answerer.seen()[0].title, QStringLiteral("Maybe a mistake?"));
            QCOMPARE(answerer.seen()[0].text,
                     QStringLiteral("A bit OTT - anything over 10400 is over 200 years!\n\n"
                                    "Nothing more than this please."));
            QCOMPARE(answerer.seen()[0].icon, QMessageBox::Critical);
            QCOMPARE(s.lines(), lines);
            QCOMPARE(s.totals(), totals);
        });
    }

    void cancelClearsTheResultsAndReopeningShowsTheLastSettings() {
        Setup s;
        s.w.addMember(FirstDraw);
        s.whileOpen([&s] {
            s.typeAndLeave(1, QStringLiteral("20"));
            s.typeAndLeave(5, QStringLiteral("99"));
            s.click("Button1");
            QVERIFY(!s.lines().isEmpty());
            QVERIFY(s.totals() != StartLabels);
            // Cancel clears the list and the totals and hides the window, but the typed settings
            // stay in the record. The second opening below uses the same window object and checks
            // both halves.
            s.click("Button2");
            QVERIFY(!s.form2.isVisible());
        });
        QCOMPARE(s.form2.result(), int(QDialog::Rejected));
        s.whileOpen([&s] {
            QVERIFY(s.lines().isEmpty());
            QCOMPARE(s.totals(), StartLabels);
            QCOMPARE(s.edit(1)->text(), QStringLiteral("20"));
            QCOMPARE(s.edit(5)->text(), QStringLiteral("99"));
            QCOMPARE(s.lottery.Record.Payout[3], 99u);
        });
    }

    // The window has no cancel button: Escape keeps a run's results, which
    // cannot be had again once the generator has moved on.
    void escapeKeepsTheWindowAndItsResults() {
        Setup s;
        s.w.addMember(FirstDraw);
        s.whileOpen([&s] {
            s.typeAndLeave(1, QStringLiteral("500"));
            s.click("Button1");
            const QStringList lines = s.lines();
            const QStringList totals = s.totals();
            QVERIFY(!lines.isEmpty());
            QVERIFY(totals != StartLabels);
            // The key goes to the focused control, to an edit and to the window itself, as each
            // could handle it differently. A plain QDialog would close on Escape.
            QTest::keyClick(s.form2.focusWidget(), Qt::Key_Escape);
            QTest::keyClick(s.edit(2), Qt::Key_Escape);
            QTest::keyClick(&s.form2, Qt::Key_Escape);
            QVERIFY(s.form2.isVisible());
            QCOMPARE(s.lines(), lines);
            QCOMPARE(s.totals(), totals);
            s.click("Button2");
        });
        QCOMPARE(s.form2.result(), int(QDialog::Rejected));
    }

    void closingFromOutsideIsCancel() {
        Setup s;
        s.w.addMember(FirstDraw);
        s.whileOpen([&s] {
            s.click("Button1");
            QVERIFY(!s.lines().isEmpty());
            // The window has no close button, but a close request can still come from elsewhere,
            // such as the desktop. Unlike Escape, it must hide the window and clear the results
            // just as Cancel does.
            s.form2.close();
            QVERIFY(!s.form2.isVisible());
            QVERIFY(s.lines().isEmpty());
            QCOMPARE(s.totals(), StartLabels);
        });
    }

    void helpWithoutAHelpFileSaysWhoopsAndStaysOpen() {
        Setup s;
        s.w.addMember(FirstDraw);
        s.whileOpen([&s] {
            ModalAnswerer answerer;
            s.click("Button3");
            QTRY_COMPARE(answerer.count(), 1);
            QCOMPARE(answerer.seen()[0].title, QStringLiteral("Whoops"));
            QCOMPARE(answerer.seen()[0].text,
                     QStringLiteral("There was a problem trying to open the help system.\n"
                                    "Try re-installing Pool-Wise to correct this problem."));
            QCOMPARE(answerer.seen()[0].icon, QMessageBox::Warning);
            QVERIFY(s.form2.isVisible());
        });
    }

    void tabFollowsTheWindowsOrder() {
        Setup s;
        s.w.addMember(FirstDraw);
        s.whileOpen([&s] {
            // The order starts after Edit1, which has the focus on opening, and ends by coming
            // back to it, so the whole circle is covered. Edit6 comes after the list, apart from
            // the other prizes.
            const QStringList order{"Edit2",   "Edit3",    "Edit4", "Edit5",   "Button1",
                                    "Button2", "ListBox1", "Edit6", "Button3", "Edit1"};
            QCOMPARE(s.form2.focusWidget(), s.edit(1));
            for (const QString& name : order) {
                // The key is sent to whichever control has the focus now, so each step starts
                // where the last one ended, and the first wrong stop is reported by name.
                QTest::keyClick(s.form2.focusWidget(), Qt::Key_Tab);
                QCOMPARE(s.form2.focusWidget()->objectName(), name);
            }
        });
    }
};

QTEST_MAIN(SimulationWindowTest)
#include "simulation_window_test.moc"
