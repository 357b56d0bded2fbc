/*
 * Runs the main window's handling of members against the fixture's `ui` and `state`. A test sets
 * tabs, boxes and queued answers, calls a command such as Add, Delete or Rename, then reads back
 * what is shown and stored. Row i of state.MemberNumbers belongs to tab i, and the rows hold
 * numbers from 0 while the boxes show them from 1, so a stored 0 appears as "1". Adding and
 * switching first store the boxes of the current member, and a line that fails its check stops
 * them. state.Dirty records whether the syndicate has changed.
 */
#include "MainFixture.h"

namespace poolwise::testing {
namespace {

class MemberTabs : public MainFixture {};

TEST_F(MemberTabs, FirstAddShowsOneNewMember) {
    logic.Add();
    EXPECT_EQ(ui.tabs, std::vector<std::string>{"New"});
    EXPECT_EQ(ui.selected, 0);
    EXPECT_EQ(row(0), NumberRow{});
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(ui.nameBox, "New");
    EXPECT_EQ(ui.status, "1 of 1 entries.");
    EXPECT_TRUE(ui.stripVisible && ui.nameVisible && ui.statusVisible);
    EXPECT_EQ(state.Dirty, 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MemberTabs, SecondAddWithAnUnfilledLineReportsTheDuplicate) {
    logic.Add();
    // The new line still reads 1 1 1 1 1 1, so it fails the duplicate check and no second tab is
    // added.
    logic.Add();
    EXPECT_EQ(ui.tabs.size(), 1u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
    EXPECT_EQ(
        ui.messages[0].text,
        "Duplicate number (1) found on panel 1 (New)\nLet's sort this out before we continue!");
}

TEST_F(MemberTabs, AddFillsTheNextRowFromTheBoxesThenShowsTheNewMember) {
    logic.Add();
    ui.setBoxes({"1", "2", "3", "4", "5", "6"});
    // Add does not clear the row it takes over: the 10 here is shown as "11" on the new member.
    state.MemberNumbers[1] = {10, 11, 12, 13, 14, 15}; // left in a spare row by a file
    logic.changed(); // the click on Add moves the focus out of the box
    logic.Add();
    EXPECT_EQ(ui.tabs.size(), 2u);
    EXPECT_EQ(row(0), (NumberRow{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ui.boxes[0], "11");
    EXPECT_EQ(ui.status, "2 of 2 entries.");
}

TEST_F(MemberTabs, AddRefusesTheFiftyFirstMember) {
    // Each row gets the distinct numbers 0 to 5, so that the refusal comes from the limit of 50
    // and not from a duplicate.
    for (int i = 0; i < MaxMembers; ++i) {
        std::string name = std::to_string(i);
        name.insert(name.begin(), 'M'); // "M" + to_string() trips GCC 12's -Wrestrict at -O3
        ui.tabs.push_back(name);
        for (int k = 0; k < NumbersPerLine; ++k) {
            state.MemberNumbers[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = k;
        }
    }
    ui.selected = 0;
    logic.Add();
    EXPECT_EQ(ui.tabs.size(), 50u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Warning");
    EXPECT_EQ(ui.messages[0].text,
              "This exceeds the present number of entries\nfor this version of Poolwise!");
    EXPECT_EQ(state.Dirty, 0);
}

TEST_F(MemberTabs, SwitchingStoresTheBoxesAndShowsTheChosenMember) {
    givenMembers({"A", "B", "C", "D", "E"});
    // Digits before other characters count: "7x" is read as 7 and stored as 6.
    ui.setBoxes({"7x", "2", "3", "4", "5", "6"});
    userSelectsTab(2);
    EXPECT_EQ(row(0), (NumberRow{6, 1, 2, 3, 4, 5}));
    // givenMembers puts 6 * i to 6 * i + 5 in row i, so the third member holds 12 to 17, shown as
    // 13 to 18.
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"13", "14", "15", "16", "17", "18"}));
    EXPECT_EQ(ui.status, "3 of 5 entries.");
    EXPECT_EQ(ui.nameBox, "C");
    EXPECT_EQ(state.PreviousMember, 0);
    EXPECT_EQ(state.CurrentMember, 2);
}

TEST_F(MemberTabs, LeavingABoxStoresAndReshowsTheSameMember) {
    givenMembers({"A"});
    ui.setBoxes({"7x", "2", "3", "4", "5", "6"});
    logic.changed();
    EXPECT_EQ(row(0)[0], 6);
    EXPECT_EQ(ui.boxes[0], "7");
    EXPECT_EQ(state.Dirty, 0) << "only the user's edit marks the syndicate changed";
}

TEST_F(MemberTabs, FailingSwitchKeepsTheOldTabAndStoresNothing) {
    givenMembers({"A", "B"});
    // 55 is above the highest number, 49. The selection goes back to the first tab, and the focus
    // goes to the box at fault, index 4.
    ui.boxes[4] = "55";
    userSelectsTab(1);
    EXPECT_EQ(ui.selected, 0);
    EXPECT_EQ(row(0), (NumberRow{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.focusedBox, 4);
}

TEST_F(MemberTabs, DeleteInTheMiddleSelectsTheFollowingMember) {
    givenMembers({"A", "B", "C"});
    ui.selected = 1;
    state.CurrentMember = 1;
    ui.answers = {MessageAnswer::Yes};
    logic.Delete();
    EXPECT_EQ(ui.tabs, (std::vector<std::string>{"A", "C"}));
    // The index stays 1, but it now stands for C, whose row moved up from 2 to 1.
    EXPECT_EQ(ui.selected, 1);
    EXPECT_EQ(row(1), (NumberRow{12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(ui.boxes[0], "13");
    EXPECT_EQ(state.Dirty, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Poolwise Warning");
    EXPECT_EQ(ui.messages[0].text, "Are you sure you want to delete this entry?");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
}

TEST_F(MemberTabs, DeleteOfTheLastTabSelectsTheOneBefore) {
    givenMembers({"A", "B", "C"});
    ui.selected = 2;
    ui.answers = {MessageAnswer::Yes};
    logic.Delete();
    EXPECT_EQ(ui.selected, 1);
    EXPECT_EQ(ui.nameBox, "B");
    EXPECT_EQ(ui.status, "2 of 2 entries.");
}

TEST_F(MemberTabs, DeleteShiftsEveryLaterRowAndTheSpareRowStays) {
    givenMembers({"A", "B", "C", "D", "E"});
    // Rows 0 to 49 are for members and row 50 is spare. Each row after the deleted one moves up by
    // one, so row 49 takes a copy of row 50, which keeps its own values.
    state.MemberNumbers[50] = {40, 41, 42, 43, 44, 45};
    state.MemberNumbers[49] = {1, 1, 1, 1, 1, 1};
    ui.selected = 2;
    ui.answers = {MessageAnswer::Yes};
    logic.Delete();
    EXPECT_EQ(row(2), (NumberRow{18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(row(3), (NumberRow{24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(row(4), NumberRow{});
    EXPECT_EQ(row(49), (NumberRow{40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(row(50), (NumberRow{40, 41, 42, 43, 44, 45}));
}

TEST_F(MemberTabs, DeletingTheOnlyMemberReturnsToUntitled) {
    logic.Add();
    ui.setBoxes({"9", "8", "7", "6", "5", "4"});
    ui.caption = "Poolwise - /tmp/a.pwdf";
    state.OpenFile = "/tmp/a.pwdf";
    ui.answers = {MessageAnswer::Yes};
    logic.Delete();
    EXPECT_TRUE(ui.tabs.empty());
    EXPECT_FALSE(ui.stripVisible || ui.nameVisible || ui.statusVisible);
    EXPECT_EQ(ui.nameBox, "");
    EXPECT_EQ(ui.caption, "Poolwise - Untitled");
    EXPECT_EQ(state.OpenFile, ""); // the dialogs no longer start beside it
    // Deleting one of several members leaves Dirty at 1; with no member left it is reset to 0
    // along with the caption and the file name.
    EXPECT_EQ(state.Dirty, 0);
    EXPECT_EQ(state.CurrentMember, -1);
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"1", "1", "1", "1", "1", "1"}));

    logic.Add();
    EXPECT_EQ(ui.tabs.size(), 1u);
    // The deleted member's 9 must not come back: a new first member starts from a reset row.
    EXPECT_EQ(ui.boxes[0], "1");
}

TEST_F(MemberTabs, DeleteAnsweredNoChangesNothing) {
    givenMembers({"A", "B"});
    ui.answers = {MessageAnswer::No};
    logic.Delete();
    EXPECT_EQ(ui.tabs.size(), 2u);
    EXPECT_EQ(state.Dirty, 0);
}

// The name box limits what is typed; a long name shown from a file is renamed whole.
TEST_F(MemberTabs, RenameTakesTheNameBoxWhole) {
    givenMembers({"A", "B"});
    ui.selected = 1;
    ui.nameBox = std::string(42, 'z');
    logic.Rename();
    EXPECT_EQ(ui.tabs[1], std::string(42, 'z'));
    EXPECT_EQ(ui.selected, 1);
    EXPECT_EQ(ui.nameBox, "");
    EXPECT_EQ(row(1), (NumberRow{6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(state.Dirty, 1);

    ui.nameBox = "";
    logic.Rename();
    EXPECT_EQ(ui.tabs[1], "");
}

TEST_F(MemberTabs, RenameWithNoMembersOnlyMarksChanged) {
    logic.Rename();
    EXPECT_TRUE(ui.tabs.empty());
    EXPECT_EQ(state.Dirty, 1);
}

TEST_F(MemberTabs, UserEditMarksChanged) {
    // This handler is what marks the user's edit; changed() stores the boxes and leaves Dirty at
    // 0.
    logic.ComboBox1Change();
    EXPECT_EQ(state.Dirty, 1);
}

} // namespace
} // namespace poolwise::testing
