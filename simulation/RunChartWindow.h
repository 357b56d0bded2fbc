#pragma once
// The chart module's entry point, looked up by name when a chart is first
// asked for (see widgets/Module.h): the module alone links the chart library.

#include "simulation/RunRecord.h"

class QWidget;

namespace poolwise {
inline constexpr char RunChartModule[] = "poolwise-chart";
} // namespace poolwise

extern "C" {
// The run as a chart in a modal window over `parent`, with the line of what
// `expectedPerLine` pounds a member-week would have won.
void poolwise_show_run_chart(const poolwise::RunRecord& run, double expectedPerLine,
                             QWidget* parent);
}
