#pragma once
// The run's chart in words and figures, for those who cannot see the
// picture: a description of its totals and its weekly cumulative figures as a
// table (week, winnings, expenditure, expected winnings).

#include <QAbstractTableModel>
#include <QList>
#include <QPointF>
#include <QString>

namespace poolwise {

// The chart's three lines, one point a week (x is the week).
struct RunChartLines {
    QList<QPointF> winnings;
    QList<QPointF> expenditure;
    QList<QPointF> expected;
};

// "520 weeks for 3 members: total winnings £430, total expenditure £1560,
// expected winnings £700.11."
QString RunChartDescription(int weeks, int members, const RunChartLines& lines);

class RunChartTable : public QAbstractTableModel {
public:
    RunChartTable(RunChartLines lines, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    RunChartLines lines_;
};

} // namespace poolwise
