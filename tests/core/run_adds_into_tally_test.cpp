// A run adds into the draw record's MatchTally and the running TotalWinnings
// rather than starting them again: a second run goes on from the first.

#include "simulation/SimulationRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace poolwise {
namespace {

// Plays seeded runs into records that start empty or already hold wins, and compares the results
// exactly. A Tally is both the starting point and the outcome of runFrom, so one run can be fed
// into the next. The comparisons hold because the same seed and syndicate give the same draws.
MainState syndicateOf(int members, std::uint32_t seed) {
    MainState main;
    std::mt19937 pick(seed);
    std::array<std::int32_t, HighestNumber> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int j = 0; j < members; ++j) {
        // Shuffling the whole pool and taking its front gives a line without duplicates. The
        // numbers are kept from zero, one below those shown.
        std::shuffle(numbers.begin(), numbers.end(), pick);
        std::copy_n(numbers.begin(), NumbersPerLine,
                    main.MemberNumbers[static_cast<std::size_t>(j)].begin());
        main.MemberNames[static_cast<std::size_t>(j)] = "Member " + std::to_string(j + 1);
    }
    main.MemberCount = members;
    return main;
}

struct Tally {
    std::array<std::int32_t, PrizeTiers> tally{};
    std::uint64_t total = 0;
};

// `weeks` weeks from `random`, into a record that starts as `start`.
Tally runFrom(const Tally& start, const MainState& main, SimRandom& random, std::int32_t weeks) {
    LotteryState lottery;
    lottery.Record.Weeks = weeks;
    lottery.Record.MatchTally = start.tally;
    lottery.TotalWinnings = start.total;
    // RunWeeks needs somewhere to put its result lines; these tests do not look at them.
    ResultLines lines;
    RunWeeks(lottery, main, random, lines);
    return {lottery.Record.MatchTally, lottery.TotalWinnings};
}

TEST(RunAddsIntoTally, WhatARunFindsIsAddedToWhatTheRecordHeld) {
    const MainState main = syndicateOf(20, 3);
    // Every tier starts at a different count, so a tier that is reset or mixed up with another
    // shows.
    const Tally held{{5, 4, 3, 2, 1}, 1000};
    for (const std::uint32_t seed : {0u, 7u, 12345u}) {
        SimRandom fromZero;
        fromZero.Seed(seed);
        const Tally alone = runFrom({}, main, fromZero, 520);
        // Something was won, so adding and replacing differ.
        ASSERT_GT(alone.tally[0], 0) << seed;
        ASSERT_GT(alone.total, 0u) << seed;

        // A new generator with the same seed replays the draws of the run above.
        SimRandom fromHeld;
        fromHeld.Seed(seed);
        const Tally added = runFrom(held, main, fromHeld, 520);
        for (std::size_t tier = 0; tier < PrizeTiers; ++tier) {
            EXPECT_EQ(added.tally[tier], held.tally[tier] + alone.tally[tier])
                << "seed " << seed << ", tier " << tier;
        }
        EXPECT_EQ(added.total, held.total + alone.total) << seed;
    }
}

TEST(RunAddsIntoTally, TwoRunsTallyAsOneRunOfTheirWeeks) {
    const MainState main = syndicateOf(10, 8);
    SimRandom once;
    once.Seed(99);
    const Tally whole = runFrom({}, main, once, 600);

    SimRandom twice;
    twice.Seed(99);
    const Tally first = runFrom({}, main, twice, 250);
    ASSERT_GT(first.tally[0], 0);
    // The generator is not seeded again, so this run starts at week 251 of the 600.
    const Tally second = runFrom(first, main, twice, 350);
    EXPECT_EQ(second.tally, whole.tally);
    EXPECT_EQ(second.total, whole.total);
}

} // namespace
} // namespace poolwise
