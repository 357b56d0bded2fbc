// The draw window's results list, taken further: copied, saved or printed
// with the week's draw and every member's line.

#include "draw_check/This_week.h"
#include "syndicate/ResultsExport.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PrintSheet.h"
#include "widgets/QtText.h"
#include "widgets/ResultsOut.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

namespace poolwise {
namespace {

// Numbers are printed as they stand, with no one added, so callers must pass the numbers people
// read and not box items counted from 0.
QString numbersText(const NumberRow& numbers) {
    QStringList texts;
    for (std::int32_t n : numbers) {
        // A box that shows nothing prints as a dash, keeping the places.
        texts << (n == NoNumber ? QStringLiteral("-") : QString::number(n));
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

void TForm4::buildResultsMenu() {
    const ResultsActions out = AddCopyAndSaveActions(ListBox1);
    copyAction_ = out.copy;
    saveAction_ = out.save;
    printAction_ = AddResultsAction(ListBox1, "PrintResults1", QStringLiteral("Print Results…"));
    connect(copyAction_, &QAction::triggered, this, &TForm4::CopyResults);
    connect(saveAction_, &QAction::triggered, this, &TForm4::SaveResults);
    connect(printAction_, &QAction::triggered, this, &TForm4::PrintResults);
    ledgerAction_ =
        AddResultsAction(ListBox1, "RecordInLedger1", QStringLiteral("Record in Ledger…"));
    connect(ledgerAction_, &QAction::triggered, this, &TForm4::RecordInLedger);
    // Comes last because it uses all four action pointers, which are null until set above.
    updateResultsMenu();
}

// The four actions are switched on or off together. Each also tests lastCheck again when it runs,
// so it does nothing without a check even if its menu state is behind.
void TForm4::updateResultsMenu() {
    const bool shown = logic_.lastCheck().has_value();
    for (QAction* action : {copyAction_, saveAction_, printAction_, ledgerAction_}) {
        action->setEnabled(shown);
    }
}

// Reads the list and the total label back instead of the stored check, so copied or saved text
// matches what the window shows, in the same order.
std::string TForm4::resultsText() const {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(ListBox1->count()));
    for (int row = 0; row < ListBox1->count(); ++row) {
        lines.push_back(toUtf8(ListBox1->item(row)->text()));
    }
    return ResultsText(lines, toUtf8(Label2->text()));
}

void TForm4::CopyResults() {
    RunHandler(this, [this] {
        if (logic_.lastCheck()) {
            CopyResultsText(resultsText());
        }
    });
}

void TForm4::SaveResults() {
    RunHandler(this, [this] {
        if (!logic_.lastCheck()) {
            return;
        }
        std::vector<ResultRow> rows;
        for (const CheckedDraw::Member& member : logic_.lastCheck()->members) {
            // Tier 0 is a win, so the test must be >= 0; a negative tier marks a line that won
            // nothing. The CSV gets winners only, while the text beside it is the whole list as
            // shown.
            if (member.tier >= 0) {
                rows.push_back({member.name, member.tier, member.prize});
            }
        }
        SaveResultsAs(this, QStringLiteral("This week's draw.txt"), resultsText(),
                      ResultsCsv(rows));
    });
}

void TForm4::RecordInLedger() {
    RunHandler(this, [this] {
        // The recorder is empty until setLedgerRecorder is called, and calling an empty
        // std::function would throw std::bad_function_call.
        if (logic_.lastCheck() && ledgerRecorder_) {
            ledgerRecorder_(*logic_.lastCheck(), this);
        }
    });
}

void TForm4::PrintResults() {
    RunHandler(this, [this] {
        if (!logic_.lastCheck()) {
            return;
        }
        const CheckedDraw& checked = *logic_.lastCheck();
        PrintedSheet sheet;
        sheet.title = QStringLiteral("This week's draw");
        // Chaining arg works here because the first text holds only digits, dashes and spaces,
        // with no percent sign for the second call to fill.
        sheet.heading << QStringLiteral("Numbers drawn: %1    Bonus: %2")
                             .arg(numbersText(checked.drawn))
                             .arg(checked.bonus)
                      << QStringLiteral("Printed %1").arg(PrintedDate());
        sheet.columns << QStringLiteral("Member") << QStringLiteral("Numbers")
                      << QStringLiteral("Result") << QStringLiteral("Prize");
        // Each member gets a row, winner or not, unlike the CSV. The four cells must keep the
        // order of the columns above; a line that won nothing shows a dash and an empty prize.
        for (const CheckedDraw::Member& member : checked.members) {
            const bool won = member.tier >= 0;
            // The tier is used as an index only when the line won, so a negative one never reaches
            // ResultTierNames.
            sheet.rows << QStringList{fromUtf8(member.name), numbersText(member.numbers),
                                      won ? QString::fromUtf8(ResultTierNames[member.tier])
                                          : QStringLiteral("-"),
                                      won ? QStringLiteral("£%1").arg(member.prize) : QString()};
        }
        // The total is taken from the label, so the sheet ends with the same wording as the
        // window.
        sheet.footing << Label2->text();
        PrintSheet(this, sheet);
    });
}

} // namespace poolwise
