#pragma once
// SimRandom's values several at a time. The generator's chain is serial: each
// state needs the one before. But state n+k = A^k * state n + c_k, so Lanes
// chains, each striding Lanes steps, make the same values in the same order
// without waiting on one another: lane j holds the state of value n+1+j.
// Blocks that take turns (block b making values n+1+b*Lanes on) stride
// Lanes times as many steps, and the multiply of one need not wait for the
// other's.

#include "simulation/SimRandom.h"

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
        multiplier_ = Vector{} + jump.multiplier;
        increment_ = Vector{} + jump.increment;
        std::array<std::uint64_t, Lanes> lanes{};
        for (std::uint64_t& lane : lanes) {
            state = SimRandom::Step(state);
            lane = state;
        }
        __builtin_memcpy(&states_, lanes.data(), sizeof states_);
    }

    // The next Lanes values, as SimRandom::Next would return them.
    std::array<std::uint32_t, Lanes> values() const {
        const Vector value = (states_ << 1) >> 33;
        std::array<std::uint32_t, Lanes> out{};
        for (std::size_t j = 0; j < Lanes; ++j) {
            out[j] = static_cast<std::uint32_t>(value[j]);
        }
        return out;
    }

    // The draw's candidates for the next Lanes values, value % 49 as the bit
    // 1 << (value % 49), into out[0..Lanes). The remainder comes from a
    // multiply and shifts: with M = ceil(2^38 / 49) = 2^32 + 1314785909,
    // value * M >> 38 is value / 49 for every value below 2^38 / 101
    // (M * 49 - 2^38 = 101), which holds every 31-bit value; and value * M
    // stays below 2^64.
    void candidateBits(std::uint64_t* out) const {
        const Vector value = (states_ << 1) >> 33;
        const Vector quotient = (value * QuotientMultiplier) >> 38;
        const Vector bits = (Vector{} + 1u) << (value - quotient * 49u);
        __builtin_memcpy(out, &bits, sizeof bits);
    }

    void step() { states_ = states_ * multiplier_ + increment_; }

private:
    // The compiler spreads one of these over as many vector registers as the
    // target has room for, or over plain registers.
    typedef std::uint64_t Vector __attribute__((vector_size(Lanes * sizeof(std::uint64_t))));
    static constexpr std::uint64_t QuotientMultiplier = (std::uint64_t{1} << 32) + 1314785909u;

    Vector states_;
    Vector multiplier_;
    Vector increment_;
};

} // namespace poolwise
