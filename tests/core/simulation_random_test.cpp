/*
 * Holds the fast forms of the generator to the plain one. SimRandom is first checked against its
 * own recurrence; after that it serves as the reference, stepped side by side with SimRandomAhead
 * and SimRandomBlock from the same seed, comparing values, remainders mod 49 and, for
 * SimRandomAhead, states. DrawWith is tested apart with a scripted generator, so that repeated
 * candidates come up on purpose. The drawing tests depend on the order in which values are used,
 * since one value more or less shifts all later draws.
 */
#include "simulation/DrawNumbers.h"
#include "simulation/SimRandom.h"
#include "simulation/SimRandomAhead.h"
#include "simulation/SimRandomBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace poolwise {

// The generators' insides, for the tests only.
struct SimRandomTestAccess {
    // The state behind the last value handed out, not that of values worked out ahead. Before the
    // first call it is the state the object was built from.
    template <std::size_t Depth> static std::uint64_t state(const SimRandomAhead<Depth>& ahead) {
        return ahead.last_;
    }
    // The block's next Lanes values, as SimRandom::Next would return them.
    static std::array<std::uint32_t, SimRandomBlock::Lanes> values(const SimRandomBlock& block) {
        // The first half of the lanes lies in low_, the second in high_. Copying them in that
        // order puts the states in the order the plain generator would reach them.
        std::array<std::uint64_t, SimRandomBlock::Lanes> states{};
        __builtin_memcpy(states.data(), &block.low_, sizeof block.low_);
        __builtin_memcpy(states.data() + SimRandomBlock::Lanes / 2, &block.high_,
                         sizeof block.high_);
        std::array<std::uint32_t, SimRandomBlock::Lanes> values{};
        for (std::size_t j = 0; j < values.size(); ++j) {
            values[j] = SimRandom::ValueOf(states[j]);
        }
        return values;
    }
    // The reverse of values(): lane j takes states[j], with the same split between the two halves.
    static void setStates(SimRandomBlock& block,
                          const std::array<std::uint64_t, SimRandomBlock::Lanes>& states) {
        __builtin_memcpy(&block.low_, states.data(), sizeof block.low_);
        __builtin_memcpy(&block.high_, states.data() + SimRandomBlock::Lanes / 2,
                         sizeof block.high_);
    }
};

namespace {

TEST(SimRandom, SeedZeroGivesTheKnownFirstValueAndDraw) {
    SimRandom random;
    random.Seed(0);
    EXPECT_EQ(random.state(), 1u);
    // One step from state 1 gives (346 << 32) + 20021 + 1, whose upper half is 346.
    EXPECT_EQ(random.Next(), 346u);

    // Next has moved the state on, so the draw needs the seed again. Its first candidate is then
    // 346 mod 49 + 1 = 4, the first number below.
    random.Seed(0);
    DrawRecord record;
    DrawNumbers(random, record);
    EXPECT_EQ(record.Drawn, (NumberRow{4, 31, 45, 21, 11, 39}));
    EXPECT_EQ(record.Bonus, 8);
}

TEST(SimRandom, SeedKeepsTheUpperHalfZeroAndWrapsInThirtyTwoBits) {
    SimRandom random;
    // The largest seed acts as -1 mod 2^32, which leaves 4294967296 - 22695476 = 4272271820. A
    // product kept in 64 bits would leave something in the upper half.
    random.Seed(0xFFFFFFFFu);
    // (2^32 - 1) * 22695477 + 1 taken mod 2^32.
    EXPECT_EQ(random.state(), (0xFFFFFFFFull * 22695477ull + 1ull) % (1ull << 32));
    random.Seed(1);
    EXPECT_EQ(random.state(), 22695478u);
}

TEST(SimRandom, NextIsTheUpperHalfOfTheNewStateWithoutItsTopBit) {
    SimRandom random;
    random.Seed(1234567);
    std::uint64_t state = random.state();
    for (int i = 0; i < 1000; ++i) {
        // The recurrence written out independently of the class. The product is meant to wrap at
        // 64 bits, as unsigned arithmetic does.
        state = state * ((std::uint64_t{346} << 32) + 20021u) + 1u;
        const std::uint32_t value = random.Next();
        ASSERT_EQ(value, static_cast<std::uint32_t>(state >> 32) & 0x7FFFFFFFu) << "call " << i;
        ASSERT_EQ(random.state(), state);
    }
}

TEST(SimRandomAhead, HandsOutExactlyTheGeneratorsValuesAndEndsInItsState) {
    for (std::uint32_t seed : {0u, 1u, 1718000000u, 0xFFFFFFFFu}) {
        SimRandom plain;
        plain.Seed(seed);
        SimRandomAhead<4> ahead(plain);
        EXPECT_EQ(SimRandomTestAccess::state(ahead), plain.state());
        for (int i = 0; i < 10000; ++i) {
            // Both calls use up one value of the same sequence, so mixing them shows that neither
            // skips or repeats one. NextIndex gives the remainder itself, 0 to 48, without the
            // added one.
            if (i % 2 == 0) {
                ASSERT_EQ(ahead.Next(), plain.Next()) << "seed " << seed << " call " << i;
            } else {
                ASSERT_EQ(ahead.NextIndex(), plain.Next() % 49) << "seed " << seed << " call " << i;
            }
            ASSERT_EQ(SimRandomTestAccess::state(ahead), plain.state());
        }
    }
}

// Counts the generator's calls and can script its results.
struct ScriptedRandom {
    std::vector<std::uint32_t> values;
    std::size_t calls = 0;
    // at() throws past the end of the script, so a draw that asks for too many values fails the
    // test instead of reading stray memory.
    std::uint32_t Next() { return values.at(calls++); }
};

TEST(DrawNumbers, ReplacesARepeatedCandidateWithAFreshOne) {
    // Candidates are value mod 49 + 1: 0 -> 1, 49 -> 1 again, 1 -> 2 ...
    ScriptedRandom random{{0, 49, 1, 2, 3, 4, 5, /*bonus*/ 0, 98, 147, 6}};
    std::vector<std::pair<std::size_t, std::uint32_t>> kept;
    // Positions 0 to 5 are the main numbers in drawing order and 6 is the bonus. Refused
    // candidates do not reach the callback.
    const DrawnMasks masks = DrawWith(random, [&kept](std::size_t position, std::uint32_t number) {
        kept.emplace_back(position, number);
    });
    // The bonus refuses every main number, here 1 three times, then takes 7.
    EXPECT_EQ(kept, (std::vector<std::pair<std::size_t, std::uint32_t>>{
                        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}));
    // The whole script must be used: seven values are kept and four are refused, 49 among the
    // mains and 0, 98 and 147 for the bonus.
    EXPECT_EQ(random.calls, random.values.size());
    // Number n sits at bit n - 1, so 1 to 6 fill the lowest six bits. The bonus is likewise held
    // less one: 7 becomes 6.
    EXPECT_EQ(masks.mains, NumberMask{0b111111});
    EXPECT_EQ(masks.bonus, 6u);
}

TEST(DrawNumbers, EveryDrawOfALongRunHasSixDifferentMainsAndADifferentBonus) {
    SimRandom random;
    random.Seed(20240601);
    DrawRecord record;
    // Fifty slots let a number from 1 to 49 be its own index; slot 0 stays at zero.
    std::array<int, 50> seen{};
    for (int draw = 0; draw < 100000; ++draw) {
        DrawNumbers(random, record);
        std::array<std::int32_t, 7> all{};
        std::copy(record.Drawn.begin(), record.Drawn.end(), all.begin());
        all[6] = record.Bonus;
        for (std::int32_t number : all) {
            ASSERT_GE(number, 1);
            ASSERT_LE(number, 49);
            ++seen[static_cast<std::size_t>(number)];
        }
        // Sorting brings equal numbers together, so one search covers repeats among the mains and
        // a bonus equal to a main.
        std::sort(all.begin(), all.end());
        ASSERT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "draw " << draw;
    }
    // Every number turns up.
    for (int number = 1; number <= 49; ++number) {
        // 100000 draws of 7 numbers spread over 49 give about 14286 for each number, so 10000
        // leaves wide room for chance.
        EXPECT_GT(seen[static_cast<std::size_t>(number)], 10000) << number;
    }
}

} // namespace
} // namespace poolwise

namespace poolwise {
namespace {

// Seeds at the edges of the seed's range and a few drawn at random.
std::vector<std::uint32_t> seedTable() {
    std::vector<std::uint32_t> seeds{0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu, 1718000000u};
    // The fixed seed gives the same table on each run, so a failure can be repeated.
    std::mt19937 pick(15);
    for (int i = 0; i < 6; ++i) {
        seeds.push_back(static_cast<std::uint32_t>(pick()));
    }
    return seeds;
}

TEST(SimRandomJump, AJumpOfKIsKSteps) {
    for (std::uint32_t seed : seedTable()) {
        SimRandom plain;
        plain.Seed(seed);
        const std::uint64_t start = plain.state();
        for (std::uint64_t k = 0; k <= 300; ++k) {
            // Compared before stepping, so plain has taken exactly k steps here. This covers k = 0
            // too, where the jump must return the start unchanged.
            ASSERT_EQ(SimRandom::Advance(start, k), plain.state()) << "seed " << seed << " k " << k;
            plain.Next();
        }
    }
    // Far jumps agree with jumps made of smaller ones.
    const std::uint64_t state = 0x0123456789ABCDEFu;
    EXPECT_EQ(SimRandom::Advance(state, 3884569),
              SimRandom::Advance(SimRandom::Advance(state, 3000000), 884569));
    EXPECT_EQ(SimRandom::JumpOf(1).multiplier, SimRandom::Multiplier);
    EXPECT_EQ(SimRandom::JumpOf(1).increment, 1u);
}

TEST(SimRandomBlock, ValuesAndCandidatesAreThePlainGeneratorsOneByOne) {
    constexpr std::size_t Lanes = SimRandomBlock::Lanes;
    for (std::uint32_t seed : seedTable()) {
        SimRandom plain;
        plain.Seed(seed);
        SimRandomBlock block(plain.state());
        // Many blocks, so every lane is checked across block boundaries.
        for (std::size_t chunk = 0; chunk < 2000; ++chunk) {
            // A new block already holds the eight values that follow the given state, so a round
            // reads first and steps last. Stepping first would lose the opening eight. Neither
            // read moves the block on.
            const auto values = SimRandomTestAccess::values(block);
            std::array<std::uint8_t, Lanes> numbers{};
            block.candidateNumbers(numbers.data());
            for (std::size_t j = 0; j < Lanes; ++j) {
                const std::uint32_t expected = plain.Next();
                ASSERT_EQ(values[j], expected) << "seed " << seed << " value " << chunk * 8 + j;
                ASSERT_EQ(numbers[j], expected % 49)
                    << "seed " << seed << " value " << chunk * 8 + j;
            }
            // A refused step leaves the values as they are.
            block.step();
        }
    }
}

// The candidates of eight values, each put in the upper half of a lane's state.
std::array<std::uint8_t, SimRandomBlock::Lanes>
candidatesOf(const std::array<std::uint32_t, SimRandomBlock::Lanes>& values) {
    std::array<std::uint64_t, SimRandomBlock::Lanes> states{};
    for (std::size_t j = 0; j < states.size(); ++j) {
        // The lower half is filled with set bits because the candidate has to come from the upper
        // half alone.
        states[j] = (std::uint64_t{values[j]} << 32) | 0x9E3779B9u;
    }
    // The state given here does not matter: setStates overwrites all the lanes.
    SimRandomBlock block(0);
    SimRandomTestAccess::setStates(block, states);
    std::array<std::uint8_t, SimRandomBlock::Lanes> numbers{};
    block.candidateNumbers(numbers.data());
    return numbers;
}

TEST(SimRandomBlock, TheRemainderHoldsAtEveryMultipleOfFortyNine) {
    // The candidate's remainder comes from a multiply and a truncation: check
    // it where it is most likely to slip, either side of multiples of 49, and
    // at the largest values.
    std::vector<std::uint32_t> values;
    // Taking every 997th multiple keeps the loop short while still spanning the full 31 bits. The
    // check inside is needed because the last multiples plus 47 or 48 can pass the largest value.
    for (std::uint64_t q = 0; q * 49 <= 0x7FFFFFFFu; q += 997) {
        for (std::uint64_t value : {q * 49, q * 49 + 1, q * 49 + 47, q * 49 + 48}) {
            if (value <= 0x7FFFFFFFu) {
                values.push_back(static_cast<std::uint32_t>(value));
            }
        }
    }
    for (std::uint32_t value = 0x7FFFFFFFu - 100000; value <= 0x7FFFFFFFu; ++value) {
        values.push_back(value);
        if (value == 0x7FFFFFFFu) {
            break;
        }
    }
    // Values go in eight at a time, so the list is filled up to a multiple of eight: 13 values
    // would become 16. The filler 48 is an ordinary value and is checked like the others.
    values.resize((values.size() + 7) / 8 * 8, 48u);
    for (std::size_t i = 0; i < values.size(); i += 8) {
        std::array<std::uint32_t, SimRandomBlock::Lanes> eight{};
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(i), 8, eight.begin());
        const auto numbers = candidatesOf(eight);
        for (std::size_t j = 0; j < eight.size(); ++j) {
            ASSERT_EQ(numbers[j], eight[j] % 49) << eight[j];
        }
    }
}

} // namespace
} // namespace poolwise
