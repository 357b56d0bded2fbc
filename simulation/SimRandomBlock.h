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
    // out[0..Lanes). The quotient is (value + 0.5) / 49 in double precision,
    // truncated: the value has 31 bits, so the product is off by less than
    // 2^-26 while its fraction stays at least 0.5 / 49 from a whole number.
    POOLWISE_LANES void candidateNumbers(std::uint8_t* out) const {
        // Bits 32 to 62 of each lane's state: the values SimRandom::Next returns.
        const U32x8 low = reinterpret_cast<U32x8>(low_);
        const U32x8 high = reinterpret_cast<U32x8>(high_);
        const I32x8 value =
            reinterpret_cast<I32x8>(__builtin_shufflevector(low, high, 1, 3, 5, 7, 9, 11, 13, 15)) &
            0x7FFFFFFF;
        const F64x8 wide = __builtin_convertvector(value, F64x8);
        const I32x8 quotient = __builtin_convertvector((wide + 0.5) * (1.0 / 49), I32x8);
        const U8x32 remainder = reinterpret_cast<U8x32>(value - quotient * 49);
        const U8x8 bytes =
            __builtin_shufflevector(remainder, remainder, 0, 4, 8, 12, 16, 20, 24, 28);
        __builtin_memcpy(out, &bytes, sizeof bytes);
    }

    POOLWISE_LANES void step() {
        low_ = low_ * multiplier_ + increment_;
        high_ = high_ * multiplier_ + increment_;
    }

private:
    friend struct SimRandomTestAccess;

    U64x4 low_;  // lanes 0 to 3
    U64x4 high_; // lanes 4 to 7
    U64x4 multiplier_;
    U64x4 increment_;
};

} // namespace poolwise
