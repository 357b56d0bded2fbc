// The check of the syndicate against the week's draw.

#include "FakeDrawControls.h"
#include "draw_check/DrawWindowLogic.h"

#include <gtest/gtest.h>

#include <functional>

namespace poolwise {
namespace {

using Line = std::array<int, NumbersPerLine>; // numbers 1..49

// In box order, with the bonus last. The record keeps each number one lower, so this draw is
// stored as 0 to 5 with bonus 6.
constexpr std::array<int, DrawBoxes> TheDraw{1, 2, 3, 4, 5, 6, 7}; // bonus 7

// Presses the check button, Button2Click, on fake controls. Tests set the members, prizes and
// boxes, then compare the result list, the total label, the messages and the lottery record.
class DrawCheck : public ::testing::Test {
protected:
    // set_combos puts each box on its first item, so it has to come before pickDraw. The other way
    // round the draw would be seven ones, which the check refuses as repeats.
    DrawCheck() {
        logic.set_combos();
        ui.pickDraw(TheDraw);
    }

    // Members as the main window's snapshot leaves them.
    void members(const std::vector<std::pair<std::string, Line>>& list) {
        // Slots past the end of the list keep what an earlier call put there; only the count says
        // how many are in use.
        main.MemberCount = static_cast<std::int32_t>(list.size());
        for (std::size_t m = 0; m < list.size(); ++m) {
            main.MemberNames[m] = list[m].first;
            for (std::size_t k = 0; k < NumbersPerLine; ++k) {
                // Members hold numbers from 0, so 1 to 49 become 0 to 48.
                main.MemberNumbers[m][k] = list[m].second[k] - 1;
            }
        }
    }

    // Counts the big-win messages by their title and checks the wording of each on the way. A
    // message with wrong wording fails the test but is still counted.
    std::size_t bigWins() const {
        std::size_t count = 0;
        for (const Message& message : ui.messages) {
            if (message.title == "Check this weeks payouts") {
                EXPECT_EQ(message.text, "This is possibly a big win!");
                EXPECT_EQ(message.icon, MessageIcon::Warning);
                EXPECT_EQ(message.buttons, MessageButtons::Ok);
                ++count;
            }
        }
        return count;
    }

    // The assertion on the size guards the indexing below it; when it fails it leaves this helper
    // only, and the calling test goes on. A refusal sets the stored total to 0, although the list
    // and label on view stay as they were.
    void expectRefused() {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Whoops");
        EXPECT_EQ(ui.messages[0].text,
                  "There was a problem with the numbers.\n"
                  "The most likely cause is at least one number is duplicated.\n"
                  "Please check your entries, then try again.");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(lottery.TotalWinnings, 0u);
    }

    // logic works on these objects in place, so tests can change them between clicks. It has to
    // stay declared after them, because members are built in order of declaration and destroyed in
    // reverse.
    MainState main;
    LotteryState lottery;
    testing::FakeDrawControls ui;
    DrawWindowLogic logic{main, lottery, ui};
};

// One member against the draw 1 2 3 4 5 6, bonus 7.
TEST_F(DrawCheck, EachTierAddsItsPrizeAndFormsItsLine) {
    // Each case names a line, the prizes and the outcome. The bonus matters only beside five main
    // matches: with two or four it adds nothing. Only the three-match line prints its prize; the
    // higher tiers print a question mark.
    struct Case {
        const char* what;
        Line line;
        std::array<std::uint32_t, PrizeTiers> payout;
        const char* expectedLine; // nullptr: no line
        std::uint64_t total;
        const char* label;
        std::size_t bigWins;
    };
    // The slots run three, four, five, five and the bonus, six. A line of 1 2 3 4 5 15 therefore
    // takes slot 2, which is 2000.
    const std::array<std::uint32_t, PrizeTiers> defaults{10, 80, 2000, 120000, 1500000};
    // Small enough to keep each total at or below 100. This separates two rules: the big-win
    // message follows the tier, while the label follows the amount, so a six worth 90 gives the
    // message and still the plain label.
    const std::array<std::uint32_t, PrizeTiers> changed{25, 50, 60, 70, 90};
    // clang-format off
    const Case cases[] = {
        {"no match",                          {10, 11, 12, 13, 14, 15}, defaults, nullptr,                                        0,       "Total winnings = £0",        0},
        {"two and the bonus",                 {1, 2, 7, 13, 14, 15},    defaults, nullptr,                                        0,       "Total winnings = £0",        0},
        {"three",                             {1, 2, 3, 13, 14, 15},    defaults, "Ann has a 3 number match, winning £10",        10,      "Total winnings = £10",       0},
        {"four",                              {4, 3, 2, 1, 14, 15},     defaults, "Ann has a 4 number match, winning £?",         80,      "Total winnings = £80",       0},
        {"four and the bonus",                {1, 2, 3, 4, 7, 15},      defaults, "Ann has a 4 number match, winning £?",         80,      "Total winnings = £80",       0},
        {"five",                              {1, 2, 3, 4, 5, 15},      defaults, "Ann has a 5 number match, winning £?",         2000,    "Check this weeks payouts!!", 0},
        {"five and the bonus",                {6, 2, 3, 4, 5, 7},       defaults, "Ann has a 5 number + bonus match, winning £?", 120000,  "Check this weeks payouts!!", 1},
        {"six",                               {6, 5, 4, 3, 2, 1},       defaults, "Ann has a 6 number match, winning £?",         1500000, "Check this weeks payouts!!", 1},
        {"three, changed prize",              {1, 2, 3, 13, 14, 15},    changed,  "Ann has a 3 number match, winning £25",        25,      "Total winnings = £25",       0},
        {"four, changed prize",               {1, 2, 3, 4, 14, 15},     changed,  "Ann has a 4 number match, winning £?",         50,      "Total winnings = £50",       0},
        {"five, changed prize",               {1, 2, 3, 4, 5, 15},      changed,  "Ann has a 5 number match, winning £?",         60,      "Total winnings = £60",       0},
        {"five and the bonus, changed prize", {1, 2, 3, 4, 5, 7},       changed,  "Ann has a 5 number + bonus match, winning £?", 70,      "Total winnings = £70",       1},
        {"six, changed prize",                {1, 2, 3, 4, 5, 6},       changed,  "Ann has a 6 number match, winning £?",         90,      "Total winnings = £90",       1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        // A leftover line, so that an empty list for a losing member proves the check clears old
        // results first.
        ui.results = {"from last week"};
        lottery.Record.Payout = c.payout;
        members({{"Ann", c.line}});
        logic.Button2Click();
        if (c.expectedLine) {
            EXPECT_EQ(ui.results, std::vector<std::string>{c.expectedLine});
        } else {
            EXPECT_TRUE(ui.results.empty());
        }
        EXPECT_EQ(lottery.TotalWinnings, c.total);
        EXPECT_EQ(ui.total, c.label);
        EXPECT_EQ(bigWins(), c.bigWins);
        // No message other than the counted ones may appear, so an ordinary win passes silently.
        EXPECT_EQ(ui.messages.size(), c.bigWins);
    }
}

TEST_F(DrawCheck, StoresTheChosenItemsAsTheDraw) {
    ui.pickDraw({49, 12, 3, 40, 5, 26, 17});
    logic.Button2Click();
    // The draw is kept in box order, not sorted, and one lower: 49 becomes 48 and the bonus 17
    // becomes 16.
    EXPECT_EQ(lottery.Record.Drawn, (NumberRow{48, 11, 2, 39, 4, 25}));
    EXPECT_EQ(lottery.Record.Bonus, 16);
}

// Bob matches nothing, and Di has 5, 6 and the bonus 7, which is only two main numbers. Neither
// may leave an empty line between the winners. The total is 10 + 80 + 10 = 100, the highest amount
// the label still spells out.
TEST_F(DrawCheck, ListsWinnersInMemberOrderWithoutGaps) {
    members({{"Ann", {1, 2, 3, 10, 11, 12}},
             {"Bob", {20, 21, 22, 23, 24, 25}},
             {"Cy", {1, 2, 3, 4, 30, 31}},
             {"Di", {5, 6, 7, 32, 33, 34}},
             {"Ed", {4, 5, 6, 40, 41, 42}}});
    logic.Button2Click();
    EXPECT_EQ(ui.results, (std::vector<std::string>{"Ann has a 3 number match, winning £10",
                                                    "Cy has a 4 number match, winning £?",
                                                    "Ed has a 3 number match, winning £10"}));
    EXPECT_EQ(lottery.TotalWinnings, 100u);
    EXPECT_EQ(ui.total, "Total winnings = £100");
}

TEST_F(DrawCheck, ReadsOnlyTheSnapshotMembers) {
    members({{"Ann", {1, 2, 3, 10, 11, 12}}, {"Old", {1, 2, 3, 4, 5, 6}}});
    // Reading the stale slot too would add a six-match prize of 1500000 and a big-win message.
    main.MemberCount = 1; // "Old" is a stale slot from an earlier snapshot
    logic.Button2Click();
    EXPECT_EQ(ui.results.size(), 1u);
    EXPECT_EQ(lottery.TotalWinnings, 10u);
    EXPECT_EQ(bigWins(), 0u);
}

TEST_F(DrawCheck, OneBigWinMessagePerMemberBeforeTheirLineIsListed) {
    members({{"Ann", {1, 2, 3, 10, 11, 12}},
             {"Bob", {1, 2, 3, 4, 5, 6}},
             {"Cy", {1, 2, 3, 4, 5, 30}},
             {"Di", {1, 2, 3, 4, 5, 7}}});
    std::vector<std::size_t> listedWhileShown;
    // Notes how long the result list is at the moment each message is up, which shows the order of
    // message and line.
    ui.whileMessageShown = [&](const Message&) { listedWhileShown.push_back(ui.results.size()); };
    logic.Button2Click();
    EXPECT_EQ(bigWins(), 2u);
    // Bob's message comes when only Ann is listed, Di's when Ann, Bob and Cy are. Cy's five
    // without the bonus brings no message.
    EXPECT_EQ(listedWhileShown, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(ui.results.size(), 4u);
    EXPECT_EQ(lottery.TotalWinnings, 10u + 1500000u + 2000u + 120000u);
    EXPECT_EQ(ui.total, "Check this weeks payouts!!");
}

// The amount is shown up to and including 100, and from 101 the label asks for a check. The last
// value has its low 32 bits all zero, so a total cut to 32 bits would wrongly read as £0.
TEST_F(DrawCheck, TotalLabel) {
    struct Case {
        std::uint64_t total;
        const char* label;
    };
    // clang-format off
    const Case cases[] = {
        {0,                      "Total winnings = £0"},
        {1,                      "Total winnings = £1"},
        {99,                     "Total winnings = £99"},
        {100,                    "Total winnings = £100"},
        {101,                    "Check this weeks payouts!!"},
        {std::uint64_t{1} << 40, "Check this weeks payouts!!"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(TotalWinningsText(c.total), c.label) << c.total;
    }
}

TEST_F(DrawCheck, EveryAcceptedCheckSetsTheLabel) {
    members({{"Ann", {1, 2, 3, 10, 11, 12}}});
    // Slot 0 is the three-match prize, so Ann's single win moves the total across the limit: 101,
    // then 100, then nothing once her line misses. The label has to follow in both directions.
    lottery.Record.Payout[0] = 101;
    logic.Button2Click();
    EXPECT_EQ(ui.total, "Check this weeks payouts!!");
    lottery.Record.Payout[0] = 100;
    logic.Button2Click();
    EXPECT_EQ(ui.total, "Total winnings = £100");
    EXPECT_EQ(ui.results, std::vector<std::string>{"Ann has a 3 number match, winning £100"});
    members({{"Ann", {40, 41, 42, 43, 44, 45}}});
    logic.Button2Click();
    EXPECT_EQ(ui.total, "Total winnings = £0");
    EXPECT_TRUE(ui.results.empty());
}

TEST_F(DrawCheck, SumsEveryPrizeWithoutWrapping) {
    std::vector<std::pair<std::string, Line>> all;
    for (int m = 0; m < MaxMembers; ++m) {
        std::string name = std::to_string(m);
        name.insert(name.begin(), 'M'); // "M" + to_string() trips GCC 12's -Wrestrict at -O3
        all.push_back({name, {1, 2, 3, 4, 5, 6}});
    }
    members(all);
    // The six-match prize, close to the top of 32 bits. Fifty of them make 200000000000, so the
    // sum needs 64 bits although each prize fits in 32.
    lottery.Record.Payout[4] = 4000000000u;
    logic.Button2Click();
    EXPECT_EQ(lottery.TotalWinnings, std::uint64_t{50} * 4000000000u);
    EXPECT_EQ(ui.results.size(), 50u);
    EXPECT_EQ(bigWins(), 50u);
}

// The two escaped bytes are single characters in the name's code page and come out as UTF-8 in the
// list. The percent signs must survive, so a name cannot be used as a format string. An empty name
// still gets its line, which then starts with the space.
TEST_F(DrawCheck, NamesAreConvertedFromTheirCodePageAndKeptLiteral) {
    members({{"Zo\xEB \xA3%d%s", {1, 2, 3, 10, 11, 12}}, {"", {1, 2, 3, 4, 11, 12}}});
    logic.Button2Click();
    EXPECT_EQ(ui.results, (std::vector<std::string>{"Zoë £%d%s has a 3 number match, winning £10",
                                                    " has a 4 number match, winning £?"}));
}

TEST_F(DrawCheck, RunningTwiceGivesTheSameResult) {
    members({{"Ann", {1, 2, 3, 10, 11, 12}}, {"Bob", {1, 2, 3, 4, 5, 7}}});
    logic.Button2Click();
    const auto firstList = ui.results;
    const auto firstTotal = lottery.TotalWinnings;
    logic.Button2Click();
    EXPECT_EQ(ui.results, firstList);
    EXPECT_EQ(lottery.TotalWinnings, firstTotal);
    // Messages are not cleared between the clicks, so Bob's five and the bonus is counted once for
    // each run.
    EXPECT_EQ(bigWins(), 2u);
}

// A refused draw leaves the last good result on view.
TEST_F(DrawCheck, RefusesAMissingOrRepeatedNumber) {
    using testing::FakeDrawControls;
    // The drawn and bonus fields give the record expected after the refusal. It holds the chosen
    // item of each box, with -1 where there is none. In the last case the 30 in box 0 is valid,
    // but the failing 50 keeps typed numbers from being chosen, so both boxes give -1.
    struct Case {
        const char* what;
        std::function<void(FakeDrawControls&)> enter;
        NumberRow drawn;
        std::int32_t bonus;
    };
    // clang-format off
    const Case cases[] = {
        {"a freshly opened window",               [](FakeDrawControls& f) { f.pickDraw({1, 1, 1, 1, 1, 1, 1}); }, {0, 0, 0, 0, 0, 0},   0},
        {"a repeated main number",                [](FakeDrawControls& f) { f.pickDraw({9, 2, 3, 4, 9, 6, 7}); }, {8, 1, 2, 3, 8, 5},   6},
        {"the bonus repeating a main number",     [](FakeDrawControls& f) { f.pickDraw({1, 2, 3, 4, 5, 6, 3}); }, {0, 1, 2, 3, 4, 5},   2},
        {"a box with no chosen item",             [](FakeDrawControls& f) { f.type(2, ""); },                     {0, 1, -1, 3, 4, 5},  6},
        {"a bonus typed as a letter",             [](FakeDrawControls& f) { f.type(BonusBox, "x"); },             {0, 1, 2, 3, 4, 5},   -1},
        {"a valid number typed beside a bad one", [](FakeDrawControls& f) { f.type(0, "30"); f.type(5, "50"); },  {-1, 1, 2, 3, 4, -1}, 6},
    };
    // clang-format on
    members({{"Ann", {1, 2, 3, 10, 11, 12}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an accepted draw, so there is a known list and label that the
        // refusal must leave alone.
        ui.pickDraw(TheDraw);
        logic.Button2Click();
        ASSERT_EQ(ui.total, "Total winnings = £10");
        ui.messages.clear();

        c.enter(ui);
        // A value no check here produces, so the 0 wanted by expectRefused must have been written
        // by the refused click.
        lottery.TotalWinnings = 1234;
        logic.Button2Click();
        expectRefused();
        EXPECT_EQ(ui.results, std::vector<std::string>{"Ann has a 3 number match, winning £10"});
        EXPECT_EQ(ui.total, "Total winnings = £10");
        // Unlike the list and label, the record is overwritten even by a refused draw.
        EXPECT_EQ(lottery.Record.Drawn, c.drawn);
        EXPECT_EQ(lottery.Record.Bonus, c.bonus);
    }
}

// A valid number typed rather than chosen is checked as that number.
TEST_F(DrawCheck, ChecksTypedNumbersAsTheyRead) {
    // With the typed boxes the draw is 11 2 3 4 10 6, bonus 12. Ann has the first five and the
    // bonus, hence the one big-win message.
    members({{"Ann", {11, 2, 3, 4, 10, 12}}});
    ui.type(0, "11");
    ui.type(4, " 10");
    // Only the first four characters are read, so this is "0012". The record holds 11, and the box
    // text is rewritten to "12" when the item is chosen.
    ui.type(BonusBox, "00129"); // read as 12
    logic.Button2Click();
    EXPECT_TRUE(ui.messages.size() == 1u && ui.messages[0].title == "Check this weeks payouts");
    EXPECT_EQ(ui.results, std::vector<std::string>{"Ann has a 5 number + bonus match, winning £?"});
    EXPECT_EQ(lottery.Record.Drawn, (NumberRow{10, 1, 2, 3, 9, 5}));
    EXPECT_EQ(lottery.Record.Bonus, 11);
    EXPECT_EQ(ui.chosen[BonusBox], 11);
    EXPECT_EQ(ui.texts[BonusBox], "12");
}

} // namespace
} // namespace poolwise
