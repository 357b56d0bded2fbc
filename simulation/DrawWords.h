#pragma once
// Every draw a stretch of candidates could start, worked out at once. A draw
// takes candidates until seven different numbers have come up: the first six
// are its main numbers, the seventh its bonus, and a repeat is passed over.
// Two draws in three need exactly seven candidates and nearly all the others
// eight or nine; which one it is shows in the bit counts of the first seven,
// eight and nine candidates taken together. So for each position, eight
// lanes at a time and without a branch, the "draw word" says what a draw
// starting there would be; a reader that knows where the first draw starts
// then hops from word to word, one load per draw.
//
// A word holds the draw's main numbers in bits 0 to 48 and, above them, the
// position of the candidate after the draw. A draw that needs ten candidates
// or more gets the word 0 and has to be drawn one candidate at a time.

#include "simulation/DrawNumbers.h"
#include "simulation/WideVectors.h"

#include <cstddef>
#include <cstdint>

#if defined(POOLWISE_WIDE_TARGET)
#include <immintrin.h>

namespace poolwise {

using DrawWord = std::uint64_t;

inline constexpr int DrawWordNextShift = 49;
inline constexpr NumberMask DrawWordMains = (NumberMask{1} << DrawWordNextShift) - 1;
// Candidates a word reads from its own position on.
inline constexpr std::size_t DrawWordReach = 9;

inline constexpr std::size_t DrawWordNext(DrawWord word) {
    return static_cast<std::size_t>(word >> DrawWordNextShift);
}

// Lanes k to k + 7 of low and high side by side. (The unmasked intrinsic
// leaves GCC 12 warning of an uninitialized value in its own header.)
template <int K>
__attribute__((target(POOLWISE_WIDE_TARGET), always_inline)) inline __m512i shifted(__m512i low,
                                                                                    __m512i high) {
    return _mm512_maskz_alignr_epi64(0xFF, high, low, K);
}

// The words of positions 0 to count - 1 (a multiple of 8) of `candidates`,
// each a number's bit, into `words`; reads candidates[0, count + 8).
__attribute__((target(POOLWISE_WIDE_TARGET))) inline void
DrawWordsOf(const NumberMask* candidates, DrawWord* words, std::size_t count) {
    constexpr int AnyOf3 = 0xFE; // a | b | c
    const __m512i seven = _mm512_set1_epi64(7);
    const __m512i lanes = _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i eight = _mm512_set1_epi64(std::int64_t{8} << DrawWordNextShift);
    // The next position of a draw of 7, 8 and 9 candidates, lane by lane.
    __m512i next7 = _mm512_slli_epi64(_mm512_add_epi64(lanes, seven), DrawWordNextShift);
    __m512i next8 =
        _mm512_add_epi64(next7, _mm512_set1_epi64(std::int64_t{1} << DrawWordNextShift));
    __m512i next9 =
        _mm512_add_epi64(next8, _mm512_set1_epi64(std::int64_t{1} << DrawWordNextShift));
    // Lane j of c[k] is candidate i + j + k: shifted out of two aligned
    // loads, which is three times quicker here than nine unaligned ones.
    __m512i low = _mm512_loadu_si512(candidates);
    for (std::size_t i = 0; i < count; i += 8) {
        const __m512i high = _mm512_loadu_si512(candidates + i + 8);
        const __m512i c[DrawWordReach] = {
            low,
            shifted<1>(low, high),
            shifted<2>(low, high),
            shifted<3>(low, high),
            shifted<4>(low, high),
            shifted<5>(low, high),
            shifted<6>(low, high),
            shifted<7>(low, high),
            high,
        };
        low = high;
        // s<n>: the numbers of the first n candidates.
        const __m512i front = _mm512_ternarylogic_epi64(c[0], c[1], c[2], AnyOf3);
        const __m512i back = _mm512_ternarylogic_epi64(c[3], c[4], c[5], AnyOf3);
        const __m512i s6 = _mm512_or_si512(front, back);
        const __m512i s7 = _mm512_ternarylogic_epi64(front, back, c[6], AnyOf3);
        const __m512i s8 = _mm512_or_si512(s7, c[7]);
        const __m512i s9 = _mm512_ternarylogic_epi64(s7, c[7], c[8], AnyOf3);
        const __mmask8 done7 = _mm512_cmpeq_epi64_mask(_mm512_popcnt_epi64(s7), seven);
        const __mmask8 done8 = _mm512_cmpeq_epi64_mask(_mm512_popcnt_epi64(s8), seven);
        const __mmask8 done9 = _mm512_cmpeq_epi64_mask(_mm512_popcnt_epi64(s9), seven);
        // The shortest length that holds wins: nine first, seven last.
        __m512i word = _mm512_maskz_or_epi64(done9, s8, next9);
        word = _mm512_mask_or_epi64(word, done8, s7, next8);
        word = _mm512_mask_or_epi64(word, done7, s6, next7);
        _mm512_storeu_si512(words + i, word);
        next7 = _mm512_add_epi64(next7, eight);
        next8 = _mm512_add_epi64(next8, eight);
        next9 = _mm512_add_epi64(next9, eight);
    }
}

} // namespace poolwise

#endif
