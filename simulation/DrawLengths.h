#pragma once
// How many candidates a draw starting at each position of a stretch takes,
// worked out for 32 positions at a time without a branch. A draw takes
// candidates until seven different numbers have come up: the first six are
// its main numbers, the seventh its bonus, and a repeat is passed over. Two
// draws in three need exactly seven candidates and nearly all the others
// eight or nine; which one it is shows in how many of the first seven, eight
// and nine candidates repeat an earlier one. A reader that knows where the
// first draw starts then hops from length to length, one byte load per draw.
//
// The length is 7, 8 or 9; 0 stands for ten or more, a draw that has to be
// made one candidate at a time.

#include "simulation/WideVectors.h"

#include <cstddef>
#include <cstdint>

namespace poolwise {

// Candidates a length reads from its own position on.
inline constexpr std::size_t DrawLengthReach = 9;
inline constexpr std::size_t DrawLengthBlock = sizeof(U8x32);

// The lengths of positions 0 to count - 1 (a multiple of 32) of `numbers`,
// each a candidate 0 to 48, into `lengths`; reads numbers[0, count + 8).
POOLWISE_LANES void DrawLengthsOf(const std::uint8_t* numbers, std::uint8_t* lengths,
                                  std::size_t count) {
    for (std::size_t i = 0; i < count; i += DrawLengthBlock) {
        // Lane p of c[k] is the candidate at position i + p + k.
        U8x32 c[DrawLengthReach];
#pragma GCC unroll 9
        for (std::size_t k = 0; k < DrawLengthReach; ++k) {
            __builtin_memcpy(&c[k], numbers + i + k, sizeof c[k]);
        }
        // repeats<n>: minus the number of the first n candidates that repeat
        // an earlier one (each compare is 0 or -1).
        I8x32 repeats = I8x32{};
        I8x32 counts[DrawLengthReach + 1] = {};
#pragma GCC unroll 9
        for (std::size_t k = 1; k < DrawLengthReach; ++k) {
            I8x32 repeat = reinterpret_cast<I8x32>(c[k] == c[0]);
#pragma GCC unroll 9
            for (std::size_t j = 1; j < k; ++j) {
                repeat |= reinterpret_cast<I8x32>(c[k] == c[j]);
            }
            repeats += repeat;
            counts[k + 1] = repeats;
        }
        // The shortest length that holds wins: nine first, seven last.
        I8x32 length = (counts[9] == -2) & 9;
        length = (counts[8] == -1) ? I8x32{} + 8 : length;
        length = (counts[7] == 0) ? I8x32{} + 7 : length;
        __builtin_memcpy(lengths + i, &length, sizeof length);
    }
}

} // namespace poolwise
