#pragma once
// SimRandom's values eight at a time, in two blocks of four lanes (one AVX2
// register each). The generator's chain is serial: each state needs the one
// before. But state n+k = A^k * state n + c_k, so eight chains, each striding
// a multiple of eight steps, make the same values in the same order without
// waiting on one another: lane j holds the state of value n+1+j.

#include "simulation/SimRandom.h"
#include "simulation/WideVectors.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace poolwise {

class SimRandomBlock {
public:
    static constexpr std::size_t Lanes = 8;

    // The values that follow `state`; each step moves `stride` values on, a
    // multiple of Lanes.
    explicit SimRandomBlock(std::uint64_t state, std::uint64_t stride = Lanes) {
        const SimRandom::Jump jump = SimRandom::JumpOf(stride);
        multiplier_ = U64x4{} + jump.multiplier;
        increment_ = U64x4{} + jump.increment;
        std::array<std::uint64_t, Lanes> lanes{};
        for (std::uint64_t& lane : lanes) {
            state = SimRandom::Step(state);
            lane = state;
        }
        __builtin_memcpy(&low_, lanes.data(), sizeof low_);
        __builtin_memcpy(&high_, lanes.data() + Lanes / 2, sizeof high_);
    }

    // The draw's candidates for the next Lanes values, value % 49, into
    // out[0..Lanes).
    POOLWISE_LANES void candidateNumbers(std::uint8_t* out) const {
        U64x4 low, high;
        CandidatesOf<AnyProcessorLanes>(low_, low);
        CandidatesOf<AnyProcessorLanes>(high_, high);
        const U32x8 both = __builtin_shufflevector(
            reinterpret_cast<U32x8>(low), reinterpret_cast<U32x8>(high), 0, 2, 4, 6, 8, 10, 12, 14);
        const U8x32 bytes = reinterpret_cast<U8x32>(both);
        const U8x8 eight = __builtin_shufflevector(bytes, bytes, 0, 4, 8, 12, 16, 20, 24, 28);
        __builtin_memcpy(out, &eight, sizeof eight);
    }

    // Each lane's candidate, value % 49, in the lane. The value is bits 32
    // to 62 of the state; its quotient by 49 is value * M / 2^37 rounded down,
    // M = 2^37 / 49 rounded up. M * 49 is 2^37 + 26, so value * M / 2^37 is
    // value / 49 plus less than 2^31 * 26 / 2^37 / 49, under half of 1/49,
    // while value / 49 is at least 1/49 below the next whole number.
    template <typename Isa>
    POOLWISE_LANES static void CandidatesOf(const U64x4& states, U64x4& candidates) {
        const U64x4 value = (states >> 32) & 0x7FFFFFFFu;
        U64x4 product;
        Isa::MulLow32(value, U64x4{} + QuotientMultiplier, product);
        Isa::MulLow32(product >> QuotientShift, U64x4{} + 49u, product);
        candidates = value - product;
    }

    POOLWISE_LANES void step() {
        low_ = low_ * multiplier_ + increment_;
        high_ = high_ * multiplier_ + increment_;
    }

private:
    friend struct SimRandomTestAccess;

    static constexpr std::uint64_t QuotientMultiplier = 2804876602u;
    static constexpr int QuotientShift = 37;
    static_assert(QuotientMultiplier * 49 - (std::uint64_t{1} << QuotientShift) == 26);

    U64x4 low_;  // lanes 0 to 3
    U64x4 high_; // lanes 4 to 7
    U64x4 multiplier_;
    U64x4 increment_;
};

} // namespace poolwise
