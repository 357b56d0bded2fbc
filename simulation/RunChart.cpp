/*
 * Fetches the chart module's interface and passes it the run with the expected winnings per line,
 * or puts the reason for the failure in a message box when there is no interface.
 */
#include "simulation/RunChart.h"

#include "simulation/Odds.h"
#include "simulation/RunChartWindow.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Module.h"
#include "widgets/QtText.h"

namespace poolwise {

void ShowRunChart(const RunRecord& run, QWidget* parent) {
    QString failure;
    if (auto* chart = ModuleInterface<RunChartInterface>(RunChartModule, &failure)) {
        chart->showRunChart(run, ExpectedWinningsPerLine(run.payout), parent);
        return;
    }
    ShowMessageBox(parent, {.title = "Chart of This Run",
                            .text = "The chart could not be shown.",
                            .detail = toUtf8(failure)});
}

} // namespace poolwise
