/*
 * Draws a run's cumulative winnings, spending and expected winnings as a line chart in a modal
 * dialog, with the same figures as a table behind a button. The plugin's one method builds the
 * window, whose constructor does all the work, and blocks until it is closed. The weekly wins are
 * summed into three point lists, which feed the series and the axis range and are then moved into
 * the table's model, so anything that reads the lists must come before that move.
 */
#include "simulation/RunChartWindow.h"
#include "simulation/RunChartTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <utility>

namespace poolwise {
namespace {

// The chart is the series' QObject parent, so it deletes them. The caption is what the legend
// shows.
QLineSeries* makeSeries(const char* name, const QString& caption, QChart* chart) {
    auto* series = new QLineSeries(chart);
    series->setObjectName(QLatin1String(name));
    series->setName(caption);
    return series;
}

// "A run of 52 weeks for 30 members"
QString titleFor(const RunRecord& run) {
    return QStringLiteral("A run of %1 %2 for %3 %4")
        .arg(run.weeks)
        .arg(run.weeks == 1 ? QStringLiteral("week") : QStringLiteral("weeks"))
        .arg(run.members)
        .arg(run.members == 1 ? QStringLiteral("member") : QStringLiteral("members"));
}

// The chart view is read as a chart, not as an unnamed pane.
QAccessibleInterface* chartViewAccessible(const QString& className, QObject* object) {
    auto* view = qobject_cast<QChartView*>(object);
    // Qt asks with the object's own class name first and then with those of its base classes. Only
    // its own name is answered; null leaves the object to the other factories.
    if (view && className == QLatin1String(view->metaObject()->className())) {
        return new QAccessibleWidget(view, QAccessible::Chart);
    }
    return nullptr;
}

class RunChartWindow : public QDialog {
public:
    RunChartWindow(const RunRecord& run, double expectedPerLine, QWidget* parent);
};

RunChartWindow::RunChartWindow(const RunRecord& run, double expectedPerLine, QWidget* parent)
    : QDialog(parent) {
    // A static's initialiser runs once, so the factory is installed by the first window and not
    // again by later ones. The comma expression merely gives it a value to hold.
    static const bool chartsReadable = (QAccessible::installFactory(chartViewAccessible), true);
    Q_UNUSED(chartsReadable);
    setObjectName(QStringLiteral("RunChart"));
    // The run in the title: the first thing a screen reader says of the window.
    setWindowTitle(titleFor(run));

    // Made without a parent: the chart view below takes ownership.
    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("RunChartChart"));
    chart->setTitle(titleFor(run));
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    chart->setTitleFont(titleFont);

    QLineSeries* winnings = makeSeries("WinningsSeries", QStringLiteral("Winnings"), chart);
    QLineSeries* expenditure =
        makeSeries("ExpenditureSeries", QStringLiteral("Expenditure"), chart);
    QLineSeries* expected =
        makeSeries("ExpectedSeries", QStringLiteral("Expected winnings"), chart);

    // One point a week, at the end of that week.
    const double perWeek = expectedPerLine * static_cast<double>(std::max(run.members, 0));
    // The number of points follows the weekly entries, not run.weeks, so a run with no entries
    // gives three empty lines.
    const auto weeks = static_cast<qsizetype>(run.weekWinnings.size());
    QList<QPointF> won, spent, should;
    won.reserve(weeks);
    spent.reserve(weeks);
    should.reserve(weeks);
    // Summed as an integer and converted point by point, so rounding does not build up. Weekly
    // wins of 10, 0 and 25 give the points (1, 10), (2, 10) and (3, 35).
    std::uint64_t cumulative = 0;
    for (qsizetype w = 0; w < weeks; ++w) {
        cumulative += run.weekWinnings[static_cast<std::size_t>(w)];
        const auto week = static_cast<qreal>(w + 1);
        won.append({week, static_cast<qreal>(cumulative)});
        // Each member-week costs one pound, so 30 members have spent 60 by week 2. At 0.45
        // expected per line, the next list has 27 for that week.
        spent.append({week, week * std::max(run.members, 0)});
        should.append({week, week * perWeek});
    }
    winnings->replace(won);
    expenditure->replace(spent);
    expected->replace(should);
    // pen() returns a copy, so the dashes take effect only once it is set back.
    QPen dashed = expected->pen();
    dashed.setStyle(Qt::DashLine);
    expected->setPen(dashed);

    chart->addSeries(winnings);
    chart->addSeries(expenditure);
    chart->addSeries(expected);

    auto* weeksAxis = new QValueAxis(chart);
    weeksAxis->setObjectName(QStringLiteral("WeeksAxis"));
    weeksAxis->setTitleText(QStringLiteral("Weeks"));
    weeksAxis->setLabelFormat(QStringLiteral("%d"));
    // At least one week wide, so that an empty run does not collapse the axis to nothing.
    weeksAxis->setRange(0, std::max<qreal>(1, static_cast<qreal>(weeks)));
    auto* poundsAxis = new QValueAxis(chart);
    poundsAxis->setObjectName(QStringLiteral("PoundsAxis"));
    poundsAxis->setTitleText(QStringLiteral("Pounds (£)"));
    poundsAxis->setLabelFormat(QStringLiteral("%.0f"));
    // The last point of a cumulative line is its highest, provided expectedPerLine is not
    // negative, so the other points need no look. Starting at 1 keeps some height when nothing was
    // won or spent.
    qreal top = 1;
    for (const QList<QPointF>* points : {&won, &spent, &should}) {
        if (!points->isEmpty()) {
            top = std::max(top, points->constLast().y());
        }
    }
    // Five per cent of headroom keeps the highest line off the edge: 1560 becomes 1638.
    // applyNiceNumbers then adjusts the range to round tick values.
    poundsAxis->setRange(0, top * 1.05);
    poundsAxis->applyNiceNumbers();
    chart->addAxis(weeksAxis, Qt::AlignBottom);
    chart->addAxis(poundsAxis, Qt::AlignLeft);
    // A series can be attached only to an axis of the same chart, so this must follow both
    // addSeries and addAxis.
    for (QLineSeries* series : {winnings, expenditure, expected}) {
        series->attachAxis(weeksAxis);
        series->attachAxis(poundsAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);

    // The picture in words, and its figures as a table, for those who cannot see it.
    RunChartLines lines{std::move(won), std::move(spent), std::move(should)};
    const QString description = RunChartDescription(run.weeks, run.members, lines);

    // The view owns the chart and the window owns the view, so closing frees them all.
    auto* view = new QChartView(chart, this);
    view->setObjectName(QStringLiteral("RunChartView"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(560, 380);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setAccessibleName(QStringLiteral("Chart of winnings and expenditure"));
    view->setAccessibleDescription(description);

    auto* table = new QTableView(this);
    table->setObjectName(QStringLiteral("RunChartTable"));
    // A view does not take ownership of its model; the table as parent gets it deleted. The lists
    // in `lines` are spent after this.
    table->setModel(new RunChartTable(std::move(lines), table));
    table->setAccessibleName(QStringLiteral("Weekly figures of the run"));
    table->setAccessibleDescription(description);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The same minimum size, so that swapping the two does not change the least room the window
    // needs.
    table->setMinimumSize(view->minimumSize());
    table->hide();

    // Chart and table share the place; the button swaps them.
    auto* asTable = new QPushButton(QStringLiteral("Show as &Table"), this);
    asTable->setObjectName(QStringLiteral("ShowAsTableButton"));
    // Push buttons in a dialog are auto-default, so Enter pressed elsewhere could click one; this
    // turns that off.
    asTable->setAutoDefault(false);
    connect(asTable, &QPushButton::clicked, this, [view, table, asTable] {
        // The table's hidden flag is the only record of which view is on. isHidden is that
        // explicit flag, whereas isVisible would also depend on the window being shown. The
        // button's text names what the next click brings, and focus moves to the view just shown
        // because the other can no longer hold it.
        const bool toTable = table->isHidden();
        view->setVisible(!toTable);
        table->setVisible(toTable);
        asTable->setText(toTable ? QStringLiteral("Show as &Chart")
                                 : QStringLiteral("Show as &Table"));
        (toTable ? static_cast<QWidget*>(table) : view)->setFocus(Qt::OtherFocusReason);
    });

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(asTable);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(table);
    layout->addLayout(buttons);
    // The order is chained pair by pair. Tab skips whichever of view and table is hidden, so one
    // chain serves both states.
    setTabOrder(view, table);
    setTabOrder(table, asTable);
    setTabOrder(asTable, close);
    view->setFocus(Qt::OtherFocusReason);
}

} // namespace
} // namespace poolwise

namespace poolwise {
namespace {

class RunChartPlugin : public QObject, public RunChartInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID POOLWISE_RUN_CHART_IID)
    Q_INTERFACES(poolwise::RunChartInterface)

public:
    void showRunChart(const RunRecord& run, double expectedPerLine, QWidget* parent) override {
        // The window lives on the stack and exec returns only when it is closed, so the window and
        // its children are gone before the caller continues.
        RunChartWindow window(run, expectedPerLine, parent);
        window.exec();
    }
};

} // namespace
} // namespace poolwise

#include "RunChartWindow.moc"
