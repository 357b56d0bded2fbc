#pragma once
// How one line fares against a draw, free of any window: the draw window's
// check and the ledger's both use it, so the two never disagree.

#include "syndicate/SharedState.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace poolwise {

// Tiers in the order of the prize table (DrawRecord::Payout).
enum LineTier : std::size_t { TierThree, TierFour, TierFive, TierFiveAndBonus, TierSix };

// The tier `line` reaches against `drawn` and `bonus`, or none for fewer than
// three matches. Line, draw and bonus are numbers on one scale (the boxes'
// items or the numbers themselves); a bonus outside it never matches.
std::optional<LineTier> TierOfLine(const NumberRow& line, const NumberRow& drawn,
                                   std::int32_t bonus);

// Seven numbers on the boxes' scale (0..48), none missing and none repeated:
// the bonus may not repeat a main number either.
bool IsSoundDraw(const NumberRow& drawn, std::int32_t bonus);

} // namespace poolwise
