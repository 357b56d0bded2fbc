#pragma once
// One draw of the imaginary lottery: six different main numbers and a bonus
// that differs from all six, each 1 to 49, drawn in that order; a candidate
// that repeats a number already drawn is replaced by a fresh one.

#include "simulation/SimRandom.h"
#include "syndicate/SharedState.h"

#include <cstdint>

namespace poolwise {

// Bit n of a number mask stands for the number n (1 to 49).
using NumberMask = std::uint64_t;

// Draws into `drawn` and `bonus` and returns the mask of the six main
// numbers. A template so that the run inlines it and a benchmark can count
// the generator's calls.
template <typename Random>
inline NumberMask DrawInto(Random& random, NumberRow& drawn, std::int32_t& bonus) {
    NumberMask mains = 0;
    std::uint32_t candidate = 0;
    for (std::int32_t& number : drawn) {
        do {
            candidate = random.Next() % HighestNumber + 1u;
        } while ((mains >> candidate) & 1u);
        mains |= NumberMask{1} << candidate;
        number = static_cast<std::int32_t>(candidate);
    }
    do {
        candidate = random.Next() % HighestNumber + 1u;
    } while ((mains >> candidate) & 1u);
    bonus = static_cast<std::int32_t>(candidate);
    return mains;
}

// Fills `Drawn[0..5]` and then `Bonus` with a fresh draw.
inline void DrawNumbers(SimRandom& random, DrawRecord& record) {
    DrawInto(random, record.Drawn, record.Bonus);
}

} // namespace poolwise
