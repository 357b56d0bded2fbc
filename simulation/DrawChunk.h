#pragma once
// A stretch of the generator's values as a run's draws see them: the
// candidates (value % 49) of Size positions and the draw length of each (see
// DrawLengths.h). The last lengths read eight candidates past the stretch, so
// those are made too and open the next stretch. Everything here is vector
// work without a branch; DrawStream walks the lengths.
//
// fill() is the wide path's lane work: it is built once per instruction set,
// into a function that carries that set (SimulationRun.cpp), and the chunk
// calls the one it was given.

#include "simulation/DrawLengths.h"
#include "simulation/SimRandom.h"
#include "simulation/SimRandomBlock.h"
#include "simulation/WideVectors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace poolwise {

class DrawChunk {
public:
    static constexpr std::size_t Size = 1024; // positions a chunk has lengths for
    // Candidates past the end, which the last lengths read; they open the
    // next chunk.
    static constexpr std::size_t Carry = DrawLengthReach - 1;
    static_assert(Carry == SimRandomBlock::Lanes && Size % DrawLengthBlock == 0 &&
                  Size % (2 * SimRandomBlock::Lanes) == 0);

    using Fill = void (*)(DrawChunk&);

    // The first stretch: the values that follow `state`.
    DrawChunk(std::uint64_t state, Fill filler)
        : even_(SimRandom::Advance(state, Carry), Stride),
          odd_(SimRandom::Advance(state, Carry + Lanes), Stride), fill_(filler) {
        SimRandomBlock(state).candidateNumbers(numbers_.data());
        fill_(*this);
    }

    // The next stretch, Size positions on.
    void next() {
        std::memcpy(numbers_.data(), numbers_.data() + Size, Carry);
        fill_(*this);
    }

    // Candidate i is the chunk's first value plus i; i < Size + Carry.
    const std::uint8_t* numbers() const { return numbers_.data(); }
    const std::uint8_t* lengths() const { return lengths_.data(); }

    // The candidates after the carried ones, then every length.
    POOLWISE_LANES void fill() {
        SimRandomBlock even = even_, odd = odd_; // kept in registers through the loop
        for (std::size_t i = Carry; i < Size + Carry; i += Stride) {
            even.candidateNumbers(numbers_.data() + i);
            odd.candidateNumbers(numbers_.data() + i + Lanes);
            even.step();
            odd.step();
        }
        even_ = even;
        odd_ = odd;
        DrawLengthsOf(numbers_.data(), lengths_.data(), Size);
    }

private:
    static constexpr std::size_t Lanes = SimRandomBlock::Lanes;
    // Two blocks take turns, so that each one's multiply has time to finish.
    static constexpr std::size_t Stride = 2 * Lanes;

    SimRandomBlock even_; // the chunk's candidates 8 to 15, 24 to 31 ...
    SimRandomBlock odd_;  // and 16 to 23, 32 to 39 ...
    Fill fill_;
    std::array<std::uint8_t, Size + Carry> numbers_{};
    std::array<std::uint8_t, Size> lengths_{};
};

} // namespace poolwise
