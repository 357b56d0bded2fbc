/*
 * Gives a run's chart lines in words and as a table with one row per week. The description takes
 * the last point of each line as its total, while the table shows every point. Both use the same
 * money formats.
 */
#include "simulation/RunChartTable.h"

#include <utility>

namespace poolwise {
namespace {

// The order is the order on screen, and the last entry serves as the column count.
enum Column { Week, Winnings, Expenditure, Expected, Columns };

// The cast drops any fraction, so 12.9 would read "£12"; the expected figures go through
// poundsAndPence instead.
QString pounds(qreal value) {
    return QStringLiteral("£") + QString::number(static_cast<qint64>(value));
}

QString poundsAndPence(qreal value) {
    return QStringLiteral("£") + QString::number(value, 'f', 2);
}

// The lines are cumulative, so the last point is the total; a run without points gives 0.
qreal last(const QList<QPointF>& points) {
    return points.isEmpty() ? 0 : points.constLast().y();
}

QString plural(int count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace

QString RunChartDescription(int weeks, int members, const RunChartLines& lines) {
    return QStringLiteral("%1 for %2: total winnings %3, total expenditure %4, expected "
                          "winnings %5.")
        .arg(plural(weeks, "week", "weeks"), plural(members, "member", "members"),
             pounds(last(lines.winnings)), pounds(last(lines.expenditure)),
             poundsAndPence(last(lines.expected)));
}

RunChartTable::RunChartTable(RunChartLines lines, QObject* parent)
    : QAbstractTableModel(parent), lines_(std::move(lines)) {}

// The winnings set the number of rows, so the expenditure and expected lines must have at least as
// many points, or data() would read past their ends. A valid parent has no rows, as a table has no
// children.
int RunChartTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.winnings.size());
}

int RunChartTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant RunChartTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // Answered before the text roles are sorted out, because the alignment is the same for every
    // column.
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    const auto row = static_cast<qsizetype>(index.row());
    switch (index.column()) {
    case Week:
        return QString::number(static_cast<qint64>(lines_.winnings.at(row).x()));
    case Winnings:
        return pounds(lines_.winnings.at(row).y());
    case Expenditure:
        return pounds(lines_.expenditure.at(row).y());
    case Expected:
        return poundsAndPence(lines_.expected.at(row).y());
    default:
        return {};
    }
}

QVariant RunChartTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        // Row headers and the other roles keep the base class's answers.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Week:
        return QStringLiteral("Week");
    case Winnings:
        return QStringLiteral("Winnings to date");
    case Expenditure:
        return QStringLiteral("Expenditure to date");
    case Expected:
        return QStringLiteral("Expected winnings to date");
    default:
        return {};
    }
}

} // namespace poolwise
