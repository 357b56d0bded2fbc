#pragma once
// The chart module's interface, loaded when a chart is first asked for (see
// widgets/Module.h): the module alone links the chart library.

#include "simulation/RunRecord.h"

#include <QObject>

class QWidget;

namespace poolwise {

inline constexpr char RunChartModule[] = "poolwise-chart";

class RunChartInterface {
public:
    virtual ~RunChartInterface() = default;
    // The run as a chart in a modal window over `parent`, with the line of
    // what `expectedPerLine` pounds a member-week would have won.
    virtual void showRunChart(const RunRecord& run, double expectedPerLine, QWidget* parent) = 0;

protected:
    RunChartInterface() = default;
    RunChartInterface(const RunChartInterface&) = default;
    RunChartInterface& operator=(const RunChartInterface&) = default;
};

} // namespace poolwise

// The version after the slash changes whenever the interface does.
#define POOLWISE_RUN_CHART_IID "org.poolwise.RunChart/1"
Q_DECLARE_INTERFACE(poolwise::RunChartInterface, POOLWISE_RUN_CHART_IID)
