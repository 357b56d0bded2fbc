// The ledger window in the program: opened from the Action menu of a saved
// syndicate, a checked draw recorded from the draw window, payments, Undo,
// a former member merged, all from the keyboard where a user would.

#include "DesktopTheme.h"
#include "FileTestSupport.h"
#include "ModalAnswerer.h"
#include "app/ProgramWindows.h"
#include "ledger/LedgerBook.h"
#include "ledger/LedgerStore.h"
#include "widgets/NumberBox.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace poolwise;
using namespace poolwise::testing;

namespace {

// Runs `action` once on the next visible modal window named `name`.
void onModalNamed(const QString& name, std::function<void(QWidget*)> action) {
    // Polls from the event loop, because the call that opens a modal window does not return until
    // that window closes. Callers therefore arm this first and open the window afterwards.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    // The timer is also the connection's context, so deleting it ends the polling. Name and action
    // are held by value, since this function has returned by the time a tick comes. A modal window
    // with another name is passed over and the polling goes on.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, action = std::move(action)] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || window->objectName() != name) {
            return;
        }
        // Stopped before the action runs, because the wait for activation and any dialog the
        // action opens run the event loop, where another tick would start the action a second
        // time.
        timer->stop();
        timer->deleteLater();
        // The offscreen platform activates no window by itself.
        window->activateWindow();
        // Keyboard focus follows the active window, so activation is forced when the wait fails or
        // another window still holds it.
        if (!QTest::qWaitForWindowActive(window) || QApplication::activeWindow() != window) {
            QApplication::setActiveWindow(window);
        }
        action(window);
    });
    timer->start();
    // Never waits for ever: a window that does not come fails the test.
    QTimer::singleShot(8000, timer, [timer] { timer->deleteLater(); });
}

// A key as the user presses it: to whatever holds the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With no focus widget the key goes to the modal window itself. If there is none either,
    // QVERIFY records the failure and returns from this helper only; the calling test runs on.
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        target = QApplication::activeModalWidget();
    }
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Tab until `name` holds the focus, then Space: a button pressed from the keyboard.
void tabAndPress(const QString& name) {
    // Presses no Tab if the control already has the focus, and gives up after 20, so an
    // unreachable name ends in the checks below instead of an endless loop.
    for (int i = 0;
         i < 20 && QApplication::focusWidget() && QApplication::focusWidget()->objectName() != name;
         ++i) {
        press(Qt::Key_Tab);
    }
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), name);
    press(Qt::Key_Space);
}

void type(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClicks(target, text);
}

QStringList column(QTableWidget* table, int c) {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) {
        texts << table->item(r, c)->text();
    }
    return texts;
}

} // namespace

// init() gives each test its own folder, state and windows; what was saved is read back through
// ledgerOnDisk(), independently of the window.
class LedgerWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainState> main_;
    std::unique_ptr<LotteryState> lottery_;
    std::unique_ptr<ProgramWindows> windows_;
    QString syndicate_;
    QByteArray syndicateBytes_;

    QString ledgerPath() const { return LedgerStore::PathFor(syndicate_); }

    LedgerData ledgerOnDisk() {
        // A new store reads the file afresh, so the result shows what was saved and not what an
        // open window holds in memory.
        LedgerStore store;
        LedgerStore::Opened opened = store.open(ledgerPath());
        // QVERIFY2 contains a plain return, which a function returning a value cannot have; the
        // lambda takes that return. After a failed open the test is marked failed, yet the data is
        // still returned.
        [&] { QVERIFY2(opened.ok, qPrintable(opened.message)); }();
        return opened.data;
    }

    // Loads Ann (1 2 3 10 11 12), Bob (20..25) and Cy (1 2 3 4 30 31).
    void loadSyndicate() {
        NumberTable table{};
        const std::array<NumberRow, 3> rows{
            {{1, 2, 3, 10, 11, 12}, {20, 21, 22, 23, 24, 25}, {1, 2, 3, 4, 30, 31}}};
        for (std::size_t m = 0; m < rows.size(); ++m) {
            for (std::size_t k = 0; k < NumbersPerLine; ++k) {
                // The table counts numbers from 0, so Bob's 20 to 25 are stored as 19 to 24.
                table[m][k] = rows[m][k] - 1;
            }
        }
        syndicateBytes_ = bytesOf(WriteSyndicateFile({"Ann", "Bob", "Cy"}, table));
        QVERIFY(writeAll(syndicate_, syndicateBytes_));
        windows_->form1.openAtStart(QFile::encodeName(syndicate_).toStdString());
        QCOMPARE(main_->OpenFile, syndicate_.toStdString());
    }

    // Opens the ledger from the main window with Ctrl+L, runs `scenario`
    // while it is up, then closes it with Escape.
    void withLedgerOpen(const std::function<void(LedgerWindow*)>& scenario) {
        // Set only inside the modal callback. Without it, a ledger that never opened would leave
        // the scenario's checks unrun and the test passing.
        bool ran = false;
        onModalNamed(QStringLiteral("LedgerWindow"), [&](QWidget* window) {
            ran = true;
            scenario(static_cast<LedgerWindow*>(window));
            // Sent even when a check in the scenario has failed, since a failed QVERIFY returns
            // from the scenario alone; the window would otherwise stay up.
            QTest::keyClick(window, Qt::Key_Escape);
        });
        windows_->form1.activateWindow();
        // The offscreen platform may leave a closed dialog the active window.
        if (!QTest::qWaitForWindowActive(&windows_->form1) ||
            QApplication::activeWindow() != &windows_->form1) {
            QApplication::setActiveWindow(&windows_->form1);
        }
        // Runs the whole visit: it returns after Escape has closed the ledger, which is why ran
        // can be tested straight afterwards.
        QTest::keyClick(&windows_->form1, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(ran);
    }

    template <typename T> static T* in(QWidget* window, const char* name) {
        T* child = window->findChild<T*>(QLatin1String(name));
        [&] { QVERIFY2(child, name); }();
        return child;
    }

private slots:
    void initTestCase() { setDesignDesktopFont(); }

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
        // The windows go first, while the state and the folder they use still exist. The two
        // states stay until the next init() replaces them.
        windows_.reset();
        dir_.reset();
    }

    void theMenuItemFollowsRenameAfterASeparator() {
        auto* menu = windows_->form1.findChild<QMenu*>(QStringLiteral("Action1"));
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        QStringList names;
        for (QAction* a : items) {
            // A separator is written as a dash, so one comparison covers both the order of the
            // commands and their grouping.
            names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        }
        QCOMPARE(names, (QStringList{"ThisWeeksnumbers1", "-", "AddEntry1", "DeleteEntry1",
                                     "Rename1", "-", "SyndicateLedger1"}));
        QCOMPARE(items.back()->text(), QStringLiteral("Syndicate &Ledger…"));
        QCOMPARE(items.back()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    }

    void anUntitledSyndicateIsToldToSaveFirst() {
        ModalAnswerer messages;
        QTest::keyClick(&windows_->form1, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.seen()[0].title, QStringLiteral("Syndicate Ledger"));
        QVERIFY(messages.seen()[0].text.startsWith(
            QStringLiteral("The syndicate must be saved before it can have a ledger.")));
        QVERIFY(!windows_->ledger);
        QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral(".pwledger"))));
    }

    void aCheckedDrawIsRecordedFromTheDrawWindow() {
        loadSyndicate();
        // Called before each recording, as onModalNamed() answers one dialog and is then spent.
        // The fixed date keeps the stored value the same whatever day the test runs, and makes the
        // second recording a duplicate of the first.
        auto answerDate = [] {
            onModalNamed(QStringLiteral("LedgerDateDialog"), [](QWidget* dialog) {
                auto* date = dialog->findChild<QDateEdit*>(QStringLiteral("DrawDate"));
                QCOMPARE(date->date(), QDate::currentDate()); // today unless changed
                date->setDate(QDate(2026, 3, 7));
                static_cast<QDialog*>(dialog)->accept();
            });
        };
        bool ran = false;
        // The draw window as the program opens it, from the Action menu.
        onModalNamed(QStringLiteral("Form4"), [&](QWidget* window) {
            ran = true;
            auto* draw = static_cast<TForm4*>(window);
            // Item indexes start at 0, so boxes 1 to 7 take items 0 to 6. The ledger later shows
            // them as the draw 1 2 3 4 5 6 with bonus 7.
            for (int box = 1; box <= 7; ++box) {
                draw->findChild<NumberBox*>(QStringLiteral("ComboBox%1").arg(box))
                    ->setChosenItem(box - 1);
            }
            QTest::mouseClick(draw->findChild<QPushButton*>(QStringLiteral("Button2")),
                              Qt::LeftButton);
            auto* record = draw->findChild<QAction*>(QStringLiteral("RecordInLedger1"));
            QVERIFY(record);
            QVERIFY(record->isEnabled());
            {
                // Given no answers and confined to this block: any message the first recording
                // raises fails the test with its text, and this answerer is gone before the next
                // one is set up.
                ModalAnswerer none;
                answerDate();
                record->trigger();
                QVERIFY2(none.count() == 0,
                         qPrintable(none.seen().empty()
                                        ? QString()
                                        : none.seen()[0].text + none.seen()[0].detail));
            }
            // A second draw on the same date only when confirmed.
            ModalAnswerer messages;
            // Answering No must leave the ledger with one draw, which the size check after the
            // window closes confirms.
            messages.answer(QMessageBox::No);
            answerDate();
            record->trigger();
            QCOMPARE(messages.count(), 1);
            QVERIFY(messages.seen()[0].text.contains(QStringLiteral("already in the ledger")));
            draw->reject();
        });
        windows_->form1.findChild<QAction*>(QStringLiteral("ThisWeeksnumbers1"))->trigger();
        QVERIFY(ran);
        QVERIFY(windows_->ledger);
        const LedgerData data = ledgerOnDisk();
        QCOMPARE(data.draws.size(), std::size_t{1});
        QCOMPARE(data.draws[0].date, std::string("2026-03-07"));
        QCOMPARE(data.draws[0].numbers, (NumberRow{1, 2, 3, 4, 5, 6}));
        QCOMPARE(data.draws[0].bonus, 7);
        // Ann holds 1 2 3, three of the drawn numbers, and is stored with 0 and 1000; Cy holds 1 2
        // 3 4 and gets 1 and 8000. Bob's 20 to 25 match nothing, which is stored as -1 and 0, so
        // he is still listed.
        QCOMPARE(data.draws[0].participants,
                 (std::vector<Participant>{{"Ann", 0, 1000}, {"Bob", -1, 0}, {"Cy", 1, 8000}}));
        // The syndicate file is as it was.
        QCOMPARE(readAll(syndicate_), syndicateBytes_);
    }

    void paymentsAndUndoFromTheKeyboardAlone() {
        loadSyndicate();
        withLedgerOpen([&](LedgerWindow* window) {
            auto* members = in<QTableWidget>(window, "MembersTable");
            QCOMPARE(column(members, 0), (QStringList{"Ann", "Bob", "Cy"}));
            // The draws table has the focus when the ledger opens; the steps counted with Tab
            // start from there.
            QCOMPARE(QApplication::focusWidget(), in<QTableWidget>(window, "DrawsTable"));

            // Alt+P: Record Payment; the member is chosen with the arrow keys.
            auto payment = [](int downs, const QString& amount, const QString& note) {
                // Armed first because the button press below runs the dialog to its end. The arrow
                // keys start from the first member, so 0 presses choose Ann and 1 chooses Bob.
                onModalNamed(QStringLiteral("LedgerMoneyDialog"), [=](QWidget*) {
                    for (int i = 0; i < downs; ++i) {
                        press(Qt::Key_Down);
                    }
                    // The date stays today; the labels' mnemonics reach the boxes.
                    press(Qt::Key_A, Qt::AltModifier);
                    type(amount);
                    press(Qt::Key_N, Qt::AltModifier);
                    type(note);
                    press(Qt::Key_Return);
                });
                tabAndPress(QStringLiteral("PaymentButton"));
            };
            // The offscreen platform gives the window back no activation of its own.
            auto back = [window] { QApplication::setActiveWindow(window); };
            payment(0, QStringLiteral("12.50"), QStringLiteral("cash"));
            back();
            QCOMPARE(column(members, 1), (QStringList{"£12.50", "£0.00", "£0.00"}));
            payment(1, QStringLiteral("3"), QString());
            back();
            QCOMPARE(column(members, 1), (QStringList{"£12.50", "£3.00", "£0.00"}));
            QCOMPARE(in<QTableWidget>(window, "EntriesTable")->rowCount(), 2);

            // Undo takes back the latest entry only: Bob's £3.00 goes, Ann's £12.50 stays, and the
            // kitty is left at £12.50.
            press(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(column(members, 1), (QStringList{"£12.50", "£0.00", "£0.00"}));
            QVERIFY(in<QLabel>(window, "KittyLabel")
                        ->text()
                        .startsWith(QStringLiteral("Kitty £12.50")));

            // Tab reaches every control in order, and each is named.
            QStringList order;
            // The walk may begin anywhere, as it stops on coming back to this control. The limit
            // of 30 ends it if the focus never returns, and the count of 18 then fails.
            QWidget* start = QApplication::focusWidget();
            do {
                QWidget* focus = QApplication::focusWidget();
                order << focus->objectName();
                const QString name = focus->accessibleName().isEmpty()
                                         ? (qobject_cast<QAbstractButton*>(focus)
                                                ? qobject_cast<QAbstractButton*>(focus)->text()
                                                : QString())
                                         : focus->accessibleName();
                QVERIFY2(!name.isEmpty() || qobject_cast<QLabel*>(focus),
                         qPrintable(focus->objectName()));
                press(Qt::Key_Tab);
            } while (QApplication::focusWidget() != start && order.size() < 30);
            QCOMPARE(order.size(), 18);
            // The commands that take the ledger out and in, after Merge Into….
            const auto merge = order.indexOf(QStringLiteral("MergeButton"));
            QVERIFY(merge >= 0);
            const QStringList outAndIn{"ImportDrawsButton", "StatementButton", "ExportLedgerButton",
                                       "PrintSummaryButton", "CloseButton"};
            // The list is a ring starting wherever the focus was, so the index wraps. With Merge
            // at 16 of 18, the next three would be looked up at 17, 0 and 1.
            for (qsizetype i = 0; i < outAndIn.size(); ++i) {
                QCOMPARE(order.value((merge + 1 + i) % order.size()), outAndIn[i]);
            }
        });
        const LedgerData data = ledgerOnDisk();
        // One payment on disk, not two, shows that Undo was saved as well as displayed; the typed
        // 12.50 is stored as 1250 pence.
        QCOMPARE(data.payments.size(), std::size_t{1});
        QCOMPARE(data.payments[0].member, std::string("Ann"));
        QCOMPARE(data.payments[0].amount, Pence{1250});
        QCOMPARE(data.payments[0].note, std::string("cash"));
    }

    void aFormerMemberIsMergedIntoAMember() {
        {
            // Paid as "Ann Old" before the member was renamed.
            LedgerStore store;
            // No ledger file exists yet, and opening still succeeds. The syndicate file is not
            // needed either, as its path alone gives the ledger's.
            LedgerStore::Opened opened = store.open(LedgerStore::PathFor(syndicate_));
            QVERIFY(opened.ok);
            // The book is given a pointer to the store, so the store is declared first and
            // outlives it. The block ends both before the window opens the same ledger.
            LedgerBook book(std::move(opened.data), &store);
            // The result tests as true on an error, hence the negation. 700 is in pence and shows
            // up later as £7.00.
            QVERIFY(!book.recordPayment({0, "Ann Old", "2026-01-01", 700, {}}));
        }
        loadSyndicate();
        withLedgerOpen([&](LedgerWindow* window) {
            auto* members = in<QTableWidget>(window, "MembersTable");
            QCOMPARE(column(members, 0),
                     (QStringList{"Ann", "Bob", "Cy", "Ann Old (former member)"}));
            press(Qt::Key_Tab); // to the members
            QCOMPARE(QApplication::focusWidget(), members);
            press(Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(members->currentRow(), 3);
            onModalNamed(QStringLiteral("LedgerMergeDialog"), [](QWidget*) {
                press(Qt::Key_Return); // Ann, the first
            });
            // Back past the empty draws, Close and the four commands that take
            // the ledger out and in, to Merge Into….
            for (int i = 0; i < 7; ++i) {
                // From the members table the seven steps are the draws table, Close, the four
                // commands and then Merge Into….
                press(Qt::Key_Backtab, Qt::ShiftModifier);
            }
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("MergeButton"));
            press(Qt::Key_Space);
            // The former member's row disappears and its £7.00 moves to Ann; on disk the payment
            // itself now carries her name.
            QCOMPARE(column(members, 0), (QStringList{"Ann", "Bob", "Cy"}));
            QCOMPARE(column(members, 1), (QStringList{"£7.00", "£0.00", "£0.00"}));
        });
        const LedgerData data = ledgerOnDisk();
        QCOMPARE(data.payments[0].member, std::string("Ann"));
    }

    // The window opens at its own size, not shrunk to its layout's hint, and
    // every column is as wide as the longest text it holds, however often
    // the rows change.
    void everyAmountShowsWhole() {
        loadSyndicate();
        {
            LedgerStore store;
            LedgerStore::Opened opened = store.open(ledgerPath());
            QVERIFY(opened.ok);
            LedgerBook book(std::move(opened.data), &store);
            QVERIFY(!book.recordPayment({0, "Ann", "2026-01-01", 12345678, "a long note"}));
        }
        // The second pass reopens the ledger in the same program, so size and column widths must
        // hold on a return visit too.
        for (int opening = 0; opening < 2; ++opening) {
            withLedgerOpen([&](LedgerWindow* window) {
                QVERIFY(window->width() > window->sizeHint().width());
                for (const char* name : {"DrawsTable", "MembersTable", "EntriesTable"}) {
                    auto* table = in<QTableWidget>(window, name);
                    for (int r = 0; r < table->rowCount(); ++r) {
                        for (int c = 0; c < table->columnCount(); ++c) {
                            const QString text = table->item(r, c)->text();
                            // Strictly less, so a column exactly as wide as its text fails: the
                            // cell also needs room for its margins.
                            QVERIFY2(table->fontMetrics().horizontalAdvance(text) <
                                         table->columnWidth(c),
                                     qPrintable(QStringLiteral("%1: %2").arg(name, text)));
                        }
                    }
                }
                auto* members = in<QTableWidget>(window, "MembersTable");
                QCOMPARE(column(members, 1).first(), QStringLiteral("£123,456.78"));
            });
        }
    }
};

QTEST_MAIN(LedgerWindowTest)
#include "ledger_window_test.moc"
