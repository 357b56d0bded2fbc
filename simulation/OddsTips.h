#pragma once
// The tooltips of the simulation window's totals: the true odds of each tier
// and, after a run, what the run should have seen beside what it saw.

#include "syndicate/SharedState.h"

#include <array>
#include <cstdint>
#include <string>

namespace poolwise {

// A tally label's tip before any run: the odds alone.
// "3 Number matches: 1 in 56.66 per line"
std::string TallyTip(int tier);
// After a run of `lines` member-weeks that saw the tier `seen` times.
// "3 Number matches: 1 in 56.66 per line; expected 27.5 in 1,560 lines; seen 36"
std::string TallyTip(int tier, std::int64_t lines, std::int64_t seen);

// The totals label's tip before any run: what a line should win at the prizes set.
std::string TotalsTip(const std::array<std::uint32_t, PrizeTiers>& payout);
// After a run of `lines` member-weeks (one pound each) that won `won` pounds.
std::string TotalsTip(const std::array<std::uint32_t, PrizeTiers>& payout, std::int64_t lines,
                      std::uint64_t won);

// Pounds with pence: "£700.11", "£1,234,567.00".
std::string PoundsText(double pounds);
// A return on one pound: "44.9p" below a pound, "£1.23" from a pound up.
std::string ReturnPerPoundText(double pounds);

} // namespace poolwise
