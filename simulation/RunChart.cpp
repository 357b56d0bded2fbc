#include "simulation/RunChart.h"

#include "simulation/Odds.h"
#include "simulation/RunChartWindow.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Module.h"
#include "widgets/QtText.h"

namespace poolwise {

void ShowRunChart(const RunRecord& run, QWidget* parent) {
    QString failure;
    auto* show = ModuleFunction<decltype(poolwise_show_run_chart)>(
        RunChartModule, "poolwise_show_run_chart", &failure);
    if (show) {
        show(run, ExpectedWinningsPerLine(run.payout), parent);
        return;
    }
    ShowMessageBox(parent, {.title = "Chart of This Run",
                            .text = "The chart could not be shown.",
                            .detail = toUtf8(failure)});
}

} // namespace poolwise
