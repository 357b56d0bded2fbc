/*
 * Checks the values the shared state starts with, then drives MainLogic over a fake window and a
 * fake store. SnapshotMembers carries the tab names into MainState; ShowMemberNumbers goes the
 * other way, from MainState to the boxes. The logic works on the test's own state and fake, so a
 * test fills one side, makes the call and reads the other.
 */
#include "FakeMainControls.h"
#include "FakeSyndicateStore.h"
#include "syndicate/MainLogic.h"

#include <gtest/gtest.h>

namespace poolwise {
namespace {

TEST(SharedState, StartsWithTheStatedValues) {
    const MainState state;
    const LotteryState lottery;
    for (const NumberRow& row : state.MemberNumbers) {
        for (std::int32_t entry : row) {
            EXPECT_EQ(entry, 0);
        }
    }
    EXPECT_EQ(state.MemberCount, 0);
    EXPECT_EQ(state.CurrentMember, 0);
    EXPECT_TRUE(state.HelpPath.empty());
    EXPECT_EQ(FileSignature, (std::array<std::int32_t, 4>{18, 12, 19, 59}));
    EXPECT_EQ(lottery.Record.Weeks, 52);
    EXPECT_EQ(lottery.Record.Drawn, (NumberRow{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(lottery.Record.Bonus, 6);
    EXPECT_EQ(lottery.Record.Payout, (std::array<std::uint32_t, 5>{10, 80, 2000, 120000, 1500000}));
    EXPECT_EQ(lottery.TotalWinnings, 0u);
}

TEST(SnapshotMembers, CopiesNamesAndCountAndKeepsStaleSlots) {
    MainState state;
    testing::FakeMainControls ui;
    testing::FakeSyndicateStore store;
    MainLogic logic(state, ui, store);
    ui.tabs = {"Ann", "Bob", "Cy", "Di", "Ed"};
    logic.SnapshotMembers();
    // Two tabs fewer than before: the count drops to 3, but slots 3 and 4 still hold Di and Ed.
    // Code that walks the names has to stop at MemberCount.
    ui.tabs = {"", "Flo", "Gus"};
    logic.SnapshotMembers();
    EXPECT_EQ(state.MemberCount, 3);
    EXPECT_EQ(state.MemberNames[0], "");
    EXPECT_EQ(state.MemberNames[1], "Flo");
    EXPECT_EQ(state.MemberNames[2], "Gus");
    EXPECT_EQ(state.MemberNames[3], "Di");
    EXPECT_EQ(state.MemberNames[4], "Ed");
}

TEST(SnapshotMembers, KeepsLongNamesWhole) {
    MainState state;
    testing::FakeMainControls ui;
    testing::FakeSyndicateStore store;
    MainLogic logic(state, ui, store);
    const std::string longName(200, 'x');
    ui.tabs = {longName};
    logic.SnapshotMembers();
    EXPECT_EQ(state.MemberNames[0], longName);
}

TEST(ShowMemberNumbers, ShowsEntriesPlusOneAndEmptiesOutOfRange) {
    MainState state;
    testing::FakeMainControls ui;
    testing::FakeSyndicateStore store;
    MainLogic logic(state, ui, store);
    // Entries are held as number minus one. 0 and 48 show as 1 and 49, the ends of the range; 49
    // and -1 would show as 50 and 0, so their boxes are emptied.
    state.MemberNumbers[7] = {0, 48, 49, -1, 10, 2};
    logic.ShowMemberNumbers(7);
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"1", "49", "", "", "11", "3"}));
}

} // namespace
} // namespace poolwise
