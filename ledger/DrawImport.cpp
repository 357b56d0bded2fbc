/*
 * Plans an import without changing the ledger: rows with a new date are checked against the
 * members' lines and gathered as draws, the others are just counted. The ids, stake and share rule
 * are filled in later, by LedgerBook::recordDraws.
 */
#include "ledger/DrawImport.h"

#include "ledger/Balances.h"

#include <set>

namespace poolwise {

ImportPlan PlanImport(const std::vector<CsvDraw>& rows, const LedgerData& ledger,
                      const std::vector<PlayingLine>& lines,
                      const std::array<std::uint32_t, PrizeTiers>& payout,
                      const ImportProgress& progress) {
    std::set<std::string> taken;
    for (const LedgerDraw& draw : ledger.draws) {
        taken.insert(draw.date);
    }
    ImportPlan plan;
    std::size_t done = 0;
    for (const CsvDraw& row : rows) {
        // Called before each row, skipped ones included, with the count already done: 0, 1 and 2
        // for three rows. Stopping discards the draws planned so far.
        if (progress && !progress(done++)) {
            return {{}, 0, 0, true};
        }
        // insert both tests and records the date, so a second row with the same date is skipped as
        // well.
        if (!taken.insert(row.date).second) {
            ++plan.alreadyThere;
            continue;
        }
        LedgerDraw draw;
        draw.date = row.date;
        draw.numbers = row.numbers;
        draw.bonus = row.bonus;
        draw.participants = CheckDrawForLedger(row.numbers, row.bonus, lines, payout);
        plan.winnings += MoneyOfDraw(draw).winnings;
        plan.draws.push_back(std::move(draw));
    }
    return plan;
}

std::string ImportSummary(const ImportPlan& plan) {
    const std::size_t recorded = plan.draws.size();
    return std::to_string(recorded) + (recorded == 1 ? " draw" : " draws") + " recorded, " +
           std::to_string(plan.alreadyThere) + " already there; winnings " +
           FormatPence(plan.winnings);
}

} // namespace poolwise
