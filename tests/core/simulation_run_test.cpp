/*
 * Checks the simulated lottery run against a slow, plainly written reference that draws and
 * matches for one member at a time. Tests of the window's logic fill the shared lottery and main
 * state, press Button1Click, and compare lines, labels and generator state with fixed values or
 * with referenceRun started from a copy of the generator. The parameterised suite calls
 * RunWeeksWith directly for a given draw source, and the last test ties the preferred source to
 * that tested list. Both sides must take random values in the same order, rejected ones included,
 * or their final states differ.
 */
#include "FakeSimulationControls.h"
#include "simulation/SimulationLogic.h"
#include "simulation/SimulationRun.h"
#include "syndicate/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace poolwise {
namespace {

// The run as the algorithm states it, step by step, without masks: the
// reference the window's run must match call for call.
struct ReferenceResult {
    std::vector<std::string> lines;
    // Indexed by tier: 0, 1 and 2 are three, four and five matches, 3 is five plus the bonus, 4 is
    // six. The same index picks the prize in Payout and the line format.
    std::array<std::int64_t, PrizeTiers> tally{};
    std::uint64_t total = 0;
    // After a run this holds the last member's draw of the last week, in the order drawn and as
    // 1..49; with no draws it stays all zero.
    NumberRow drawn{};
    std::int32_t bonus = 0;
};

// Maps one generator value to 1..49, so a value of 52 gives 52 % 49 + 1 = 4. Each call uses up
// exactly one value, also when the caller then rejects the number.
std::uint32_t candidate(SimRandom& random) {
    return random.Next() % 49 + 1;
}

// Advances the caller's generator, which is how the tests learn the state a run should end in. The
// loops go week by week and member by member inside a week; swapping them would hand the same
// draws to different members.
ReferenceResult referenceRun(const MainState& main, const DrawRecord& settings, SimRandom& random) {
    static const char* const formats[PrizeTiers] = {
        "%s has a 3 number match, winning £%d", "%s has a 4 number match, winning £%d",
        "%s has a 5 number match, winning £%d", "%s has a 5 number + bonus match, winning £%d",
        "%s has a 6 number match, winning £%d"};
    ReferenceResult result;
    for (std::int32_t w = 0; w < settings.Weeks; ++w) {
        for (std::int32_t j = 0; j < main.MemberCount; ++j) {
            NumberRow& drawn = result.drawn;
            for (std::size_t i = 0; i < 6; ++i) {
                std::int32_t c = static_cast<std::int32_t>(candidate(random));
                // Searches the first i places alone, because the later ones still hold numbers of
                // the previous draw. A repeat is replaced by drawing again, so a draw takes at
                // least seven values, the bonus included, and more when numbers repeat.
                while (std::find(drawn.begin(), drawn.begin() + static_cast<long>(i), c) !=
                       drawn.begin() + static_cast<long>(i)) {
                    c = static_cast<std::int32_t>(candidate(random));
                }
                drawn[i] = c;
            }
            std::int32_t bonus = static_cast<std::int32_t>(candidate(random));
            while (std::find(drawn.begin(), drawn.end(), bonus) != drawn.end()) {
                bonus = static_cast<std::int32_t>(candidate(random));
            }
            result.bonus = bonus;

            const NumberRow& row = main.MemberNumbers[static_cast<std::size_t>(j)];
            int matches = 0;
            bool holdsBonus = false;
            // Held values are the number minus one, hence value + 1 against the draw and bonus - 1
            // against the held value. Matches are counted per held position, so a number held
            // twice counts twice.
            for (std::int32_t value : row) {
                if (std::find(drawn.begin(), drawn.end(), value + 1) != drawn.end()) {
                    ++matches;
                }
                holdsBonus = holdsBonus || value == bonus - 1;
            }
            int tier = -1;
            if (matches == 3) {
                tier = 0;
            } else if (matches == 4) {
                tier = 1;
            } else if (matches == 5) {
                // The bonus matters at five matches and nowhere else: four matches plus the bonus
                // stay in tier 1.
                tier = holdsBonus ? 3 : 2;
            } else if (matches == 6) {
                tier = 4;
            }
            // The tier decides whether a line is listed, not the prize, so a win that pays 0 still
            // gets a line and a tally.
            if (tier < 0) {
                continue;
            }
            const auto t = static_cast<std::size_t>(tier);
            // Added up in 64 bits, since a few large prizes pass the 32-bit range.
            result.total += settings.Payout[t];
            ++result.tally[t];
            result.lines.push_back(Format(formats[t], main.MemberNames[static_cast<std::size_t>(j)],
                                          static_cast<std::int32_t>(settings.Payout[t])));
        }
    }
    return result;
}

// Builds the expected labels with the total first, so the tally of tier t stands at label t + 1.
// The caller works out spent as one pound per member per week.
std::array<std::string, TotalLabels> labelsOf(const ReferenceResult& r, std::int64_t spent) {
    return {Format("Total winnings £%d, Total expenditure £%d", static_cast<std::int64_t>(r.total),
                   spent),
            Format("3 Number matches %d", r.tally[0]),
            Format("4 Number matches %d", r.tally[1]),
            Format("5 Number matches %d", r.tally[2]),
            Format("5 Number + Bonus matches %d", r.tally[3]),
            Format("6 Number matches %d", r.tally[4])};
}

class SimulationRun : public ::testing::Test {
protected:
    SimulationRun() {
        // Each test gets a fresh fixture, so the form is created and its settings shown anew
        // before the test changes weeks, prizes or seed.
        logic.FormCreate(0);
        logic.showSettings();
    }

    // Appends at MemberCount and raises it; setting MemberCount back to 0 makes the next call
    // write slot 0 again. Numbers are given as held, so 3 stands for number 4.
    void addMember(const std::string& name, NumberRow numbersMinusOne) {
        const auto j = static_cast<std::size_t>(main.MemberCount++);
        main.MemberNames[j] = name;
        main.MemberNumbers[j] = numbersMinusOne;
    }

    // Runs and checks the result against the reference from the same generator state.
    ReferenceResult runAndCompare() {
        // The copy must be taken before the click, which advances the logic's own generator.
        // Starting from whatever state is current lets a test call this without seeding, or
        // several times in a row.
        SimRandom copy = logic.random();
        const ReferenceResult expected = referenceRun(main, lottery.Record, copy);
        logic.Button1Click();
        EXPECT_EQ(ui.lines, expected.lines);
        EXPECT_EQ(ui.labels,
                  labelsOf(expected, std::int64_t{main.MemberCount} * lottery.Record.Weeks));
        // Equal states show that the run used up as many random values as the reference, which
        // equal lines alone would not prove.
        EXPECT_EQ(logic.random().state(), copy.state());
        // Without a draw the reference's numbers stay zero, so there is no last draw to compare.
        if (lottery.Record.Weeks > 0 && main.MemberCount > 0) {
            EXPECT_EQ(lottery.Record.Drawn, expected.drawn);
            EXPECT_EQ(lottery.Record.Bonus, expected.bonus);
        }
        // Tallies and the total start from zero next time.
        EXPECT_EQ(lottery.Record.MatchTally, (std::array<std::int32_t, PrizeTiers>{}));
        EXPECT_EQ(lottery.TotalWinnings, 0u);
        return expected;
    }

    // Members are initialised in the order declared, so logic must stay below the three objects it
    // is built from. Tests change lottery and main directly between runs, and the logic works on
    // those same objects.
    LotteryState lottery;
    MainState main;
    testing::FakeSimulationControls ui;
    SimulationLogic logic{lottery, main, ui};
};

// Seed 0 first draws 4, 31, 45, 21, 11, 39 with the bonus 8.
TEST_F(SimulationRun, EachTierFromTheFirstDrawOfSeedZero) {
    struct Case {
        NumberRow numbers; // as held: number minus one
        std::string line;  // empty: no line
        std::string total;
        int tallyLabel; // 1..5, or 0 for none
        std::string tally;
    };
    const Case cases[] = {
        {{3, 30, 44, 20, 10, 38},
         "Ann has a 6 number match, winning £1500000",
         "Total winnings £1500000, Total expenditure £1",
         5,
         "6 Number matches 1"},
        // The bonus held as the sixth number: tier "5 + bonus" only.
        {{7, 30, 44, 20, 10, 3},
         "Ann has a 5 number + bonus match, winning £120000",
         "Total winnings £120000, Total expenditure £1",
         4,
         "5 Number + Bonus matches 1"},
        {{3, 30, 44, 20, 10, 0},
         "Ann has a 5 number match, winning £2000",
         "Total winnings £2000, Total expenditure £1",
         3,
         "5 Number matches 1"},
        {{3, 30, 44, 20, 0, 1},
         "Ann has a 4 number match, winning £80",
         "Total winnings £80, Total expenditure £1",
         2,
         "4 Number matches 1"},
        // The bonus adds nothing below five matches.
        {{3, 30, 44, 20, 7, 1},
         "Ann has a 4 number match, winning £80",
         "Total winnings £80, Total expenditure £1",
         2,
         "4 Number matches 1"},
        {{0, 30, 1, 20, 10, 2},
         "Ann has a 3 number match, winning £10",
         "Total winnings £10, Total expenditure £1",
         1,
         "3 Number matches 1"},
        {{3, 30, 7, 0, 1, 2}, "", "Total winnings £0, Total expenditure £1", 0, ""},
        {{0, 1, 2, 4, 5, 6}, "", "Total winnings £0, Total expenditure £1", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.empty() ? "no line" : c.line);
        // Reseeding makes each case meet the same first draw, and clearing MemberCount leaves Ann
        // as the sole member. For {0, 30, 1, 20, 10, 2} the matches are 31, 21 and 11, which is
        // tier 0 and £10.
        logic.random().Seed(0);
        main.MemberCount = 0;
        addMember("Ann", c.numbers);
        lottery.Record.Weeks = 1;
        logic.Button1Click();
        if (c.line.empty()) {
            EXPECT_TRUE(ui.lines.empty());
        } else {
            EXPECT_EQ(ui.lines, std::vector<std::string>{c.line});
        }
        EXPECT_EQ(ui.labels[0], c.total);
        // Label 0 is the total, checked above. A tally label without a win must read as its start
        // text, which also catches a win counted under two tiers.
        for (int label = 1; label < TotalLabels; ++label) {
            const std::string expected =
                label == c.tallyLabel ? c.tally : std::string(StartTotalLabels[label]);
            EXPECT_EQ(ui.labels[static_cast<std::size_t>(label)], expected);
        }
        // Holds for the cases without a line too, as the draw does not depend on what the member
        // holds.
        EXPECT_EQ(lottery.Record.Drawn, (NumberRow{4, 31, 45, 21, 11, 39}));
        EXPECT_EQ(lottery.Record.Bonus, 8);
    }
}

// Bob holds the same winning line as Ann but gets no result line: were one draw shared by all
// members in a week, both would be listed.
TEST_F(SimulationRun, EveryMemberGetsADrawOfItsOwn) {
    logic.random().Seed(0);
    addMember("Ann", {3, 30, 44, 20, 10, 38});
    addMember("Bob", {3, 30, 44, 20, 10, 38});
    lottery.Record.Weeks = 1;
    runAndCompare();
    ASSERT_FALSE(ui.lines.empty());
    EXPECT_EQ(ui.lines[0], "Ann has a 6 number match, winning £1500000");
    EXPECT_EQ(ui.lines.size(), 1u); // Bob's draw is the generator's second
}

TEST_F(SimulationRun, AZeroPrizeStillListsAndCounts) {
    logic.random().Seed(0);
    addMember("Ann", {7, 30, 44, 20, 10, 3});
    lottery.Record.Weeks = 1;
    // Index 3 is five plus the bonus, the tier Ann reaches here with 31, 45, 21, 11 and 4 matched
    // and 8 as the bonus.
    lottery.Record.Payout[3] = 0;
    logic.Button1Click();
    EXPECT_EQ(ui.lines, std::vector<std::string>{"Ann has a 5 number + bonus match, winning £0"});
    EXPECT_EQ(ui.labels[0], "Total winnings £0, Total expenditure £1");
    EXPECT_EQ(ui.labels[4], "5 Number + Bonus matches 1");
}

TEST_F(SimulationRun, ZeroWeeksMakeNoDraws) {
    addMember("Ann", {0, 1, 2, 3, 4, 5});
    // A real run comes first so that the labels differ from their start texts; otherwise the later
    // check for those texts would pass even if nothing had been reset.
    lottery.Record.Weeks = 20;
    logic.Button1Click();
    ASSERT_NE(ui.labels[0], StartTotalLabels[0]);
    const std::uint64_t before = logic.random().state();
    lottery.Record.Weeks = 0;
    logic.Button1Click();
    EXPECT_TRUE(ui.lines.empty());
    for (int label = 0; label < TotalLabels; ++label) {
        EXPECT_EQ(ui.labels[static_cast<std::size_t>(label)], StartTotalLabels[label]);
    }
    EXPECT_EQ(logic.random().state(), before);
}

TEST_F(SimulationRun, ThreeMembersOverAYearCostOneHundredAndFiftySixPounds) {
    logic.random().Seed(1700000000);
    addMember("Ann", {0, 1, 2, 3, 4, 5});
    addMember("Bob", {10, 20, 30, 40, 41, 42});
    addMember("Cy", {6, 13, 27, 33, 47, 48});
    lottery.Record.Weeks = 52;
    const ReferenceResult expected = runAndCompare();
    // 3 members x 52 weeks at one pound each make 156.
    EXPECT_EQ(ui.labels[0], Format("Total winnings £%d, Total expenditure £156",
                                   static_cast<std::int64_t>(expected.total)));
}

TEST_F(SimulationRun, NamesAreShownInUtf8) {
    logic.random().Seed(0);
    // The held name is Windows-1252: byte EB is e with diaeresis and 80 the euro sign. The
    // expected text spells out their UTF-8 bytes.
    addMember("Zo\xEB \x80", {3, 30, 44, 20, 10, 38});
    lottery.Record.Weeks = 1;
    logic.Button1Click();
    EXPECT_EQ(ui.lines, std::vector<std::string>{
                            "Zo\xC3\xAB \xE2\x82\xAC has a 6 number match, winning £1500000"});
}

TEST_F(SimulationRun, TheLimitRunsAndOneMoreWarnsChangingNothing) {
    addMember("Ann", {0, 1, 2, 3, 4, 5});
    // 10400 is 200 years of 52 weeks, the largest count accepted; 10401 is the first one refused.
    lottery.Record.Weeks = 10400;
    runAndCompare();
    EXPECT_TRUE(ui.messages.empty());
    // The winnings depend on the generator's state, so the fixed part is compared from the comma
    // onwards.
    EXPECT_EQ(ui.labels[0].substr(ui.labels[0].find(',')), ", Total expenditure £10400");

    const auto lines = ui.lines;
    const auto labels = ui.labels;
    const std::uint64_t state = logic.random().state();
    const NumberRow drawn = lottery.Record.Drawn;
    // A marker value: had the refused run cleared or added to the total before checking the weeks,
    // 77 would be gone.
    lottery.TotalWinnings = 77; // as the draw check may leave it
    lottery.Record.Weeks = 10401;
    logic.Button1Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Maybe a mistake?");
    EXPECT_EQ(
        ui.messages[0].text,
        "A bit OTT - anything over 10400 is over 200 years!\n\nNothing more than this please.");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.lines, lines);
    EXPECT_EQ(ui.labels, labels);
    EXPECT_EQ(logic.random().state(), state);
    EXPECT_EQ(lottery.Record.Drawn, drawn);
    EXPECT_EQ(lottery.TotalWinnings, 77u);
    EXPECT_EQ(lottery.Record.MatchTally, (std::array<std::int32_t, PrizeTiers>{}));
}

TEST_F(SimulationRun, TwoRunsInARowAreIndependent) {
    logic.random().Seed(42);
    addMember("Ann", {0, 1, 2, 3, 4, 5});
    addMember("Bob", {44, 45, 46, 47, 48, 20});
    lottery.Record.Weeks = 2000;
    const ReferenceResult first = runAndCompare();
    // Two empty lists would be equal, so the comparison of both runs at the end needs wins in the
    // first.
    ASSERT_GT(first.lines.size(), 0u);
    // A draw check in between leaves its total behind; the run starts from zero.
    lottery.TotalWinnings = 1000;
    const ReferenceResult second = runAndCompare();
    EXPECT_NE(first.lines, second.lines); // the generator continues
}

TEST_F(SimulationRun, ATotalBeyondThirtyTwoBitsShowsTheTrueSum) {
    logic.random().Seed(7);
    for (int j = 0; j < 10; ++j) {
        std::string name = std::to_string(j);
        name.insert(name.begin(), 'M'); // "M" + to_string() trips GCC 12's -Wrestrict at -O3
        // The largest j is 9, giving 9, 14, 19, 29, 39 and 47, so all held values stay within
        // 0..48 and none repeats in a row.
        addMember(name, {j, j + 5, j + 10, j + 20, j + 30, j + 38});
    }
    // The first edit is the weeks and the other five are the prizes; changed() takes them over.
    // 2000000000 still fits a signed 32-bit number, so each line shows its prize correctly while
    // the sum does not fit.
    ui.edits = {"520", "2000000000", "2000000000", "2000000000", "2000000000", "2000000000"};
    logic.changed();
    ASSERT_TRUE(ui.errors.empty());
    const ReferenceResult expected = runAndCompare();
    // Makes sure the seed gives enough wins for the test to mean something: two make 4000000000,
    // still below the limit of 4294967295, and three pass it.
    ASSERT_GT(expected.total, std::uint64_t{0xFFFFFFFF});
    std::int64_t wins = 0;
    for (std::int64_t count : expected.tally) {
        wins += count;
    }
    // With all prizes equal, the total is the number of wins times the prize, a second way to the
    // sum that does not rely on the reference's own adding.
    EXPECT_EQ(ui.labels[0], Format("Total winnings £%d, Total expenditure £5200",
                                   wins * std::int64_t{2000000000}));
}

// The tight run against the stated algorithm over many member tables,
// including lines the main window would refuse (repeats, numbers out of range).
TEST_F(SimulationRun, MatchesTheStatedAlgorithmCallForCall) {
    std::mt19937 pick(12345);
    std::uniform_int_distribution<std::int32_t> number(0, 48);
    std::uniform_int_distribution<std::int32_t> odd(-3, 60);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        main.MemberCount = 0;
        // Integer division spreads the member counts from 1 at trial 0 over 26 at trial 10 to 50
        // at trial 19.
        const int members = 1 + trial * 49 / 19;
        for (int j = 0; j < members; ++j) {
            NumberRow row{};
            for (std::int32_t& value : row) {
                // Trials 3, 7, 11, 15 and 19 use the wider range. Held values below 0 or above 48
                // stand for numbers outside 1..49 and must never match.
                value = (trial % 4 == 3) ? odd(pick) : number(pick);
            }
            std::string name = std::to_string(j);
            name.insert(name.begin(), 'P'); // "P" + to_string() trips GCC 12's -Wrestrict at -O3
            addMember(name, row);
        }
        lottery.Record.Weeks = 50 + trial * 7;
        // The lowest prize equals the trial number, so trial 0 also covers a tier that pays
        // nothing.
        lottery.Record.Payout = {static_cast<std::uint32_t>(trial), 80, 2000, 120000, 1500000};
        logic.random().Seed(static_cast<std::uint32_t>(trial * 7919));
        runAndCompare();
    }
}

TEST_F(SimulationRun, HoldingEveryNumberOfTheDrawTwiceCountsPositions) {
    // Repeats can come from a file; each position counts on its own.
    logic.random().Seed(0);
    // Stands for 4, 4, 31, 31, 45 and 45. All six positions find their number in the draw, so
    // three distinct numbers reach the top tier.
    addMember("Ann", {3, 3, 30, 30, 44, 44});
    lottery.Record.Weeks = 1;
    const ReferenceResult expected = runAndCompare();
    EXPECT_EQ(expected.lines,
              std::vector<std::string>{"Ann has a 6 number match, winning £1500000"});
}

// Each draw source's run against the step by step reference, from 1 week of
// 1 member to the largest run: every line, the tallies, the total, the last
// draw and the state the next run starts from; then a second run from that
// state, to show it continues exactly. A source this processor cannot run
// skips, by name.
class SimulationRunSources : public ::testing::TestWithParam<DrawSource> {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so RunWeeksWith is not called with a
        // source the processor cannot execute.
        if (!CanRun(GetParam())) {
            GTEST_SKIP() << DrawSourceName(GetParam()) << ": this processor cannot run it";
        }
    }
};

TEST_P(SimulationRunSources, RunsAgreeWithTheReferenceLineByLineAndLeaveTheSameState) {
    struct Size {
        std::int32_t weeks;
        int members;
    };
    // The last size makes 10400 x 50 = 520000 draws per run, enough to meet long rows of rejected
    // numbers.
    const Size sizes[] = {{1, 1}, {1, 50}, {3, 2}, {52, 3}, {520, 17}, {1000, 49}, {10400, 50}};
    const std::uint32_t seeds[] = {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu, 2024061501u};
    std::mt19937 pick(1515);
    std::uniform_int_distribution<std::int32_t> number(0, 48);
    for (const Size& size : sizes) {
        MainState main;
        main.MemberCount = size.members;
        for (int j = 0; j < size.members; ++j) {
            auto& row = main.MemberNumbers[static_cast<std::size_t>(j)];
            for (std::int32_t& value : row) {
                value = number(pick); // repeats within a line included
            }
            std::string name = std::to_string(j);
            name.insert(name.begin(), 'M'); // "M" + to_string() trips GCC 12's -Wrestrict at -O3
            main.MemberNames[static_cast<std::size_t>(j)] = name;
        }
        for (std::uint32_t seed : seeds) {
            SCOPED_TRACE(::testing::Message()
                         << size.weeks << " weeks x " << size.members << " members, seed " << seed);
            LotteryState lottery;
            lottery.Record.Weeks = size.weeks;
            ResultLines lines;
            SimRandom random;
            random.Seed(seed);
            // Copied once, before the first run. After that both generators advance on their own,
            // so the second run also checks that the first left the right state behind.
            SimRandom reference = random;
            for (int run = 0; run < 2; ++run) {
                const ReferenceResult expected = referenceRun(main, lottery.Record, reference);
                RunWeeksWith(GetParam(), lottery, main, random, lines);
                // Must stop the test on a mismatch, because the loop below indexes lines by the
                // reference's count. The same lines object serves both runs, so the second must
                // not keep lines of the first.
                ASSERT_EQ(lines.size(), expected.lines.size());
                for (std::size_t i = 0; i < expected.lines.size(); ++i) {
                    ASSERT_EQ(lines.line(i), expected.lines[i]) << "line " << i;
                }
                for (std::size_t t = 0; t < PrizeTiers; ++t) {
                    EXPECT_EQ(lottery.Record.MatchTally[t], expected.tally[t]);
                }
                EXPECT_EQ(lottery.TotalWinnings, expected.total);
                EXPECT_EQ(lottery.Record.Drawn, expected.drawn);
                EXPECT_EQ(lottery.Record.Bonus, expected.bonus);
                EXPECT_EQ(random.state(), reference.state());
                // Called directly, RunWeeksWith leaves its tallies and total in lottery, where the
                // checks above read them. They are cleared here because the reference counts each
                // run from zero.
                lottery.Record.MatchTally = {};
                lottery.TotalWinnings = 0;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachSource, SimulationRunSources, ::testing::ValuesIn(DrawSources),
                         [](const ::testing::TestParamInfo<DrawSource>& source) {
                             // The name becomes part of the test's name, so googletest needs it to
                             // be unique and free of spaces and punctuation.
                             return std::string(DrawSourceName(source.param));
                         });

// The run a user gets is one of the sources tested above, and one this
// processor runs, so it never skips.
TEST(SimulationRunPreferredSource, IsATestedSourceThisProcessorRuns) {
    const DrawSource preferred = PreferredDrawSource();
    EXPECT_TRUE(CanRun(preferred)) << DrawSourceName(preferred);
    EXPECT_NE(std::find(std::begin(DrawSources), std::end(DrawSources), preferred),
              std::end(DrawSources));
    // The widest wide path the processor runs.
    if (CanRun(DrawSource::WideAvx512)) {
        EXPECT_EQ(preferred, DrawSource::WideAvx512);
    } else if (CanRun(DrawSource::WideAvx2)) {
        EXPECT_EQ(preferred, DrawSource::WideAvx2);
    }
}

} // namespace
} // namespace poolwise
