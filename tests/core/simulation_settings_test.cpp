/*
 * Drives SimulationLogic through fake controls to check how six text edits become the weeks and
 * five prizes in the lottery record. The fixture creates the form and shows the settings, so a
 * test begins with the record's defaults in the edits. Tests then replace the texts and call
 * changed(), which takes them in order and stops at the first refusal, leaving a message in
 * ui.errors. The last tests press the buttons, which work on the same record, main state and
 * controls.
 */
#include "FakeSimulationControls.h"
#include "simulation/SimulationLogic.h"

#include <gtest/gtest.h>

namespace poolwise {
namespace {

// Members are built in the order they are declared, so logic comes last: it is given the other
// three. The constructor body runs after that.
class SimulationSettings : public ::testing::Test {
protected:
    SimulationSettings() {
        logic.FormCreate(0);
        logic.showSettings();
    }

    // Replaces all six texts without telling the logic, so a test must call changed() for them to
    // reach the record.
    void type(std::array<std::string, SettingEdits> texts) { ui.edits = std::move(texts); }
    std::array<std::uint32_t, PrizeTiers>& prizes() { return lottery.Record.Payout; }

    LotteryState lottery;
    MainState main;
    testing::FakeSimulationControls ui;
    SimulationLogic logic{lottery, main, ui};
};

TEST_F(SimulationSettings, CreationShowsTheRecordAndSeedsFromTheClock) {
    EXPECT_EQ(ui.edits, (std::array<std::string, SettingEdits>{"52", "10", "80", "2000", "120000",
                                                               "1500000"}));
    LotteryState other;
    other.Record.Weeks = -3;
    other.Record.Payout = {0, 1, 4294967295u, 7, 8};
    testing::FakeSimulationControls otherUi;
    SimulationLogic otherLogic(other, main, otherUi);
    otherLogic.FormCreate(987654321);
    // The seed needs no controls: the window's are made when it first shows.
    EXPECT_EQ(otherUi.edits, (std::array<std::string, SettingEdits>{}));
    otherLogic.showSettings();
    // Weeks as a signed decimal, prizes as unsigned decimals.
    EXPECT_EQ(otherUi.edits,
              (std::array<std::string, SettingEdits>{"-3", "0", "1", "4294967295", "7", "8"}));
    // A second generator seeded with the same number must reach the same state, so the clock value
    // is the seed and showing the settings draws nothing.
    SimRandom expected;
    expected.Seed(987654321);
    EXPECT_EQ(otherLogic.random().state(), expected.state());
}

TEST_F(SimulationSettings, EveryExitTakesAllSixEdits) {
    // The first text goes to the weeks and the other five to the prizes. A leading space or plus
    // sign is accepted, and $, x and 0X introduce hexadecimal: $10 is 16, x20 is 32 and 0X30 is
    // 48.
    type({"100", " 11", "$10", "x20", "0X30", "+40"});
    logic.changed();
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(lottery.Record.Weeks, 100);
    EXPECT_EQ(prizes(), (std::array<std::uint32_t, PrizeTiers>{11, 16, 32, 48, 40}));
}

TEST_F(SimulationSettings, ARefusedEditStopsThereAndKeepsItsFieldAndTheLaterOnes) {
    // The empty third text belongs to the second prize. 100 and 20 are stored before it; the
    // prizes from 80 on keep their defaults, though 30, 40 and 50 are valid.
    type({"100", "20", "", "30", "40", "50"});
    logic.changed();
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0], "'' is not a valid integer value");
    EXPECT_EQ(lottery.Record.Weeks, 100);
    EXPECT_EQ(prizes(), (std::array<std::uint32_t, PrizeTiers>{20, 80, 2000, 120000, 1500000}));
    // The texts stay as typed; every exit refuses them again until mended.
    logic.changed();
    EXPECT_EQ(ui.errors.size(), 2u);
    EXPECT_EQ(ui.edits[2], "");
    ui.edits[2] = "81";
    logic.changed();
    EXPECT_EQ(ui.errors.size(), 2u);
    EXPECT_EQ(prizes(), (std::array<std::uint32_t, PrizeTiers>{20, 81, 30, 40, 50}));
}

TEST_F(SimulationSettings, TheErrorNamesTheTextAsTyped) {
    struct Case {
        std::array<std::string, SettingEdits> texts;
        std::string error;
    };
    // A trailing space is refused although a leading one is accepted, and 2147483648 is one more
    // than a signed 32-bit integer holds. The pound sign's literal is split because its
    // hexadecimal escape would otherwise take in the digits of 10.
    const Case cases[] = {
        {{"52 ", "10", "80", "2000", "120000", "1500000"}, "'52 ' is not a valid integer value"},
        {{"52", "10", "80", "2000", "120000", "2147483648"},
         "'2147483648' is not a valid integer value"},
        {{"52", "10", "ten", "2000", "120000", "1500000"}, "'ten' is not a valid integer value"},
        {{"52",
          "\xC2\xA3"
          "10",
          "80", "2000", "120000", "1500000"},
         "'\xC2\xA3"
         "10' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        ui.errors.clear();
        type(c.texts);
        logic.changed();
        ASSERT_EQ(ui.errors.size(), 1u) << c.error;
        EXPECT_EQ(ui.errors[0], c.error);
    }
}

TEST_F(SimulationSettings, ANegativeWeeksOrPrizeIsRefusedKeepingItsField) {
    struct Case {
        std::array<std::string, SettingEdits> texts;
        std::string error;
        std::int32_t weeks;
        std::array<std::uint32_t, PrizeTiers> prizes;
    };
    // Edits before the refused one are stored: with -5 in the fourth, the weeks become 60 and the
    // first two prizes 11 and 12, while the third stays 2000. The value -2147483648 still fits 32
    // bits, so it gets the negative message.
    const Case cases[] = {
        {{"-1", "11", "12", "13", "14", "15"},
         "'-1' is not a valid number of weeks or prize: it must not be negative",
         52,
         {10, 80, 2000, 120000, 1500000}},
        {{"60", "11", "12", "-5", "14", "15"},
         "'-5' is not a valid number of weeks or prize: it must not be negative",
         60,
         {11, 12, 2000, 120000, 1500000}},
        // Eight hexadecimal digits with the top bit set read as a negative number.
        {{"60", "11", "12", "13", "14", "$FFFFFFFF"},
         "'$FFFFFFFF' is not a valid number of weeks or prize: it must not be negative",
         60,
         {11, 12, 13, 14, 1500000}},
        {{" -2147483648", "11", "12", "13", "14", "15"},
         "' -2147483648' is not a valid number of weeks or prize: it must not be negative",
         52,
         {10, 80, 2000, 120000, 1500000}},
    };
    for (const Case& c : cases) {
        // Restores the defaults; otherwise the 60 stored by the third case would remain where the
        // fourth expects 52.
        lottery.Record = DrawRecord{};
        ui.errors.clear();
        type(c.texts);
        logic.changed();
        ASSERT_EQ(ui.errors.size(), 1u) << c.error;
        EXPECT_EQ(ui.errors[0], c.error);
        EXPECT_EQ(lottery.Record.Weeks, c.weeks) << c.error;
        EXPECT_EQ(prizes(), c.prizes) << c.error;
    }
}

TEST_F(SimulationSettings, ZeroAndMinusZeroAreNotNegative) {
    // The sign is judged on the value and not the text, so -0 is taken as 0.
    type({"0", "-0", "0", "$0", "0", "2147483647"});
    logic.changed();
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(lottery.Record.Weeks, 0);
    EXPECT_EQ(prizes(), (std::array<std::uint32_t, PrizeTiers>{0, 0, 0, 0, 2147483647}));
}

TEST_F(SimulationSettings, WeeksOverTheLimitAreTakenHere) {
    type({"10401", "10", "80", "2000", "120000", "1500000"});
    logic.changed();
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(lottery.Record.Weeks, 10401);
}

TEST_F(SimulationSettings, CancelClearsTheResultsButKeepsTheSettings) {
    main.MemberCount = 2;
    main.MemberNames[0] = "Ann";
    main.MemberNames[1] = "Bob";
    type({"300", "10", "80", "2000", "120000", "1500000"});
    logic.changed();
    logic.Button1Click();
    // Guards the checks below: without output lines and changed totals from the run, finding them
    // cleared would prove nothing.
    ASSERT_FALSE(ui.lines.empty());
    ASSERT_NE(ui.labels[0], StartTotalLabels[0]);

    logic.Button2Click();
    EXPECT_EQ(ui.cancels, 1);
    EXPECT_TRUE(ui.lines.empty());
    EXPECT_EQ(ui.labels, (std::array<std::string, TotalLabels>{
                             "Total winnings £0, Total expenditure £0", "3 Number matches 0",
                             "4 Number matches 0", "5 Number matches 0",
                             "5 Number + Bonus matches 0", "6 Number matches 0"}));
    EXPECT_EQ(ui.edits[0], "300");
    EXPECT_EQ(lottery.Record.Weeks, 300);
}

TEST_F(SimulationSettings, HelpWithoutAHelpFileSaysWhoops) {
    logic.Button3Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops");
    EXPECT_EQ(ui.messages[0].text, "There was a problem trying to open the help system.\n"
                                   "Try re-installing Pool-Wise to correct this problem.");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(ui.helpTopics.empty());
    EXPECT_EQ(ui.cancels, 0);
}

TEST_F(SimulationSettings, HelpOpensTopicThirty) {
    main.HelpPath = "/opt/poolwise/poolwise.qch";
    logic.Button3Click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.helpTopics, std::vector<int>{30});
}

} // namespace
} // namespace poolwise
