#pragma once
// A stretch of the generator's values as a run's draws see them: the
// candidates (value % 49) of Size positions, each also as its number's bit,
// and the draw length of each position (see DrawLengths.h). The last lengths
// read eight candidates past the stretch, so those are made too and open the
// next stretch. Everything here is vector work without a branch; DrawStream
// walks the lengths.
//
// fill() is the wide path's lane work: it is built once per instruction set,
// into a function that carries that set (WideFill.cpp), and the chunk calls
// the one it was given.

#include "simulation/DrawLengths.h"
#include "simulation/DrawNumbers.h"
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
    // Four blocks of four lanes take turns, so that each one's multiply has
    // time to finish.
    static constexpr std::size_t LanesPerBlock = 4;
    static constexpr std::size_t Blocks = 4;
    static constexpr std::size_t Stride = LanesPerBlock * Blocks;
    static_assert(Carry == SimRandomBlock::Lanes && Size % DrawLengthBlock == 0 &&
                  Size % Stride == 0);

    using Fill = void (*)(DrawChunk&);

    // The first stretch: the values that follow `state`.
    DrawChunk(std::uint64_t state, Fill filler) : fill_(filler) {
        std::array<std::uint64_t, Stride> lanes{};
        std::uint64_t lane = SimRandom::Advance(state, Carry);
        for (std::uint64_t& each : lanes) {
            lane = SimRandom::Step(lane);
            each = lane;
        }
        __builtin_memcpy(&states_, lanes.data(), sizeof states_);
        SimRandomBlock(state).candidateNumbers(numbers_.data());
        for (std::size_t i = 0; i < Carry; ++i) {
            bits_[i] = NumberMask{1} << numbers_[i];
        }
        fill_(*this);
    }

    // The next stretch, Size positions on.
    void next() {
        std::memcpy(numbers_.data(), numbers_.data() + Size, Carry);
        std::memcpy(bits_.data(), bits_.data() + Size, Carry * sizeof bits_[0]);
        fill_(*this);
    }

    // Candidate i is the chunk's first value plus i; i < Size + Carry.
    const std::uint8_t* numbers() const { return numbers_.data(); }
    // Candidate i's number as a bit, 1 << numbers()[i].
    const NumberMask* bits() const { return bits_.data(); }
    const std::uint8_t* lengths() const { return lengths_.data(); }

    // The candidates after the carried ones, then every length. `Isa` does
    // the one lane operation that depends on the instruction set.
    template <typename Isa> POOLWISE_LANES void fill() {
        // Lane j of block k holds the state of position i + 4k + j; named
        // one by one, the blocks stay in registers through the loop.
        U64x4 block0 = states_[0], block1 = states_[1], block2 = states_[2], block3 = states_[3];
        for (std::size_t i = Carry; i < Size + Carry; i += Stride) {
            // Byte k of lane j: the candidate of position 4k + j.
            U64x4 packed = U64x4{};
            candidatesOf<Isa>(block0, i, 0, packed);
            candidatesOf<Isa>(block1, i, 1, packed);
            candidatesOf<Isa>(block2, i, 2, packed);
            candidatesOf<Isa>(block3, i, 3, packed);
            // Lane j's bytes to bytes 4k + j, in order of position.
            const U32x8 words = reinterpret_cast<U32x8>(packed);
            const U32x4 low = __builtin_shufflevector(words, words, 0, 2, 4, 6);
            const U8x16 bytes = reinterpret_cast<U8x16>(low);
            const U8x16 ordered = __builtin_shufflevector(bytes, bytes, 0, 4, 8, 12, 1, 5, 9, 13, 2,
                                                          6, 10, 14, 3, 7, 11, 15);
            __builtin_memcpy(numbers_.data() + i, &ordered, sizeof ordered);
        }
        states_[0] = block0;
        states_[1] = block1;
        states_[2] = block2;
        states_[3] = block3;
        DrawLengthsOf(numbers_.data(), lengths_.data(), Size);
    }

private:
    static constexpr SimRandom::Jump StrideJump = SimRandom::JumpOf(Stride);

    // Block k's candidates: their bits into place, their bytes into byte k
    // of `packed`'s lanes; then the block steps on.
    template <typename Isa>
    POOLWISE_LANES void candidatesOf(U64x4& block, std::size_t i, std::size_t k, U64x4& packed) {
        U64x4 candidates;
        SimRandomBlock::CandidatesOf<Isa>(block, candidates);
        const U64x4 bits = (U64x4{} + 1u) << candidates;
        __builtin_memcpy(bits_.data() + i + k * LanesPerBlock, &bits, sizeof bits);
        packed |= candidates << (8 * k);
        block = block * StrideJump.multiplier + StrideJump.increment;
    }

    U64x4 states_[Blocks];
    Fill fill_;
    // And the slack DrawLengthsOf reads past them, which changes nothing.
    std::array<std::uint8_t, Size + Carry + DrawLengthSlack> numbers_{};
    // And a 0 for each place a draw of nine from the last position can end.
    std::array<std::uint8_t, Size + Carry + 1> lengths_{};
    alignas(32) std::array<NumberMask, Size + Carry> bits_{};
};

} // namespace poolwise
