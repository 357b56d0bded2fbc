#pragma once
// The run on show as a chart: cumulative winnings and cumulative expenditure
// week by week, with the line of what the prizes should have won. The chart
// is a module, loaded when first asked for.

#include "simulation/RunRecord.h"

class QWidget;

namespace poolwise {

// The chart in a modal window over `parent` (objectName "RunChart"); a
// message box over `parent` when charts are not installed.
void ShowRunChart(const RunRecord& run, QWidget* parent);

} // namespace poolwise
