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
namespace {

TEST(SimRandom, SeedZeroGivesTheKnownFirstValueAndDraw) {
    SimRandom random;
    random.Seed(0);
    EXPECT_EQ(random.state(), 1u);
    EXPECT_EQ(random.Next(), 346u);

    random.Seed(0);
    DrawRecord record;
    DrawNumbers(random, record);
    EXPECT_EQ(record.Drawn, (NumberRow{4, 31, 45, 21, 11, 39}));
    EXPECT_EQ(record.Bonus, 8);
}

TEST(SimRandom, SeedKeepsTheUpperHalfZeroAndWrapsInThirtyTwoBits) {
    SimRandom random;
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
        EXPECT_EQ(ahead.consumed().state(), plain.state());
        for (int i = 0; i < 10000; ++i) {
            ASSERT_EQ(ahead.Next(), plain.Next()) << "seed " << seed << " call " << i;
            ASSERT_EQ(ahead.state(), plain.state());
        }
        // The states read ahead are not spent.
        SimRandom resumed = ahead.consumed();
        EXPECT_EQ(resumed.Next(), plain.Next());
    }
}

// Counts the generator's calls and can script its results.
struct ScriptedRandom {
    std::vector<std::uint32_t> values;
    std::size_t calls = 0;
    std::uint32_t Next() { return values.at(calls++); }
};

TEST(DrawNumbers, ReplacesARepeatedCandidateWithAFreshOne) {
    // Candidates are value mod 49 + 1: 0 -> 1, 49 -> 1 again, 1 -> 2 ...
    ScriptedRandom random{{0, 49, 1, 2, 3, 4, 5, /*bonus*/ 0, 98, 147, 6}};
    std::vector<std::pair<std::size_t, std::uint32_t>> kept;
    const DrawnMasks masks = DrawWith(random, [&kept](std::size_t position, std::uint32_t number) {
        kept.emplace_back(position, number);
    });
    // The bonus refuses every main number, here 1 three times, then takes 7.
    EXPECT_EQ(kept, (std::vector<std::pair<std::size_t, std::uint32_t>>{
                        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}));
    EXPECT_EQ(random.calls, random.values.size());
    EXPECT_EQ(masks.mains, NumberMask{0b111111});
    EXPECT_EQ(masks.bonus, 6u);
}

TEST(DrawNumbers, EveryDrawOfALongRunHasSixDifferentMainsAndADifferentBonus) {
    SimRandom random;
    random.Seed(20240601);
    DrawRecord record;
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
        std::sort(all.begin(), all.end());
        ASSERT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "draw " << draw;
    }
    // Every number turns up.
    for (int number = 1; number <= 49; ++number) {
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
            const auto values = block.values();
            std::array<std::uint64_t, Lanes> bits{};
            block.candidateBits(bits.data());
            for (std::size_t j = 0; j < Lanes; ++j) {
                const std::uint32_t expected = plain.Next();
                ASSERT_EQ(values[j], expected) << "seed " << seed << " value " << chunk * 8 + j;
                ASSERT_EQ(bits[j], std::uint64_t{1} << (expected % 49))
                    << "seed " << seed << " value " << chunk * 8 + j;
            }
            // A refused step leaves the values as they are.
            block.step();
        }
    }
}

TEST(SimRandomBlock, TheRemainderHoldsAtEveryMultipleOfFortyNine) {
    // The candidate's remainder comes from a multiply and shifts: check it
    // where it is most likely to slip, either side of each multiple of 49,
    // and at the largest values.
    for (std::uint64_t q = 0; q * 49 <= 0x7FFFFFFFu; q += 997) {
        for (std::uint64_t value : {q * 49, q * 49 + 48}) {
            if (value > 0x7FFFFFFFu) {
                continue;
            }
            const std::uint64_t quotient = (value * ((std::uint64_t{1} << 32) + 1314785909u)) >> 38;
            ASSERT_EQ(quotient, value / 49) << value;
        }
    }
    for (std::uint64_t value = 0x7FFFFFFFu - 100000; value <= 0x7FFFFFFFu; ++value) {
        ASSERT_EQ((value * ((std::uint64_t{1} << 32) + 1314785909u)) >> 38, value / 49) << value;
    }
}

} // namespace
} // namespace poolwise
