#pragma once
// The imaginary lottery's pseudo-random generator: a 64-bit linear
// congruential generator whose results are the upper half of the state with
// the top bit cleared. There is one for the whole program; only the
// simulation draws from it.

#include <cstdint>

namespace poolwise {

class SimRandom {
public:
    static constexpr std::uint32_t SeedMultiplier = 22695477u;
    static constexpr std::uint64_t Multiplier = (std::uint64_t{346} << 32) + 20021u;

    // The upper 32 bits of the state start at 0.
    void Seed(std::uint32_t seed) { state_ = seed * SeedMultiplier + 1u; }

    // 0 to 2,147,483,647.
    std::uint32_t Next() {
        state_ = Step(state_);
        return ValueOf(state_);
    }

    std::uint64_t state() const { return state_; }
    void setState(std::uint64_t state) { state_ = state; }

    static constexpr std::uint64_t Step(std::uint64_t state) { return state * Multiplier + 1u; }
    // What Next returns on reaching `state`: bits 32 to 62.
    static constexpr std::uint32_t ValueOf(std::uint64_t state) {
        return static_cast<std::uint32_t>(state >> 32) & 0x7FFFFFFFu;
    }

    // Many steps at once: taking Step k times is itself a step of the same
    // form, state * A^k + c_k (mod 2^64), with c_k = A^(k-1) + ... + A + 1.
    struct Jump {
        std::uint64_t multiplier = 1;
        std::uint64_t increment = 0;
        constexpr std::uint64_t operator()(std::uint64_t state) const {
            return state * multiplier + increment;
        }
    };
    static constexpr Jump JumpOf(std::uint64_t steps) {
        Jump result;                // no step
        Jump power{Multiplier, 1u}; // 1, 2, 4 ... steps
        for (; steps != 0; steps >>= 1) {
            if (steps & 1u) {
                result = {power.multiplier * result.multiplier,
                          power.multiplier * result.increment + power.increment};
            }
            power = {power.multiplier * power.multiplier,
                     power.multiplier * power.increment + power.increment};
        }
        return result;
    }
    // The state `steps` calls of Next after `state`.
    static constexpr std::uint64_t Advance(std::uint64_t state, std::uint64_t steps) {
        return JumpOf(steps)(state);
    }

private:
    std::uint64_t state_ = 0;
};

// The generator, counting the values it gives.
struct CountedSimRandom {
    SimRandom random;
    std::uint64_t taken = 0;
    std::uint32_t Next() {
        ++taken;
        return random.Next();
    }
};

} // namespace poolwise
