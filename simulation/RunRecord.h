#pragma once
// The run on show in the simulation window, as the chart and the results'
// export need it: its settings, its totals and what each week won.

#include "syndicate/SharedState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace poolwise {

struct RunRecord {
    std::int32_t weeks = 0;
    std::int32_t members = 0;
    std::array<std::uint32_t, PrizeTiers> payout{};
    std::array<std::int32_t, PrizeTiers> tally{};
    std::uint64_t winnings = 0;
    std::int64_t expenditure = 0;
    std::vector<std::uint64_t> weekWinnings; // one entry a week, in order
    std::vector<std::string> names;          // UTF-8, in member order

    // Member-weeks played, each costing one pound.
    std::int64_t lines() const {
        return weeks > 0 && members > 0 ? static_cast<std::int64_t>(weeks) * members : 0;
    }
};

} // namespace poolwise
