#include "simulation/RunChart.h"

#include "simulation/Odds.h"
#include "simulation/RunChartWindow.h"
#include "widgets/Module.h"

#include <QMessageBox>

namespace poolwise {

void ShowRunChart(const RunRecord& run, QWidget* parent) {
    QString failure;
    auto* show = ModuleFunction<decltype(poolwise_show_run_chart)>(
        RunChartModule, "poolwise_show_run_chart", &failure);
    if (show) {
        show(run, ExpectedWinningsPerLine(run.payout), parent);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Chart of This Run"),
                    QStringLiteral("The chart could not be shown."), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(failure);
    box.exec();
}

} // namespace poolwise
