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
    static_assert(Depth >= 1);

public:
    explicit SimRandomAhead(const SimRandom& random) : last_(random.state()) {
        std::uint64_t state = last_;
        for (std::uint64_t& next : ahead_) {
            state = SimRandom::Step(state);
            next = state;
        }
    }

    std::uint32_t Next() {
        last_ = ahead_[0];
        for (std::size_t i = 0; i + 1 < Depth; ++i) {
            ahead_[i] = ahead_[i + 1];
        }
        ahead_[Depth - 1] = SimRandom::Step(ahead_[Depth - 1]);
        return SimRandom::ValueOf(last_);
    }

    // The state after the last value handed out.
    std::uint64_t state() const { return last_; }

    // The generator as it would be had only the values handed out been drawn.
    SimRandom consumed() const {
        SimRandom random;
        random.setState(last_);
        return random;
    }

private:
    std::uint64_t last_;
    std::array<std::uint64_t, Depth> ahead_{};
};

} // namespace poolwise
