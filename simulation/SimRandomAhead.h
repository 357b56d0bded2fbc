#pragma once
// Reads a SimRandom a few states ahead of the values it hands out. The values
// and their order are exactly those of SimRandom::Next; only the arithmetic
// of the next calls is already under way when a draw refuses a repeated
// candidate and the processor has to abandon the branch it guessed, so that
// refusal costs less time.

#include "simulation/SimRandom.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace poolwise {

template <std::size_t Depth> class SimRandomAhead {
    static_assert(Depth >= 1 && Depth <= 16);

public:
    explicit SimRandomAhead(const SimRandom& random) : last_(random.state()) {
        std::uint64_t state = last_;
        for (std::size_t i = 0; i < Depth; ++i) {
            state = SimRandom::Step(state);
            ahead_[i] = state;
            index_[i] = SimRandom::ValueOf(state) % Modulus;
        }
    }

    std::uint32_t Next() {
        const std::uint32_t value = SimRandom::ValueOf(ahead_[0]);
        advance();
        return value;
    }

    // Next() % 49, worked out while the value waited in the queue, so that a
    // draw's test for a repeat does not wait for the division.
    std::uint32_t NextIndex() {
        const std::uint32_t index = index_[0];
        advance();
        return index;
    }

private:
    friend struct SimRandomTestAccess;

    static constexpr std::uint32_t Modulus = 49;

    void advance() {
        last_ = ahead_[0];
        // Unrolled, the queue stays in registers; as a loop, GCC's -O2
        // makes it two memmove calls per value, five times slower.
#pragma GCC unroll 16
        for (std::size_t i = 0; i + 1 < Depth; ++i) {
            ahead_[i] = ahead_[i + 1];
            index_[i] = index_[i + 1];
        }
        ahead_[Depth - 1] = SimRandom::Step(ahead_[Depth - 1]);
        index_[Depth - 1] = SimRandom::ValueOf(ahead_[Depth - 1]) % Modulus;
    }

    std::uint64_t last_;
    std::array<std::uint64_t, Depth> ahead_{};
    std::array<std::uint32_t, Depth> index_{};
};

} // namespace poolwise
