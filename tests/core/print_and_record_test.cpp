// The printed syndicate sheet as a guarded command, and the draw check's
// record of the results on show.

#include "FakeDrawControls.h"
#include "MainFixture.h"
#include "draw_check/DrawWindowLogic.h"

#include <cstdint>
#include <vector>

namespace poolwise::testing {
namespace {

class PrintSyndicate : public MainFixture {};

TEST_F(PrintSyndicate, ABadBoxShowsTheEntryMessageAndPrintsNothing) {
    givenMembers({"Ann"});
    ui.boxes[2] = "50";
    logic.RunGuarded(MainLogic::Command::Print);
    EXPECT_TRUE(ui.printed.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
}

TEST_F(PrintSyndicate, NoMembersPrintsNothing) {
    logic.RunGuarded(MainLogic::Command::Print);
    EXPECT_TRUE(ui.printed.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintSyndicate, PrintsEveryMemberWithTheNumbersTheBoxesShow) {
    givenMembers({"Ann", "Bob", "Zo\xEB"}); // Windows-1252 e with diaeresis
    userSelectsTab(1);
    ui.setBoxes({"10", "20", "30", "40", "41", "42"}); // typed, never left
    logic.RunGuarded(MainLogic::Command::Print);
    ASSERT_EQ(ui.printed.size(), 1u);
    const SyndicateSheet& sheet = ui.printed[0];
    EXPECT_EQ(sheet.names, (std::vector<std::string>{"Ann", "Bob", "Zoë"}));
    ASSERT_EQ(sheet.numbers.size(), 3u);
    EXPECT_EQ(sheet.numbers[0], (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sheet.numbers[1], (std::vector<std::int32_t>{10, 20, 30, 40, 41, 42}));
    EXPECT_EQ(sheet.numbers[2], (std::vector<std::int32_t>{13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(row(1), (NumberRow{9, 19, 29, 39, 40, 41})) << "the shown line is committed first";
}

// A loaded file may hold any word in its table. Entries the boxes show as
// nothing print as nothing, never as a number worked out from them.
constexpr NumberRow HostileRow{0x7FFFFFFF, INT32_MIN, 49, -1, 0, 48};
const NumberRow HostileRowShown{NoNumber, NoNumber, NoNumber, NoNumber, 1, 49};

TEST_F(PrintSyndicate, TableEntriesOutsideTheListPrintAsNoNumber) {
    givenMembers({"Ann", "Bob"});
    state.MemberNumbers[1] = HostileRow; // a member not on show
    logic.RunGuarded(MainLogic::Command::Print);
    ASSERT_EQ(ui.printed.size(), 1u);
    ASSERT_EQ(ui.printed[0].numbers.size(), 2u);
    EXPECT_EQ(ui.printed[0].numbers[1],
              std::vector<std::int32_t>(HostileRowShown.begin(), HostileRowShown.end()));
    EXPECT_EQ(row(1), HostileRow) << "the table is left as loaded";
}

class DrawRecordKept : public ::testing::Test {
protected:
    DrawRecordKept() {
        logic.set_combos();
        main.MemberCount = 3;
        const std::array<std::array<int, 6>, 3> lines{
            {{1, 2, 3, 10, 11, 12}, {20, 21, 22, 23, 24, 25}, {1, 2, 3, 4, 5, 7}}};
        const char* names[] = {"Ann", "Bob", "Cy"};
        for (std::size_t m = 0; m < 3; ++m) {
            main.MemberNames[m] = names[m];
            for (std::size_t k = 0; k < 6; ++k) {
                main.MemberNumbers[m][k] = lines[m][k] - 1;
            }
        }
    }
    MainState main;
    LotteryState lottery;
    FakeDrawControls ui;
    DrawWindowLogic logic{main, lottery, ui};
};

TEST_F(DrawRecordKept, ACheckKeepsTheDrawAndEveryMembersResult) {
    EXPECT_FALSE(logic.lastCheck());
    ui.pickDraw({1, 2, 3, 4, 5, 6, 7});
    logic.Button2Click();
    ASSERT_TRUE(logic.lastCheck());
    const CheckedDraw& checked = *logic.lastCheck();
    EXPECT_EQ(checked.drawn, (NumberRow{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(checked.bonus, 7);
    ASSERT_EQ(checked.members.size(), 3u);
    EXPECT_EQ(checked.members[0].name, "Ann");
    EXPECT_EQ(checked.members[0].numbers, (NumberRow{1, 2, 3, 10, 11, 12}));
    EXPECT_EQ(checked.members[0].tier, 0);
    EXPECT_EQ(checked.members[0].prize, 10u);
    EXPECT_EQ(checked.members[1].tier, -1);
    EXPECT_EQ(checked.members[2].tier, 3);
    EXPECT_EQ(checked.members[2].prize, 120000u);

    // A refused draw leaves the last good one on show, and so in the record.
    ui.pickDraw({1, 1, 3, 4, 5, 6, 7});
    logic.Button2Click();
    ASSERT_TRUE(logic.lastCheck());
    EXPECT_EQ(logic.lastCheck()->drawn, (NumberRow{1, 2, 3, 4, 5, 6}));
}

TEST_F(DrawRecordKept, TableEntriesOutsideTheListAreKeptAsNoNumberAndNeverMatch) {
    // Drawn 1..6 and bonus 7; the hostile row holds 1 and 49 only.
    main.MemberNumbers[1] = HostileRow;
    ui.pickDraw({1, 2, 3, 4, 5, 6, 7});
    logic.Button2Click();
    ASSERT_TRUE(logic.lastCheck());
    const CheckedDraw& checked = *logic.lastCheck();
    ASSERT_EQ(checked.members.size(), 3u);
    EXPECT_EQ(checked.members[1].numbers, HostileRowShown);
    EXPECT_EQ(checked.members[1].tier, -1);
    EXPECT_EQ(lottery.TotalWinnings, 10u + 120000u);
}

} // namespace
} // namespace poolwise::testing
