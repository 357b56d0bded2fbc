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
// What DrawLengthsOf reads past the last position's reach.
inline constexpr std::size_t DrawLengthSlack = DrawLengthBlock;

// The lengths of positions 0 to count - 1 (a multiple of 32) of `numbers`,
// each a candidate 0 to 48, into `lengths`; reads numbers[0, count +
// DrawLengthReach - 1 + DrawLengthSlack).
//
// Whether candidate q repeats one of the k before it, seen_k(q), is whether
// it equals candidate q - k or else repeats one of the k - 1 before it: one
// compare and one or on seen_(k-1)(q), all at the same positions. Then a
// draw from p repeats, among its first n candidates, seen_k(p + k) for k = 1
// to n - 1: the rows are kept and read again k positions on. (The rows are
// all made before they are read: a read that straddles a store still under
// way waits for it.)
POOLWISE_LANES void DrawLengthsOf(const std::uint8_t* numbers, std::uint8_t* lengths,
                                  std::size_t count) {
    constexpr std::size_t Rows = DrawLengthReach - 1; // seen_1 to seen_8
    constexpr std::size_t Piece = 1024;
    // Row k - 1: seen_k of a piece's positions and of a block past its end.
    alignas(DrawLengthBlock) std::uint8_t rows[Rows][Piece + DrawLengthBlock];
    // The first block's candidates after Rows of any value: the lanes that
    // read them are never read.
    alignas(DrawLengthBlock) std::uint8_t first[Rows + DrawLengthBlock] = {};
    __builtin_memcpy(first + Rows, numbers, DrawLengthBlock);
    for (std::size_t start = 0; start < count; start += Piece) {
        const std::size_t size = count - start < Piece ? count - start : Piece;
        for (std::size_t i = 0; i <= size; i += DrawLengthBlock) {
            const std::uint8_t* at = start + i == 0 ? first + Rows : numbers + start + i;
            U8x32 candidate, before;
            __builtin_memcpy(&candidate, at, sizeof candidate);
            I8x32 seen = I8x32{};
#pragma GCC unroll 8
            for (std::size_t k = 1; k <= Rows; ++k) {
                __builtin_memcpy(&before, at - k, sizeof before);
                seen |= reinterpret_cast<I8x32>(candidate == before);
                __builtin_memcpy(rows[k - 1] + i, &seen, sizeof seen);
            }
        }
        for (std::size_t i = 0; i < size; i += DrawLengthBlock) {
            // Minus the number of repeats among the first n candidates (each
            // row is 0 or -1).
            I8x32 repeats = I8x32{}, repeats7 = I8x32{}, repeats8 = I8x32{};
#pragma GCC unroll 8
            for (std::size_t k = 1; k <= Rows; ++k) {
                I8x32 seen;
                __builtin_memcpy(&seen, rows[k - 1] + i + k, sizeof seen);
                repeats += seen;
                if (k == 6) {
                    repeats7 = repeats;
                } else if (k == 7) {
                    repeats8 = repeats;
                }
            }
            // The shortest length that holds wins: nine first, seven last.
            I8x32 length = (repeats == -2) & 9;
            length = (repeats8 == -1) ? I8x32{} + 8 : length;
            length = (repeats7 == 0) ? I8x32{} + 7 : length;
            __builtin_memcpy(lengths + start + i, &length, sizeof length);
        }
    }
}

} // namespace poolwise
