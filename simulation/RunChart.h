#pragma once
// The run on show as a chart: cumulative winnings and cumulative expenditure
// week by week, with the line of what the prizes should have won.

#include "simulation/RunRecord.h"

#include <QDialog>

class QChart;
class QChartView;

namespace poolwise {

class RunChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit RunChartWindow(const RunRecord& run, QWidget* parent = nullptr);

    // "A run of 52 weeks for 30 members"
    static QString titleFor(const RunRecord& run);

private:
    QChartView* view_ = nullptr;
};

} // namespace poolwise
