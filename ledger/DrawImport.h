#pragma once
// Past draws from a results file checked for the ledger in one go: each new
// date checked as the draw check would for the members taking part, each
// date the ledger already holds (or the file has already given) skipped.

#include "ledger/DrawCsv.h"
#include "ledger/DrawForLedger.h"
#include "ledger/LedgerData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace poolwise {

struct ImportPlan {
    std::vector<LedgerDraw> draws; // to record, in the file's order, without ids
    int alreadyThere = 0;          // rows whose date was skipped
    Pence winnings = 0;            // of the draws to record
    bool cancelled = false;        // stopped part way: nothing of it is to be recorded
};

// Told how many rows are done after each; false stops the planning.
using ImportProgress = std::function<bool(std::size_t done)>;

ImportPlan PlanImport(const std::vector<CsvDraw>& rows, const LedgerData& ledger,
                      const std::vector<PlayingLine>& lines,
                      const std::array<std::uint32_t, PrizeTiers>& payout,
                      const ImportProgress& progress = {});

// "52 draws recorded, 3 already there; winnings £40.00". UTF-8.
std::string ImportSummary(const ImportPlan& plan);

} // namespace poolwise
