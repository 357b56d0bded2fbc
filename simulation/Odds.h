#pragma once
// The true odds of the game: six numbers from 49, with a bonus ball drawn from
// the 43 left. Every tier's share of the C(49,6) possible lines follows from
// the binomial coefficients, and so does what a run should expect.

#include "syndicate/SharedState.h"

#include <array>
#include <cstdint>
#include <string>

namespace poolwise {

// n choose k; 0 when k lies outside 0..n.
std::uint64_t Binomial(int n, int k);

// How many of all possible lines fall into each prize tier (3, 4, 5, 5 +
// bonus, 6 matches) against one draw.
std::array<std::uint64_t, PrizeTiers> TierCombinations();
// Every possible line: C(49,6).
std::uint64_t PossibleLines();

// The "1 in N" of a tier for one line.
double OddsAgainst(int tier);
// How often a tier should come up in `lines` member-weeks.
double ExpectedCount(int tier, std::int64_t lines);
// What one line should win on average at these prizes, in pounds.
double ExpectedWinningsPerLine(const std::array<std::uint32_t, PrizeTiers>& payout);

// Figures as the tooltips show them: thousands separated by commas.
// "56.66", "1,032.40", "13,983,816" (a whole number shows no decimals).
std::string OddsText(int tier);
// "27.5", "9,178.4"; below 1 two significant figures ("0.92", "0.00011").
std::string ExpectedCountText(double count);
// Whole numbers with separators: "1,560".
std::string GroupedText(std::int64_t value);
// A number with `decimals` places and separators: "1,234.57".
std::string DecimalText(double value, int decimals);

} // namespace poolwise
