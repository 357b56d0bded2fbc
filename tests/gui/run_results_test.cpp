// The simulation window's additions: the odds in the totals' tooltips, the
// results list's context menu with the run as a chart, Copy and Save As.

#include "DesktopTheme.h"
#include "NextModal.h"
#include "simulation/Fun.h"
#include "simulation/RunChart.h"
#include "simulation/SimulationWindow.h"
#include "widgets/Look.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

using namespace poolwise;
using namespace poolwise::testing;

namespace {

// Three members as the main window's snapshot leaves them.
void threeMembers(MainState& main) {
    // The comma in the second name and the quotes in the third force quoting in the CSV file, so
    // saving and reading back exercises both rules.
    const char* names[] = {"Ann Smith", "Bob, Jones", "Zoë \"Lucky\" Day"};
    for (std::size_t m = 0; m < 3; ++m) {
        main.MemberNames[m] = names[m];
        // The members differ in their first number and share the other five, so a draw holding
        // three of the shared ones wins for all three at once.
        main.MemberNumbers[m] = {static_cast<std::int32_t>(m), 10, 20, 30, 40, 45};
    }
    // Names are Windows-1252 bytes: e with diaeresis is 0xEB.
    main.MemberNames[2] = "Zo\xEB \"Lucky\" Day";
    main.MemberCount = 3;
}

// Reads comma-separated values as written: quoted fields, doubled quotes, CR LF.
QList<QStringList> readCsv(const QString& text) {
    // Walks the text one character at a time, with quoted telling whether commas and line ends are
    // data or separators. For example, "Bob, Jones" in quotes stays one field, and ""Lucky""
    // inside a quoted field reads as "Lucky" with single quotes round it.
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote has to be tested before the single one, or its first half would
            // end the field. The extra step forward skips the second half.
            if (c == QLatin1Char('"') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
        } else if (c == QLatin1Char('\r')) {
            // CR is dropped outside quotes and the LF after it ends the record; inside quotes both
            // are kept as data.
            continue;
        } else if (c == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // A record is added when its LF is met, so a last line without one is left out and the count
    // of records comes up short.
    return records;
}

} // namespace

// Runs the simulation window on a fresh set of three members for each test and checks what it
// offers once results exist. The helpers find controls by object name and press the window's own
// buttons, so tests work on what is displayed. Results have to be produced with run() before the
// chart, Copy or Save As is asked for, and cancel() takes the window back to its state before a
// run. Chart and file dialogs are modal, so their handlers are registered before the action is
// triggered.
class RunResultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainState> main_;
    std::unique_ptr<LotteryState> lottery_;
    std::unique_ptr<SimulationWindow> window_;
    // Borrowed from window_, which owns the form; cleanup() clears it first.
    TForm2* form_ = nullptr;

    // Label8 carries the totals, and Label9 to Label13 the five prize tiers from three matches up
    // to six.
    QLabel* label(int n) const {
        return form_->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
    }
    QAction* action(const char* name) const {
        return form_->findChild<QAction*>(QLatin1String(name));
    }
    QStringList lines() const {
        QStringList shown;
        QAbstractItemModel* model =
            form_->findChild<QListView*>(QStringLiteral("ListBox1"))->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            shown << model->index(row, 0).data().toString();
        }
        return shown;
    }
    // The tests read the results as soon as this returns, so they rely on the run being finished
    // within the click.
    void run() {
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    }
    void cancel() {
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Button2")),
                          Qt::LeftButton);
    }
    // "Total winnings £W, Total expenditure £E"
    std::pair<qint64, qint64> totals() const {
        // Splitting at spaces puts "£W," at index 2 and "£E" at index 5. The pound sign is dropped
        // from both and the comma from the first. The amounts have to be plain digits: "1,560"
        // would fail to convert and read as 0.
        const QStringList words = label(8)->text().split(QLatin1Char(' '));
        return {words.at(2).mid(1).chopped(1).toLongLong(), words.at(5).mid(1).toLongLong()};
    }
    void saveAs(const QString& path) {
        // The path is captured by value and the handler registered before the trigger, as the
        // dialog opens inside it. Where the dialog has its own name field, the full path is also
        // written there, so that what is accepted does not depend on the selection alone.
        onNextModal<QFileDialog>([path](QFileDialog* dialog) {
            dialog->selectFile(path);
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(path);
            }
            // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
            // possible, and being virtual it still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
        action("SaveResults1")->trigger();
    }

private slots:
    void initTestCase() { testing::setDesignDesktopFont(); }

    void init() {
        main_ = std::make_unique<MainState>();
        lottery_ = std::make_unique<LotteryState>();
        threeMembers(*main_);
        lottery_->Record.Weeks = 520; // ten years: some three-matches for sure
        // The callable gives the same 1 to each window, so no test depends on a changing value
        // from it.
        window_ = std::make_unique<SimulationWindow>(*lottery_, *main_, nullptr, [] { return 1u; });
        form_ = &window_->form();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    void cleanup() {
        form_ = nullptr;
        window_.reset();
    }

    void tooltipsGiveTheOddsBeforeARunAndTheRunAfter() {
        // Of the 13,983,816 ways to choose 6 from 49, 246,820 share three numbers with the draw
        // (20 x 12,341), which gives 1 in 56.66. Four numbers have 13,545 ways, five without the
        // bonus 252, five with it 6, and all six just 1.
        QCOMPARE(label(9)->toolTip(), QStringLiteral("3 Number matches: 1 in 56.66 per line"));
        QCOMPARE(label(10)->toolTip(), QStringLiteral("4 Number matches: 1 in 1,032.40 per line"));
        QCOMPARE(label(11)->toolTip(), QStringLiteral("5 Number matches: 1 in 55,491.33 per line"));
        QCOMPARE(label(12)->toolTip(),
                 QStringLiteral("5 Number + Bonus matches: 1 in 2,330,636 per line"));
        QCOMPARE(label(13)->toolTip(),
                 QStringLiteral("6 Number matches: 1 in 13,983,816 per line"));
        // Both figures are one amount rounded differently: about £0.4488 a line shows as £0.45
        // and, as a line costs £1, as 44.9p.
        QCOMPARE(label(8)->toolTip(),
                 QStringLiteral("Expected winnings at these prizes: £0.45 a line; an expected "
                                "return of 44.9p for every £1 spent"));
        // The labels themselves are untouched.
        QCOMPARE(label(9)->text(), QStringLiteral("3 Number matches 0"));

        run();
        // 3 members x 520 weeks = 1,560 lines: 27.5 three-matches expected.
        const QString seen = label(9)->text().section(QLatin1Char(' '), -1);
        QCOMPARE(label(9)->toolTip(),
                 QStringLiteral("3 Number matches: 1 in 56.66 per line; expected 27.5 in 1,560 "
                                "lines; seen %1")
                     .arg(seen));
        // The expected count differs from tier to tier, so just the common ending is compared,
        // with the count seen taken from the label's last word.
        for (int n = 10; n <= 13; ++n) {
            QVERIFY2(label(n)->toolTip().endsWith(QStringLiteral(" in 1,560 lines; seen ") +
                                                  label(n)->text().section(QLatin1Char(' '), -1)),
                     qPrintable(label(n)->toolTip()));
        }
        // The total comes from the unrounded value per line: 0.45 x 1,560 would give £702.00, not
        // £700.11.
        QVERIFY2(label(8)->toolTip().contains(QStringLiteral("£700.11 in 1,560 lines")),
                 qPrintable(label(8)->toolTip()));
        QVERIFY(label(8)->toolTip().endsWith(QStringLiteral("won £%1").arg(totals().first)));

        // Cancelling drops the run, so the tooltip goes back to the odds alone.
        cancel();
        QCOMPARE(label(9)->toolTip(), QStringLiteral("3 Number matches: 1 in 56.66 per line"));
    }

    void theMenuIsOfferedOnlyAfterARun() {
        auto* list = form_->findChild<QListView*>(QStringLiteral("ListBox1"));
        QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
        const QList<QAction*> actions = list->actions();
        // The count is settled first because the checks below index the list. The same action
        // objects are then followed through the run and the cancel.
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QStringLiteral("Chart of This Run…"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Copy"));
        QCOMPARE(actions[2]->text(), QStringLiteral("Save As…"));
        for (QAction* a : actions) {
            QVERIFY(!a->isEnabled());
        }
        run();
        for (QAction* a : actions) {
            QVERIFY(a->isEnabled());
        }
        cancel();
        QVERIFY(lines().isEmpty());
        for (QAction* a : actions) {
            QVERIFY(!a->isEnabled());
        }
    }

    void theChartHasAPointAWeekEndingAtTheRunsTotals() {
        run();
        const auto [winnings, expenditure] = totals();
        // Three members for 520 weeks at £1 a line make £1,560.
        QCOMPARE(expenditure, qint64{1560});
        // Set at the end of the handler, so it stays false if the window never opens or if a check
        // inside gives up early; the last line then fails the test.
        bool looked = false;
        onNextModal<QDialog>([&](QDialog* window) {
            QCOMPARE(window->objectName(), QStringLiteral("RunChart"));
            auto* view = window->findChild<QChartView*>(QStringLiteral("RunChartView"));
            QVERIFY(view);
            QChart* chart = view->chart();
            QCOMPARE(chart->title(), QStringLiteral("A run of 520 weeks for 3 members"));
            auto series = [chart](const char* name) {
                for (QAbstractSeries* s : chart->series()) {
                    if (s->objectName() == QLatin1String(name)) {
                        return qobject_cast<QLineSeries*>(s);
                    }
                }
                // A lambda's return statements have to agree on one type, so the null pointer is
                // given the type returned from the loop.
                return static_cast<QLineSeries*>(nullptr);
            };
            QLineSeries* won = series("WinningsSeries");
            QLineSeries* spent = series("ExpenditureSeries");
            QLineSeries* expected = series("ExpectedSeries");
            QVERIFY(won && spent && expected);
            for (QLineSeries* s : {won, spent, expected}) {
                // Points start at week 1: index 0 has x = 1 and index 519 has x = 520.
                QCOMPARE(s->count(), 520);
                QCOMPARE(s->at(0).x(), 1.0);
                QCOMPARE(s->at(519).x(), 520.0);
            }
            QCOMPARE(won->at(519).y(), static_cast<qreal>(winnings));
            QCOMPARE(spent->at(519).y(), 1560.0);
            // The first week costs £3, one line for each of the three members.
            QCOMPARE(spent->at(0).y(), 3.0);
            // The expected winnings are a fractional sum, so they are compared within a penny and
            // not exactly.
            QVERIFY(qAbs(expected->at(519).y() - 700.11) < 0.01);
            // Winnings never fall: the line is cumulative.
            for (int i = 1; i < won->count(); ++i) {
                QVERIFY(won->at(i).y() >= won->at(i - 1).y());
            }
            // Titles are gathered from every axis before the search, so the order in which the
            // chart lists its axes does not matter.
            const auto axes = chart->axes();
            QStringList titles;
            for (QAbstractAxis* axis : axes) {
                titles << axis->titleText();
            }
            QVERIFY(titles.contains(QStringLiteral("Weeks")));
            QVERIFY(titles.contains(QStringLiteral("Pounds (£)")));
            looked = true;
            window->accept();
        });
        action("ChartOfThisRun1")->trigger();
        QVERIFY(looked);
    }

    // The chart for those who cannot see it: the run in the title, its totals
    // in the view's description, its weekly figures in a table reached by key.
    void theChartIsDescribedAndGivenAsATable() {
        run();
        const auto [winnings, expenditure] = totals();
        bool looked = false;
        // Winnings and expenditure are structured bindings, which C++17 does not let a lambda
        // capture directly, so each is copied into a capture of its own.
        onNextModal<QDialog>([&, winnings = winnings, expenditure = expenditure](QDialog* window) {
            // A failed check returns from the handler at once. The guard still closes the modal
            // window on that path, so trigger() can return and the test can end.
            const auto closeAnyway = qScopeGuard([window] { window->accept(); });
            // The shortcuts and the focus check below need the window to be active.
            QVERIFY(QTest::qWaitForWindowActive(window));
            QCOMPARE(window->windowTitle(), QStringLiteral("A run of 520 weeks for 3 members"));
            auto* view = window->findChild<QChartView*>(QStringLiteral("RunChartView"));
            QVERIFY(view);
            QVERIFY(!view->accessibleName().isEmpty());
            const QString description =
                QStringLiteral("520 weeks for 3 members: total winnings £%1, total expenditure "
                               "£%2, expected winnings £700.11.")
                    .arg(winnings)
                    .arg(expenditure);
            QCOMPARE(view->accessibleDescription(), description);

            auto* table = window->findChild<QTableView*>(QStringLiteral("RunChartTable"));
            QVERIFY(table);
            QVERIFY(!table->isVisible());
            // Sent to the window so that the key is handled as a shortcut. Alt+T swaps the chart
            // for the table and Alt+C swaps it back, with one of the two hidden each time.
            QTest::keyClick(window->windowHandle(), Qt::Key_T, Qt::AltModifier);
            QTRY_VERIFY_WITH_TIMEOUT(table->isVisible(), 3000);
            QVERIFY(!view->isVisible());
            QVERIFY(table->hasFocus());
            QCOMPARE(table->accessibleDescription(), description);

            // Row by row the chart's figures, ending at the run's totals.
            const QAbstractItemModel* model = table->model();
            QCOMPARE(model->rowCount(), 520);
            QCOMPARE(model->columnCount(), 4);
            // The chart's own winnings series is the reference for the table, so the two views are
            // checked against each other as well as against the totals.
            QLineSeries* won = nullptr;
            for (QAbstractSeries* s : view->chart()->series()) {
                if (s->objectName() == QLatin1String("WinningsSeries")) {
                    won = qobject_cast<QLineSeries*>(s);
                }
            }
            QVERIFY(won);
            auto cell = [model](int row, int column) {
                return model->index(row, column).data().toString();
            };
            // Row r is week r + 1, and spending grows by £3 a week: £3 in row 0, £1,560 in row
            // 519. Winnings are whole pounds, so the cast to an integer loses nothing. The
            // expected column is checked in the last row alone.
            for (int row = 0; row < 520; ++row) {
                QCOMPARE(cell(row, 0), QString::number(row + 1));
                QCOMPARE(cell(row, 1),
                         QStringLiteral("£%1").arg(static_cast<qint64>(won->at(row).y())));
                QCOMPARE(cell(row, 2), QStringLiteral("£%1").arg(3 * (row + 1)));
            }
            QCOMPARE(cell(519, 1), QStringLiteral("£%1").arg(winnings));
            QCOMPARE(cell(519, 2), QStringLiteral("£%1").arg(expenditure));
            QCOMPARE(cell(519, 3), QStringLiteral("£700.11"));

            QTest::keyClick(window->windowHandle(), Qt::Key_C,
                            Qt::AltModifier); // back to the chart
            QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 3000);
            QVERIFY(!table->isVisible());
            looked = true;
        });
        action("ChartOfThisRun1")->trigger();
        QVERIFY(looked);
    }

    void copyPutsEveryLineAndTheTotalOnTheClipboard() {
        run();
        const QStringList shown = lines();
        // Without this, a run with no winners would leave the comparison nothing to check but the
        // totals.
        QVERIFY(!shown.isEmpty());
        action("CopyResults1")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), shown.join(QLatin1Char('\n')) +
                                                        QLatin1Char('\n') + label(8)->text() +
                                                        QLatin1Char('\n'));
    }

    void saveAsWritesTextAndCsvThatReadsBack() {
        run();
        const QStringList shown = lines();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        // One action writes both files; the test changes just the name, and the ending .txt or
        // .csv goes with the format expected.
        const QString textPath = dir.filePath(QStringLiteral("run.txt"));
        saveAs(textPath);
        QFile text(textPath);
        QVERIFY(text.open(QIODevice::ReadOnly));
        // The text is read as UTF-8, so the name held as a Windows-1252 byte has to have been
        // converted on the way out.
        QCOMPARE(QString::fromUtf8(text.readAll()), shown.join(QLatin1Char('\n')) +
                                                        QLatin1Char('\n') + label(8)->text() +
                                                        QLatin1Char('\n'));

        const QString csvPath = dir.filePath(QStringLiteral("run.csv"));
        saveAs(csvPath);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QStringList> records = readCsv(QString::fromUtf8(csv.readAll()));
        // One record for the header and one for each list line; unlike the text file, the CSV
        // carries no totals record.
        QCOMPARE(records.size(), shown.size() + 1);
        QCOMPARE(records[0], (QStringList{"member", "tier", "prize"}));
        // These tiers and the formats below are matched by index, so a change to the order of one
        // has to be made in the other.
        const QStringList tiers{"3 matches", "4 matches", "5 matches", "5 matches + bonus",
                                "6 matches"};
        const QStringList formats{
            "%1 has a 3 number match, winning £%2", "%1 has a 4 number match, winning £%2",
            "%1 has a 5 number match, winning £%2", "%1 has a 5 number + bonus match, winning £%2",
            "%1 has a 6 number match, winning £%2"};
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QStringList& record = records[i + 1];
            QCOMPARE(record.size(), 3);
            // An unknown tier gives -1 and has to be caught before it is used as an index. A
            // record of "Bob, Jones", "3 matches" and 10 would rebuild the line "Bob, Jones has a
            // 3 number match, winning £10".
            const qsizetype tier = tiers.indexOf(record[1]);
            QVERIFY2(tier >= 0, qPrintable(record[1]));
            // Each record says what its list line says.
            QCOMPARE(formats[tier].arg(record[0], record[2]), shown[i]);
        }
    }
};

QTEST_MAIN(RunResultsTest)
#include "run_results_test.moc"
