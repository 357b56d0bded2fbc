// The ledger out and in, in the program: ten years of past draws imported
// for a syndicate of 50 members and checked against the test's own sums,
// a member's statement shown and printed on many numbered pages, a long
// import cancelled, and a refused file that records nothing.

#include "DesktopTheme.h"
#include "FileTestSupport.h"
#include "ModalAnswerer.h"
#include "NextModal.h"
#include "PdfText.h"
#include "PrinterOf.h"
#include "app/ProgramWindows.h"
#include "ledger/LedgerStore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <random>
#include <set>

using namespace poolwise;
using namespace poolwise::testing;

namespace {

// Also the divisor when winnings are shared out in expected().
constexpr int Members = 50;
// Weekly draws from 2 January 2016 on, the last on 13 December 2025. The expected messages spell
// out 520, so they change along with this.
constexpr int Draws = 520;

// Runs `action` once on the next visible modal window named `name`.
void onModalNamed(const QString& name, std::function<void(QWidget*)> action) {
    // A timer works here because a modal window runs an event loop of its own while the test is
    // still inside the click or key press that opened it. The action must therefore be registered
    // before that click.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, action = std::move(action)] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || window->objectName() != name) {
            return;
        }
        // Stopped before the action, which runs event loops itself and would otherwise be started
        // a second time.
        timer->stop();
        timer->deleteLater();
        const DrivenModal driven(window);
        window->activateWindow();
        // Where the platform does not make the window active by itself, it is set by hand, because
        // the actions rely on keyboard focus.
        if (!QTest::qWaitForWindowActive(window) || QApplication::activeWindow() != window) {
            QApplication::setActiveWindow(window);
        }
        action(window);
    });
    timer->start();
    // If the window never comes, the watch ends after 8 seconds and the action does not run.
    // Callers learn of that only through a flag set in the action, such as ran or shown.
    QTimer::singleShot(8000, timer, [timer] { timer->deleteLater(); });
}

// Watches for the import's progress window: counts its showings and, when
// told to, presses its Cancel button as soon as it shows.
class ProgressWatch : public QObject {
public:
    // Filters the events of the whole application, because the progress window does not exist yet
    // when the watch is set up. The destructor takes the filter off again, so a watch counts only
    // within its scope.
    explicit ProgressWatch(bool cancel) : cancel_(cancel) { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show &&
            watched->objectName() == QLatin1String("ImportProgress")) {
            ++shown;
            if (cancel_) {
                // Put off until the show event has been dealt with, so the window is not cancelled
                // while it is still appearing. With the window as context, the click is dropped if
                // the window is gone by then.
                QTimer::singleShot(0, watched, [watched] {
                    auto* button = watched->findChild<QPushButton*>();
                    if (button) {
                        button->click();
                    }
                });
            }
        }
        // The event is only observed and goes on to its receiver.
        return QObject::eventFilter(watched, event);
    }

private:
    bool cancel_;
};

// Draws six different numbers from 1 to 49, and a seventh for the bonus if one is asked for. The
// upper bound 50 is excluded, and the set drops repeats, so the loop runs until enough different
// ones are in.
NumberRow sixOf(QRandomGenerator& random, std::int32_t* bonus = nullptr) {
    std::set<std::int32_t> picked;
    while (picked.size() < (bonus ? 7U : 6U)) {
        picked.insert(random.bounded(1, 50));
    }
    std::vector<std::int32_t> all(picked.begin(), picked.end());
    // The set hands its numbers out in rising order. Without the shuffle the bonus, taken from the
    // last place, would be the highest of the seven in every draw.
    std::shuffle(all.begin(), all.end(), std::mt19937(random.generate()));
    NumberRow row{};
    std::copy_n(all.begin(), 6, row.begin());
    if (bonus) {
        *bonus = all[6];
    }
    return row;
}

// A draw as written to the results file, with numbers from 1 to 49 in the order of the ball
// columns.
struct PastDraw {
    QDate date;
    NumberRow numbers{};
    std::int32_t bonus = 0;
};

// The test's own draw check: the tier a line reaches, -1 for none.
int tierOf(const NumberRow& line, const PastDraw& draw) {
    int matches = 0;
    for (std::int32_t n : line) {
        matches += std::count(draw.numbers.begin(), draw.numbers.end(), n) > 0 ? 1 : 0;
    }
    // The bonus matters only with five matches: five and the bonus reach tier 3, five alone tier
    // 2, while six reach tier 4 with no regard to it. The result is an index into the payout
    // table, so -1 must be caught before it is used.
    const bool bonus = std::count(line.begin(), line.end(), draw.bonus) > 0;
    switch (matches) {
    case 3:
        return 0;
    case 4:
        return 1;
    case 5:
        return bonus ? 3 : 2;
    case 6:
        return 4;
    default:
        return -1;
    }
}

// Drops the sign, which money() and balanceText() add in their own ways. 123456 pence become
// "£1,234.56" and 5 pence "£0.05", the pence padded to two digits.
QString pounds(qint64 pence) {
    const QString whole = QLocale(QLocale::English, QLocale::UnitedKingdom)
                              .toString(static_cast<qlonglong>(std::llabs(pence) / 100));
    return QStringLiteral("£%1.%2").arg(whole).arg(std::llabs(pence) % 100, 2, 10,
                                                   QLatin1Char('0'));
}

// As the ledger shows an amount: "-£1,234.56" when below nothing.
QString money(qint64 pence) {
    return pence < 0 ? QLatin1Char('-') + pounds(-pence) : pounds(pence);
}

// A balance below zero is worded, not signed: -1250 gives "£12.50 owing", and 0 gives "£0.00".
QString balanceText(qint64 pence) {
    return pence < 0 ? pounds(-pence) + QStringLiteral(" owing") : pounds(pence);
}

} // namespace

// Each test loads the syndicate, writes a results file and drives the real windows through it,
// then compares tables, messages, the file on disk or the printout with sums made here. Functions
// outside the slots section are helpers. The random seeds are fixed, so a failure comes back with
// the same numbers.
class LedgerOutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainState> main_;
    std::unique_ptr<LotteryState> lottery_;
    // Built on references to the two states above, so it must be destroyed before them. Its place
    // after them in the class sees to that at the end, and cleanup() does so after each test.
    std::unique_ptr<ProgramWindows> windows_;
    QString syndicate_;
    // The members' lines with numbers from 1 to 49, one for each member in order. loadSyndicate()
    // fills it, and the expected sums are made from it.
    std::vector<NumberRow> lines_;
    // The draws of the last results file, oldest first. writeResults() fills it anew on each call.
    std::vector<PastDraw> draws_;

    QString ledgerPath() const { return LedgerStore::PathFor(syndicate_); }

    // Reads the ledger through a store of its own, so it sees what was saved and not what the
    // windows hold in memory.
    LedgerData ledgerOnDisk() {
        LedgerStore store;
        LedgerStore::Opened opened = store.open(ledgerPath());
        // The check macro contains a plain return, which does not compile in a function that
        // returns a value. The lambda gives it a void function to return from; a failure is
        // recorded, and the code after it still runs.
        [&] { QVERIFY2(opened.ok, qPrintable(opened.message)); }();
        return opened.data;
    }

    // Counts members from 0 but names them from 1, so nameOf(6) is "Member 7 Zoë". The "ë" takes
    // the names through the file's encoding and back.
    static QString nameOf(int m) { return QStringLiteral("Member %1 Zoë").arg(m + 1); }

    // 50 members with lines of their own, saved and opened.
    void loadSyndicate() {
        QRandomGenerator random(2026);
        NumberTable table{};
        std::vector<std::string> names;
        lines_.clear();
        for (int m = 0; m < Members; ++m) {
            const NumberRow line = sixOf(random);
            lines_.push_back(line);
            for (std::size_t k = 0; k < NumbersPerLine; ++k) {
                // The table holds each number less one, so 17 is stored as 16, while lines_ keeps
                // the 17 for the checks.
                table[static_cast<std::size_t>(m)][k] = line[k] - 1;
            }
            // The file holds Windows-1252: "ë" is one byte there.
            names.push_back(nameOf(m).toLatin1().toStdString());
        }
        QVERIFY(writeAll(syndicate_, bytesOf(WriteSyndicateFile(names, table))));
        windows_->form1.openAtStart(QFile::encodeName(syndicate_).toStdString());
        // Confirms that the file was really opened, since the ledger's path and all later sums
        // rest on it.
        QCOMPARE(main_->OpenFile, syndicate_.toStdString());
    }

    // Ten years of weekly draws as an operator publishes them: the columns
    // in an order of their own, a column to ignore, each form of date.
    QString writeResults(int count) {
        QRandomGenerator random(520);
        draws_.clear();
        // Starts with the UTF-8 byte order mark. The literal is split after it on purpose: the D
        // of "Draw" is a hexadecimal digit and would be read as part of the last escape.
        QByteArray csv = "\xEF\xBB\xBF"
                         "Draw Number,Bonus Ball,Ball 6,Ball 5,Ball 4,Ball 3,Ball 2,Ball 1,"
                         "DrawDate\r\n";
        const QDate first(2016, 1, 2);
        for (int w = 0; w < count; ++w) {
            PastDraw draw;
            draw.date = first.addDays(7 * w);
            draw.numbers = sixOf(random, &draw.bonus);
            draws_.push_back(draw);
            // The three forms take turns: 2016-01-02, then 09/01/2016, then 16-Jan-2016. The
            // English locale keeps the month names the same on a machine set to another language.
            const QString date =
                w % 3 == 0 ? draw.date.toString(Qt::ISODate)
                : w % 3 == 1
                    ? draw.date.toString(QStringLiteral("dd/MM/yyyy"))
                    : QLocale(QLocale::English).toString(draw.date, QStringLiteral("dd-MMM-yyyy"));
            // The balls are written from the sixth down to the first, to match the header. An
            // importer that went by position instead of column name would take the wrong numbers.
            csv += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\r\n")
                       .arg(3000 + w)
                       .arg(draw.bonus)
                       .arg(draw.numbers[5])
                       .arg(draw.numbers[4])
                       .arg(draw.numbers[3])
                       .arg(draw.numbers[2])
                       .arg(draw.numbers[1])
                       .arg(draw.numbers[0])
                       .arg(date)
                       .toUtf8();
        }
        const QString path = dir_->filePath(QStringLiteral("results.csv"));
        [&] { QVERIFY(writeAll(path, csv)); }();
        return path;
    }

    // What each member should hold after the draws, by the test's own sums:
    // a stake of £1.00 a draw, the winnings shared equally in whole pence.
    struct Expected {
        std::vector<qint64> balance;
        qint64 winnings = 0;
        qint64 leftover = 0;
    };
    // Call it after loadSyndicate() and writeResults(), since it works from the lines and draws
    // they leave behind. The payouts come from the same record that the program was given.
    Expected expected() const {
        Expected e;
        e.balance.assign(Members, 0);
        for (const PastDraw& draw : draws_) {
            qint64 won = 0;
            for (const NumberRow& line : lines_) {
                const int tier = tierOf(line, draw);
                // Payouts are in whole pounds and sums in pence. Widening to 64 bits before
                // multiplying keeps a large prize from overflowing.
                won += tier < 0
                           ? 0
                           : qint64{lottery_->Record.Payout[static_cast<std::size_t>(tier)]} * 100;
            }
            e.winnings += won;
            // Pence that cannot be shared equally stay in the kitty. Winnings are multiples of 100
            // pence and 50 divides 100, so this remains 0 here; with 30 members, £10 would leave
            // 10 pence.
            e.leftover += won % Members;
            for (qint64& b : e.balance) {
                // Each member gets an equal share less the stake of 100 pence. A draw that wins
                // £10 gives 1000 / 50 = 20 pence, so the balance falls by 80.
                b += won / Members - 100;
            }
        }
        return e;
    }

    // Opens the ledger window by Ctrl+L, runs the scenario in it and closes it by Escape. The key
    // press returns only when the modal window has closed, so the scenario is over when this
    // function returns and the ledger on disk can be checked.
    void withLedgerOpen(const std::function<void(QWidget*)>& scenario) {
        bool ran = false;
        // Registered before the key press, which does not return while the window is open.
        onModalNamed(QStringLiteral("LedgerWindow"), [&](QWidget* window) {
            ran = true;
            scenario(window);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        windows_->form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows_->form1));
        QTest::keyClick(&windows_->form1, Qt::Key_L, Qt::ControlModifier);
        // Without this a ledger window that never opened would let the test pass with none of its
        // checks made.
        QVERIFY(ran);
    }

    // Finds a control by type and object name, and records a failure with the name if there is
    // none. The lambda is there for the same reason as in ledgerOnDisk().
    template <typename T> static T* in(QWidget* window, const char* name) {
        T* child = window->findChild<T*>(QLatin1String(name));
        [&] { QVERIFY2(child, name); }();
        return child;
    }

    // Import Draws… with `path` chosen in the file dialog.
    static void importFrom(QWidget* window, const QString& path) {
        // Must exist before the click, since the file dialog opens during it. It goes out of scope
        // on return, so the next import gets an answerer of its own.
        FileDialogAnswerer dialogs;
        dialogs.choose(path);
        QTest::mouseClick(in<QPushButton>(window, "ImportDrawsButton"), Qt::LeftButton);
        // Exactly one file dialog: the path was accepted at the first try and not asked for again.
        QCOMPARE(dialogs.seen().size(), 1);
    }

private slots:
    void initTestCase() { setDesignDesktopFont(); }

    // Each test starts with a new directory, new states and new windows, so no test sees draws
    // that another has recorded.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        syndicate_ = dir_->filePath(QStringLiteral("club.pwdf"));
        main_ = std::make_unique<MainState>();
        lottery_ = std::make_unique<LotteryState>();
        windows_ = std::make_unique<ProgramWindows>(*main_, *lottery_);
        windows_->form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows_->form1));
    }
    void cleanup() {
        // The windows go first, while the states they refer to and the directory with their files
        // still exist.
        windows_.reset();
        dir_.reset();
    }

    void tenYearsOfDrawsAreImportedAndAddUp() {
        loadSyndicate();
        const QString results = writeResults(Draws);
        const Expected e = expected();
        // Guards the test itself: if no line won anything, the comparisons of winnings and shares
        // would prove little.
        QVERIFY2(e.winnings > 0, "the draws should win something");
        withLedgerOpen([&](QWidget* window) {
            {
                // The watch and the answerer live in this block only, so the second import below
                // is counted by a fresh answerer.
                ProgressWatch progress(false);
                ModalAnswerer messages;
                importFrom(window, results);
                QCOMPARE(progress.shown, 1); // a long file shows its progress
                QCOMPARE(messages.count(), 1);
                QCOMPARE(messages.seen()[0].text,
                         QStringLiteral("520 draws recorded, 0 already there; winnings %1")
                             .arg(pounds(e.winnings)));

                auto* members = in<QTableWidget>(window, "MembersTable");
                QCOMPARE(members->rowCount(), Members);
                for (int m = 0; m < Members; ++m) {
                    QCOMPARE(members->item(m, 0)->text(), nameOf(m));
                    // Column 5 holds the balance, worded as balanceText() words it.
                    QCOMPARE(members->item(m, 5)->text(),
                             balanceText(e.balance[static_cast<std::size_t>(m)]));
                }
                qint64 sum = 0;
                for (qint64 b : e.balance) {
                    sum += b;
                }
                // The kitty is the members' balances plus the undivided pence, so the label must
                // show three amounts that add up.
                QCOMPARE(in<QLabel>(window, "KittyLabel")->text(),
                         QStringLiteral("Kitty %1 = members' balances %2 + pence left over from "
                                        "shares %3")
                             .arg(money(sum + e.leftover), money(sum), money(e.leftover)));
            }

            // The same file again: every date is there already.
            {
                ModalAnswerer again;
                importFrom(window, results);
                QCOMPARE(again.count(), 1);
                QCOMPARE(again.seen()[0].text,
                         QStringLiteral("0 draws recorded, 520 already there; winnings £0.00"));
            }

            // Member 7's statement, from the members' table by the keyboard.
            auto* members = in<QTableWidget>(window, "MembersTable");
            // The offscreen platform gives the window back no focus after a box.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            members->setFocus(Qt::TabFocusReason);
            // The statement opens for the member in the current row; row 6 is Member 7, as rows
            // count from 0.
            members->setCurrentCell(6, 0);
            bool shown = false;
            onModalNamed(QStringLiteral("StatementView"), [&](QWidget* view) {
                shown = true;
                QCOMPARE(in<QComboBox>(view, "StatementMemberBox")->currentText(), nameOf(6));
                auto* table = in<QTableWidget>(view, "StatementTable");
                // One row more than there are draws: row 0 is the balance brought forward, so draw
                // r stands in row r + 1.
                QCOMPARE(table->rowCount(), Draws + 1);
                // At its own size, not its layout's hint, and no column cut short.
                QVERIFY(view->width() > view->sizeHint().width());
                for (int c = 0; c < table->columnCount(); ++c) {
                    // The last row stands for the longest text in each column, and strictly
                    // narrower than the column means that it is not cut short.
                    const QString widest = table->item(Draws, c)->text();
                    QVERIFY2(table->fontMetrics().horizontalAdvance(widest) < table->columnWidth(c),
                             qPrintable(widest));
                }
                qint64 running = 0;
                for (int r = 0; r < Draws; ++r) {
                    const PastDraw& draw = draws_[static_cast<std::size_t>(r)];
                    const int tier = tierOf(lines_[6], draw);
                    qint64 won = 0;
                    for (const NumberRow& line : lines_) {
                        const int t = tierOf(line, draw);
                        won += t < 0
                                   ? 0
                                   : qint64{lottery_->Record.Payout[static_cast<std::size_t>(t)]} *
                                         100;
                    }
                    // The balance is summed up again draw by draw, so an error shows at the first
                    // row where it appears and not only in the closing figure.
                    running += won / Members - 100;
                    QCOMPARE(table->item(r + 1, 0)->text(), draw.date.toString(Qt::ISODate));
                    // Compares two truth values: the row must say "no prize" exactly when this
                    // member's own line reached no tier. The winnings above come from all the
                    // lines, as they are shared.
                    QCOMPARE(table->item(r + 1, 3)->text() == QStringLiteral("no prize"), tier < 0);
                    QCOMPARE(table->item(r + 1, 7)->text(), balanceText(running));
                }
                QCOMPARE(in<QLabel>(view, "ClosingBalanceLabel")->text(),
                         QStringLiteral("Balance at the end: ") + balanceText(e.balance[6]));

                // A period typed: the year 2020, from the balance before it.
                auto* from = in<QLineEdit>(view, "StatementFromEdit");
                from->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(from, QStringLiteral("2020-01-01"));
                // Tab moves on to the end date, so the next keys go to whatever has the focus, and
                // Return there shows the period.
                QTest::keyClick(from, Qt::Key_Tab);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2020-12-31"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(in<QLabel>(view, "StatementPeriodLabel")->text(),
                         QStringLiteral("From 2020-01-01 to 2020-12-31"));
                int in2020 = 0;
                for (const PastDraw& draw : draws_) {
                    in2020 += draw.date.year() == 2020 ? 1 : 0;
                }
                // The year 2020 has 52 of these weekly draws, from 4 January to 26 December, which
                // makes 53 rows with the balance brought forward.
                QCOMPARE(table->rowCount(), in2020 + 1);
                // Closes the statement. The click on the button below returns only after that.
                QTest::keyClick(view, Qt::Key_Escape);
            });
            QTest::mouseClick(in<QPushButton>(window, "StatementButton"), Qt::LeftButton);
            QVERIFY(shown);
        });
        // Read after the ledger window has closed. The first draw being the earliest shows the
        // order on disk, and its 50 participants show that all members were entered.
        const LedgerData data = ledgerOnDisk();
        QCOMPARE(data.draws.size(), std::size_t(Draws));
        QCOMPARE(data.draws[0].date, std::string("2016-01-02"));
        QCOMPARE(data.draws[0].participants.size(), std::size_t(Members));
    }

    // Cancels as soon as the progress window shows. No message may follow, and neither the table,
    // the undo button nor the file may show a trace of the draws already read.
    void aCancelledImportRecordsNothing() {
        loadSyndicate();
        const QString results = writeResults(Draws);
        withLedgerOpen([&](QWidget* window) {
            ProgressWatch progress(true);
            ModalAnswerer messages;
            importFrom(window, results);
            QCOMPARE(progress.shown, 1);
            QCOMPARE(messages.count(), 0);
            QCOMPARE(in<QTableWidget>(window, "DrawsTable")->rowCount(), 0);
            QVERIFY(!in<QPushButton>(window, "UndoButton")->isEnabled());
        });
        // The ledger must still open without an error, and hold no draws.
        QVERIFY(ledgerOnDisk().draws.empty());
    }

    void aRefusedFileNamesItsLineAndRecordsNothing() {
        loadSyndicate();
        const QString path = dir_->filePath(QStringLiteral("bad.csv"));
        QVERIFY(writeAll(path, "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus\n"
                               "2026-12-16,1,2,3,4,5,6,7\n"
                               "2026-12-23,1,2,3,4,5,5,7\n"));
        withLedgerOpen([&](QWidget* window) {
            ModalAnswerer messages;
            importFrom(window, path);
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.seen()[0].text,
                     QStringLiteral("Line 3 of “bad.csv”: The number 5 is there more than once.\n"
                                    "Nothing was imported."));
        });
        QVERIFY(ledgerOnDisk().draws.empty());
    }

    // Opened with Alt+N, every control of the statement view is reached by
    // Tab and named for a screen reader; Alt+F types a period, Return shows it.
    void theStatementViewFromTheKeyboard() {
        loadSyndicate();
        // Eight draws are enough here, and short enough to count the rows by hand in the checks
        // below.
        const QString results = writeResults(8);
        withLedgerOpen([&](QWidget* window) {
            {
                ModalAnswerer messages;
                importFrom(window, results);
            }
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            bool shown = false;
            onModalNamed(QStringLiteral("StatementView"), [&](QWidget* view) {
                shown = true;
                QCOMPARE(QApplication::focusWidget(), in<QComboBox>(view, "StatementMemberBox"));
                QStringList order;
                QWidget* start = QApplication::focusWidget();
                // Follows Tab round until it is back where it began. The limit of 20 ends the loop
                // if the focus never returns, and the comparison of names below then fails.
                do {
                    QWidget* focus = QApplication::focusWidget();
                    order << focus->objectName();
                    auto* button = qobject_cast<QAbstractButton*>(focus);
                    const QString name = !focus->accessibleName().isEmpty()
                                             ? focus->accessibleName()
                                         : button ? button->text()
                                                  : QString();
                    // A name comes from the accessible name or, for a button, from its text. A
                    // label may go without one here.
                    QVERIFY2(!name.isEmpty() || qobject_cast<QLabel*>(focus),
                             qPrintable(focus->objectName()));
                    QTest::keyClick(focus, Qt::Key_Tab);
                } while (QApplication::focusWidget() != start && order.size() < 20);
                QCOMPARE(order,
                         (QStringList{"StatementMemberBox", "StatementFromEdit", "StatementToEdit",
                                      "ShowStatementButton", "StatementTable",
                                      "ClosingBalanceLabel", "ExportStatementButton",
                                      "PrintStatementButton", "StatementCloseButton"}));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
                QCOMPARE(QApplication::focusWidget(), in<QLineEdit>(view, "StatementFromEdit"));
                // The sixth draw is on 2016-02-06. With no end date typed, draws 5, 6 and 7,
                // counted from 0, remain.
                QTest::keyClicks(QApplication::focusWidget(), draws_[5].date.toString(Qt::ISODate));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                // The balance brought forward, then the last three draws.
                QCOMPARE(in<QTableWidget>(view, "StatementTable")->rowCount(), 4);
                // A date that is not one is refused, and the statement stays.
                ModalAnswerer refusal;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("last week"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(refusal.count(), 1);
                QVERIFY(refusal.seen()[0].text.contains(QStringLiteral("is not a date")));
                // Still four rows: the refused date has neither emptied the table nor changed the
                // period shown.
                QCOMPARE(in<QTableWidget>(view, "StatementTable")->rowCount(), 4);
                QTest::keyClick(view, Qt::Key_Escape);
            });
            // Alt+N: a button's mnemonic clicks it a moment later.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
            // The wait runs the event loop in which the click happens and the statement opens, so
            // the whole scenario above takes place inside it.
            QTRY_VERIFY_WITH_TIMEOUT(shown, 3000);
        });
    }

    // Printed to PDF: every draw of the statement there, pages numbered.
    void aLongStatementPrintsOnNumberedPages() {
        loadSyndicate();
        const QString results = writeResults(Draws);
        const QString pdf = dir_->filePath(QStringLiteral("statement.pdf"));
        withLedgerOpen([&](QWidget* window) {
            {
                ModalAnswerer messages;
                importFrom(window, results);
            }
            bool shown = false;
            onModalNamed(QStringLiteral("StatementView"), [&](QWidget* view) {
                shown = true;
                // The view's own printer is switched to a PDF file before the print dialog opens,
                // so accepting the dialog unchanged prints to that file.
                QPrinter* printer = PrinterOf(view);
                QVERIFY(printer);
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(pdf);
                // Registered ahead of the click, which stays inside the print dialog until
                // something accepts it.
                onNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
                ModalAnswerer none;
                QTest::mouseClick(in<QPushButton>(view, "PrintStatementButton"), Qt::LeftButton);
                QCOMPARE(none.count(), 0);
                QTest::keyClick(view, Qt::Key_Escape);
            });
            QTest::mouseClick(in<QPushButton>(window, "StatementButton"), Qt::LeftButton);
            QVERIFY(shown);
        });
        const QString text = pdfText(pdf);
        // Skips only if there is no text and the tool is missing. With pdftotext installed, an
        // empty result goes on and fails the checks below.
        if (text.isEmpty() &&
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        // No member was chosen before the button was pressed, so the statement is for the first
        // one.
        QVERIFY(text.contains(QStringLiteral("Statement for ") + nameOf(0)));
        for (const PastDraw& draw : draws_) {
            QVERIFY2(text.contains(draw.date.toString(Qt::ISODate)),
                     qPrintable(draw.date.toString(Qt::ISODate)));
        }
        const int pages = pdfPages(text);
        QVERIFY2(pages > 5, qPrintable(QString::number(pages)));
        // pdftotext puts a form feed after each page, so the piece at p - 1 is the text of page p.
        const QStringList sheets = text.split(QLatin1Char('\f'));
        for (int p = 1; p <= pages; ++p) {
            QVERIFY2(sheets[p - 1].contains(QStringLiteral("Page %1 of %2").arg(p).arg(pages)),
                     qPrintable(QStringLiteral("page %1").arg(p)));
        }
        // No page may carry a number beyond the total, which would mean that pages were counted
        // one way and printed another.
        QVERIFY(!text.contains(QStringLiteral("Page %1 of").arg(pages + 1)));
        QVERIFY(text.contains(QStringLiteral("Balance at the end: ") +
                              balanceText(expected().balance[0])));
    }

    // The summary: balances and kitty on the first page, the draws after.
    void theSummaryPrintsBalancesFirstThenTheDraws() {
        loadSyndicate();
        // Sixty draws, so that the balances and the draws need at least two pages together.
        const QString results = writeResults(60);
        const QString pdf = dir_->filePath(QStringLiteral("summary.pdf"));
        withLedgerOpen([&](QWidget* window) {
            {
                ModalAnswerer messages;
                importFrom(window, results);
            }
            // The summary is printed by the ledger window itself, with its own printer and not the
            // statement view's.
            QPrinter* printer = PrinterOf(window);
            QVERIFY(printer);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            onNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
            ModalAnswerer none;
            QTest::mouseClick(in<QPushButton>(window, "PrintSummaryButton"), Qt::LeftButton);
            QCOMPARE(none.count(), 0);
        });
        const QString text = pdfText(pdf);
        if (text.isEmpty() &&
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        const QStringList sheets = text.split(QLatin1Char('\f'));
        const int pages = pdfPages(text);
        QVERIFY(pages >= 2);
        QVERIFY(sheets[0].contains(QStringLiteral("Balances")));
        // The last of the 50 members is on the first page, so the list of balances has not run
        // over to the second.
        QVERIFY(sheets[0].contains(nameOf(49)));
        QVERIFY(sheets[0].contains(QStringLiteral("Kitty ")));
        // The date of the earliest draw must be missing here, which shows that the draws begin on
        // a later page.
        QVERIFY(!sheets[0].contains(draws_[0].date.toString(Qt::ISODate)));
        for (const PastDraw& draw : draws_) {
            QVERIFY(text.contains(draw.date.toString(Qt::ISODate)));
        }
        for (int p = 1; p <= pages; ++p) {
            QVERIFY(sheets[p - 1].contains(QStringLiteral("Page %1 of %2").arg(p).arg(pages)));
        }
    }
};

QTEST_MAIN(LedgerOutTest)
#include "ledger_out_test.moc"
