#pragma once
// One draw of the imaginary lottery: six different main numbers and a bonus
// that differs from all six, each 1 to 49, drawn in that order; a candidate
// that repeats a number already drawn is replaced by a fresh one.

#include "simulation/SimRandom.h"
#include "syndicate/SharedState.h"

#include <cstddef>
#include <cstdint>

namespace poolwise {

// Bit n - 1 of a number mask stands for the number n (1 to 49).
using NumberMask = std::uint64_t;

struct DrawnMasks {
    NumberMask mains = 0;    // the six main numbers
    std::uint32_t bonus = 0; // the bonus number minus one
};

// Draws and hands each number to keep(position, number), positions 0 to 5
// for the main numbers and 6 for the bonus. A template so that the run, which
// keeps nothing, inlines it, and a benchmark can count the generator's calls.
// A candidate: Next() % 49, from a generator that has it ready if it can.
template <typename Random> inline std::uint32_t NextCandidate(Random& random) {
    if constexpr (requires { random.NextIndex(); }) {
        return random.NextIndex();
    } else {
        return random.Next() % HighestNumber;
    }
}

template <typename Random, typename Keep> inline DrawnMasks DrawWith(Random& random, Keep&& keep) {
    NumberMask mains = 0;
    std::uint32_t index = 0;
#pragma GCC unroll 6
    for (std::size_t position = 0; position < NumbersPerLine; ++position) {
        do {
            index = NextCandidate(random);
        } while ((mains >> index) & 1u);
        mains |= NumberMask{1} << index;
        keep(position, index + 1);
    }
    do {
        index = NextCandidate(random);
    } while ((mains >> index) & 1u);
    keep(std::size_t{NumbersPerLine}, index + 1);
    return {mains, index};
}

// Fills `Drawn[0..5]` and then `Bonus` with a fresh draw.
inline void DrawNumbers(SimRandom& random, DrawRecord& record) {
    DrawWith(random, [&record](std::size_t position, std::uint32_t number) {
        const auto value = static_cast<std::int32_t>(number);
        if (position < NumbersPerLine) {
            record.Drawn[position] = value;
        } else {
            record.Bonus = value;
        }
    });
}

} // namespace poolwise
