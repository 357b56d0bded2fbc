// What a run keeps for its chart and its tooltips: a total a week, the run's
// settings and tallies, and the odds beside what was seen.

#include "FakeSimulationControls.h"
#include "simulation/OddsTips.h"
#include "simulation/SimulationLogic.h"
#include "simulation/SimulationRun.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace poolwise {
namespace {

// Checks what is kept of a run at two levels. RunWeeks is called directly to compare its weekly
// totals with the same weeks played singly. SimulationLogic is then driven through fake controls:
// Button1Click plays a run, shownRun gives its record, and the labels and tips must tell the same
// figures. In both, slot 0 holds the totals and slots 1 to 5 the tiers. Button2Click drops the run
// again.
MainState syndicateOf(int members, std::uint32_t seed) {
    MainState main;
    std::mt19937 pick(seed);
    std::array<std::int32_t, HighestNumber> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int j = 0; j < members; ++j) {
        // The standard does not fix how shuffle uses the generator, so a seed may give other lines
        // with another library. Expected values are therefore not tied to particular lines.
        std::shuffle(numbers.begin(), numbers.end(), pick);
        std::copy_n(numbers.begin(), NumbersPerLine,
                    main.MemberNumbers[static_cast<std::size_t>(j)].begin());
        main.MemberNames[static_cast<std::size_t>(j)] = "Member " + std::to_string(j + 1);
    }
    main.MemberCount = members;
    return main;
}

// The per-week totals of one long run equal the totals of the same weeks
// played one week at a time from the same generator, and add up to the run's total.
TEST(RunRecord, WeekTotalsAddUpToTheRunAndMatchWeekByWeekRuns) {
    struct Case {
        int members;
        std::int32_t weeks;
        std::uint32_t seed;
    };
    // The case of no weeks must give an empty list and a total of zero.
    const Case cases[] = {{1, 52, 0}, {7, 300, 12345}, {50, 520, 99}, {3, 0, 1}};
    for (const Case& c : cases) {
        const MainState main = syndicateOf(c.members, c.seed);
        LotteryState whole;
        whole.Record.Weeks = c.weeks;
        SimRandom random;
        random.Seed(c.seed);
        ResultLines lines;
        std::vector<std::uint64_t> weeks{7, 7, 7}; // replaced, not added to
        RunWeeks(whole, main, random, lines, &weeks);

        // An assertion, because the loop below indexes the list by week.
        ASSERT_EQ(weeks.size(), static_cast<std::size_t>(c.weeks));
        // The starting value sets the type of the sum; a plain 0 would add up in int.
        EXPECT_EQ(std::accumulate(weeks.begin(), weeks.end(), std::uint64_t{0}),
                  whole.TotalWinnings);

        // One generator runs through all the single weeks, while the state is new each week, so
        // TotalWinnings is that week's alone.
        SimRandom stepwise;
        stepwise.Seed(c.seed);
        for (std::int32_t w = 0; w < c.weeks; ++w) {
            LotteryState one;
            one.Record.Weeks = 1;
            ResultLines oneLines;
            RunWeeks(one, main, stepwise, oneLines);
            ASSERT_EQ(weeks[static_cast<std::size_t>(w)], one.TotalWinnings)
                << c.members << " members, week " << w;
        }
        // Equal states show that a long run takes no more random numbers than its weeks do, with
        // none extra at its start or end. With no weeks the generator must be left as seeded.
        EXPECT_EQ(stepwise.state(), random.state());
    }
}

class RunRecordLogic : public ::testing::Test {
protected:
    RunRecordLogic() {
        main = syndicateOf(30, 5);
        logic.FormCreate(0);
        logic.showSettings();
    }

    MainState main;
    LotteryState lottery;
    testing::FakeSimulationControls ui;
    // Declared last because it is built from references to the three members above, which must
    // exist first and outlive it.
    SimulationLogic logic{lottery, main, ui};
};

TEST_F(RunRecordLogic, BeforeARunTheTipsGiveTheOddsAlone) {
    EXPECT_EQ(logic.shownRun(), nullptr);
    EXPECT_EQ(ui.tips[1], "3 Number matches: 1 in 56.66 per line");
    EXPECT_EQ(ui.tips[2], "4 Number matches: 1 in 1,032.40 per line");
    EXPECT_EQ(ui.tips[3], "5 Number matches: 1 in 55,491.33 per line");
    EXPECT_EQ(ui.tips[4], "5 Number + Bonus matches: 1 in 2,330,636 per line");
    EXPECT_EQ(ui.tips[5], "6 Number matches: 1 in 13,983,816 per line");
    EXPECT_EQ(ui.tips[0], TotalsTip(lottery.Record.Payout));

    // A prize changed before a run changes what a line should win.
    ui.edits = {"52", "1000", "80", "2000", "120000", "1500000"};
    // The test calls the handler itself after filling the boxes. The first box is the weeks and
    // the others are the prizes in tier order.
    logic.changed();
    // Raising the lowest prize from 10 to 1000 gives 250,627,600 / 13,983,816, which is 17.92.
    EXPECT_NE(ui.tips[0].find("£17.92 a line"), std::string::npos) << ui.tips[0];
}

TEST_F(RunRecordLogic, AfterARunTheTipsAndRecordDescribeIt) {
    logic.Button1Click();
    const RunRecord* run = logic.shownRun();
    // Stops the test here if there is no run, since the pointer is followed below.
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->weeks, 52);
    EXPECT_EQ(run->members, 30);
    // 30 members x 52 weeks is 1,560 lines, and at £1 a line the expenditure is the same figure.
    EXPECT_EQ(run->lines(), 1560);
    EXPECT_EQ(run->expenditure, 1560);
    EXPECT_EQ(run->names.size(), 30u);
    EXPECT_EQ(run->names[29], "Member 30");
    EXPECT_EQ(run->weekWinnings.size(), 52u);
    EXPECT_EQ(std::accumulate(run->weekWinnings.begin(), run->weekWinnings.end(), std::uint64_t{0}),
              run->winnings);
    EXPECT_EQ(ui.labels[0],
              "Total winnings £" + std::to_string(run->winnings) + ", Total expenditure £1560");

    for (int t = 0; t < PrizeTiers; ++t) {
        // The label's count is the count the tip says was seen.
        const std::string& label = ui.labels[static_cast<std::size_t>(t) + 1];
        // The count is the last word of the label, so everything after the last space is taken.
        const std::string seen = label.substr(label.rfind(' ') + 1);
        EXPECT_EQ(std::to_string(run->tally[static_cast<std::size_t>(t)]), seen);
        const std::string& tip = ui.tips[static_cast<std::size_t>(t) + 1];
        EXPECT_NE(tip.find(" in 1,560 lines; seen " + seen), std::string::npos) << tip;
    }
    EXPECT_NE(ui.tips[1].find("expected 27.5 in 1,560 lines"), std::string::npos) << ui.tips[1];
    // 1,560 lines x 0.44879 is 700.11, from the default prizes.
    EXPECT_NE(ui.tips[0].find("£700.11 in 1,560 lines"), std::string::npos) << ui.tips[0];
    EXPECT_NE(ui.tips[0].find("won £" + std::to_string(run->winnings)), std::string::npos);

    // The tallies themselves are zeroed after the run as before.
    EXPECT_EQ(lottery.Record.MatchTally, (std::array<std::int32_t, PrizeTiers>{}));
    // The record read above keeps its own figures, so they survive this reset.
    EXPECT_EQ(lottery.TotalWinnings, 0u);
}

TEST_F(RunRecordLogic, CancelForgetsTheRunAndARefusedRunKeepsIt) {
    logic.Button1Click();
    const std::string tipAfterRun = ui.tips[1];

    // One week over the limit makes the next click a refused run. The record and the tip must
    // still be those of the 52 weeks before it.
    lottery.Record.Weeks = WeeksLimit + 1;
    logic.Button1Click();
    ASSERT_NE(logic.shownRun(), nullptr);
    EXPECT_EQ(logic.shownRun()->weeks, 52);
    EXPECT_EQ(ui.tips[1], tipAfterRun);

    // Cancelling drops the record and the result lines together, and the tips go back to the odds
    // alone.
    logic.Button2Click();
    EXPECT_EQ(logic.shownRun(), nullptr);
    EXPECT_EQ(logic.shownLines().size(), 0u);
    EXPECT_EQ(ui.tips[1], "3 Number matches: 1 in 56.66 per line");
}

} // namespace
} // namespace poolwise
