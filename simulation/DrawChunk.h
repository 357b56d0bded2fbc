#pragma once
// A stretch of the generator's values as a run's draws see them: the
// candidates (value % 49 as a number's bit) of Size positions and the draw
// word of each (see DrawWords.h). The last words read eight candidates past
// the stretch, so those are made too and open the next stretch. Everything
// here is vector work without a branch; DrawStream walks the words.

#include "simulation/DrawWords.h"
#include "simulation/SimRandom.h"
#include "simulation/SimRandomBlock.h"
#include "simulation/WideVectors.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(POOLWISE_WIDE_TARGET)

namespace poolwise {

class DrawChunk {
public:
    static constexpr std::size_t Size = 1024; // positions a chunk has words for
    // Candidates past the end, which the last words read; they open the next
    // chunk.
    static constexpr std::size_t Carry = DrawWordReach - 1;
    static_assert(Carry == SimRandomBlock::Lanes && Size % (2 * SimRandomBlock::Lanes) == 0);
    static_assert(Size + DrawWordReach < (std::size_t{1} << (64 - DrawWordNextShift)));

    // The first stretch: the values that follow `state`.
    explicit DrawChunk(std::uint64_t state)
        : even_(SimRandom::Advance(state, Carry), Stride),
          odd_(SimRandom::Advance(state, Carry + Lanes), Stride), candidates_(Size + Carry),
          words_(Size) {
        SimRandomBlock(state).candidateBits(candidates_.data());
        fill();
    }

    // The next stretch, Size positions on.
    __attribute__((target(POOLWISE_WIDE_TARGET))) void next() {
        std::memcpy(candidates_.data(), candidates_.data() + Size, Carry * sizeof(NumberMask));
        fill();
    }

    // Candidate i is the chunk's first value plus i; i < Size + Carry.
    const NumberMask* candidates() const { return candidates_.data(); }
    const DrawWord* words() const { return words_.data(); }

private:
    static constexpr std::size_t Lanes = SimRandomBlock::Lanes;
    // Two blocks take turns, so that each one's multiply has time to finish.
    static constexpr std::size_t Stride = 2 * Lanes;

    // The candidates after the carried ones, then every word.
    __attribute__((target(POOLWISE_WIDE_TARGET))) void fill() {
        SimRandomBlock even = even_, odd = odd_; // kept in registers through the loop
        for (std::size_t i = Carry; i < Size + Carry; i += Stride) {
            even.candidateBits(candidates_.data() + i);
            odd.candidateBits(candidates_.data() + i + Lanes);
            even.step();
            odd.step();
        }
        even_ = even;
        odd_ = odd;
        DrawWordsOf(candidates_.data(), words_.data(), Size);
    }

    SimRandomBlock even_; // the chunk's candidates 8 to 15, 24 to 31 ...
    SimRandomBlock odd_;  // and 16 to 23, 32 to 39 ...
    std::vector<NumberMask> candidates_;
    std::vector<DrawWord> words_;
};

} // namespace poolwise

#endif
