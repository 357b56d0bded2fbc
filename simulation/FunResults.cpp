// The simulation window's results list, taken further: the run as a chart,
// and its lines copied or saved.

#include "simulation/Fun.h"
#include "simulation/ResultListModel.h"
#include "simulation/RunChart.h"
#include "syndicate/ResultsExport.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QtText.h"
#include "widgets/ResultsOut.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QStringListModel>

namespace poolwise {

// buildControls calls this once the list and its model exist. The update comes last because it
// dereferences all three actions, and it sets their first enabled state.
void TForm2::buildResultsMenu() {
    chartAction_ =
        AddResultsAction(ListBox1, "ChartOfThisRun1", QStringLiteral("Chart of This Run…"));
    const ResultsActions out = AddCopyAndSaveActions(ListBox1);
    copyAction_ = out.copy;
    saveAction_ = out.save;
    connect(chartAction_, &QAction::triggered, this, &TForm2::ChartOfThisRun);
    connect(copyAction_, &QAction::triggered, this, &TForm2::CopyResults);
    connect(saveAction_, &QAction::triggered, this, &TForm2::SaveResults);
    updateResultsMenu();
}

// Offered only while a run's results are on show.
void TForm2::updateResultsMenu() {
    const RunRecord* run = logic_.shownRun();
    // A chart needs at least one line in the run, while copying and saving need only a run, so a
    // run without lines can still be copied or saved.
    chartAction_->setEnabled(run && run->lines() > 0);
    copyAction_->setEnabled(run != nullptr);
    saveAction_->setEnabled(run != nullptr);
}

// Reads the lines back from the model and the first total from its label, so the text matches what
// the window shows.
std::string TForm2::resultsText() const {
    std::vector<std::string> lines;
    const int shown = results_->rowCount();
    lines.reserve(static_cast<std::size_t>(shown));
    for (int row = 0; row < shown; ++row) {
        lines.push_back(toUtf8(results_->line(row)));
    }
    return ResultsText(lines, toUtf8(totals_[0]->text()));
}

void TForm2::ChartOfThisRun() {
    RunHandler(this, [this] {
        const RunRecord* run = logic_.shownRun();
        // The same test that enables the action, repeated here because the method is public and
        // can be called without the menu.
        if (!run || run->lines() <= 0) {
            return;
        }
        ShowRunChart(*run, this);
    });
}

void TForm2::CopyResults() {
    RunHandler(this, [this] {
        if (logic_.shownRun()) {
            CopyResultsText(resultsText());
        }
    });
}

void TForm2::SaveResults() {
    RunHandler(this, [this] {
        const RunRecord* run = logic_.shownRun();
        if (!run) {
            return;
        }
        // The table rows come from the logic's lines while the plain text comes from the model, so
        // both must hold the same run.
        const ResultLines& lines = logic_.shownLines();
        std::vector<ResultRow> rows;
        rows.reserve(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // An order entry of 13 gives member 2 and tier 3. A member beyond the names gets an
            // empty name, and a payout of 3000000000 becomes -1294967296.
            const auto member = static_cast<std::size_t>(lines.member(i));
            const int tier = lines.tier(i);
            // Prizes are shown as signed decimals, as in the list.
            rows.push_back(
                {member < run->names.size() ? run->names[member] : std::string(), tier,
                 static_cast<std::int32_t>(run->payout[static_cast<std::size_t>(tier)])});
        }
        SaveResultsAs(this, QStringLiteral("Imaginary Lotto.txt"), resultsText(), ResultsCsv(rows));
    });
}

} // namespace poolwise
