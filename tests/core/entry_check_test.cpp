/*
 * Checks how box text becomes a number and what a good or bad set of six boxes does to the
 * commands around it. CheckEntries puts passing values, less one, into EntryValues and stops at
 * the first bad box; changed and RunGuarded build on that result. Flags in the shared state
 * outlive a call and decide whether the next one shows a message, so the order of calls within a
 * test matters.
 */
#include "MainFixture.h"
#include "syndicate/EntryText.h"
#include "syndicate/Messages.h"

namespace poolwise::testing {
namespace {

// Value and verdict are separate because reading yields a number even for bad text: "x" and ""
// read as 0, which then fails, while -7 and 50 are read as typed and fail for lying outside 1 to
// 49.
struct BoxReading {
    const char* text;
    std::int32_t value;
    bool passes;
};

class NumberBoxReading : public ::testing::TestWithParam<BoxReading> {};

// Text past the fourth character is ignored. "00049" is cut to "0004" and passes as 4, "01234"
// becomes 123 and fails, and four blanks before a 7 leave nothing to read, giving 0.
TEST_P(NumberBoxReading, ReadsAtMostFourCharacters) {
    const BoxReading& c = GetParam();
    EXPECT_EQ(ReadNumberBox(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(IsDrawableNumber(ReadNumberBox(c.text)), c.passes) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberBoxReading,
                         ::testing::Values(BoxReading{"7", 7, true}, BoxReading{"07", 7, true},
                                           BoxReading{" 7", 7, true}, BoxReading{"+7", 7, true},
                                           BoxReading{"7x", 7, true}, BoxReading{"1", 1, true},
                                           BoxReading{"49", 49, true}, BoxReading{"0049", 49, true},
                                           BoxReading{"00049", 4, true},
                                           BoxReading{"00123", 12, true},
                                           BoxReading{"01234", 123, false},
                                           BoxReading{"0", 0, false}, BoxReading{"-7", -7, false},
                                           BoxReading{"50", 50, false}, BoxReading{"", 0, false},
                                           BoxReading{"x", 0, false}, BoxReading{"x7", 0, false},
                                           BoxReading{"\t12", 12, true},
                                           BoxReading{"    7", 0, false}));

class EntryCheck : public MainFixture {};

TEST_F(EntryCheck, PassingCheckStoresValuesMinusOneAndReadsTheSelection) {
    givenMembers({"Ann", "Bob"});
    ui.selected = 1;
    ui.setBoxes({"3", "07", " 9", "+12", "40x", "0049"});
    EXPECT_EQ(logic.CheckEntries(), 0);
    EXPECT_EQ(state.EntryValues, (NumberRow{2, 6, 8, 11, 39, 48}));
    EXPECT_EQ(state.CurrentMember, 1);
    EXPECT_EQ(state.EntryError, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EntryCheck, FirstBadBoxIsReportedAndOnlyEarlierValuesChange) {
    givenMembers({"Ann"});
    // The 30s are markers. Box 1 passes, so its 5 is stored as 4 before box 2 fails; the other
    // five markers survive. Box 5 is bad as well but is not reported.
    state.EntryValues = {30, 30, 30, 30, 30, 30};
    ui.setBoxes({"5", "x", "7", "8", "0", "9"});
    EXPECT_EQ(logic.CheckEntries(), -1);
    // EntryError counts boxes from 1 and keeps 0 for "none failed", whereas focusedBox counts from
    // 0, so the same box is 2 here and 1 below.
    EXPECT_EQ(state.EntryError, 2);
    EXPECT_EQ(state.EntryValues, (NumberRow{4, 30, 30, 30, 30, 30}));
    EXPECT_EQ(ui.focusedBox, 1);
    EXPECT_EQ(state.EntryFault, 1);
    EXPECT_EQ(state.CommandPending, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.messages[0].text,
              "There was a problem with entry number 2. Possible reasons are:-\n\n"
              "1 - A number less than 0 or more than 49 has been entered\n"
              "2 - An entry other than a number has been entered eg. a letter!\n\n"
              "Please correct it to continue.\n\n"
              "If you need help, please use the help menu pull-down at the top, or the Help "
              "button.");
    EXPECT_EQ(ui.messages[0].text.size(), 304u);
}

TEST_F(EntryCheck, GuardedCommandShowsOnceThenSilentThenAgain) {
    givenMembers({"Ann"});
    ui.boxes[3] = "0";
    // The failing command shows the message and sets MessageShown. The next failing exit uses up
    // that flag instead of repeating the message, so the one after it speaks again.
    logic.RunGuarded(MainLogic::Command::Rename);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(state.MessageShown, 1);
    EXPECT_EQ(ui.tabs[0], "Ann") << "the command must not run";

    logic.changed(); // the focus leaves the box again
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(state.MessageShown, 0);

    logic.changed();
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.focusedBox, 3);
}

TEST_F(EntryCheck, AfterPassingTabChangeABadExitShowsAndArmsSilence) {
    givenMembers({"Ann", "Bob"});
    userSelectsTab(1);
    ASSERT_TRUE(ui.messages.empty());
    EXPECT_EQ(state.CommandPending, 1) << "a passing check leaves it set";
    // CommandPending is still 1 from the tab change when this bad value is met; the failing exit
    // then sets MessageShown and the second exit stays silent.
    ui.boxes[0] = "50";
    logic.changed();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(state.MessageShown, 1);
    logic.changed();
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(EntryCheck, ContentsOrAboutFocusSkipsTheSwitchAndTheNextCheckFailsSilently) {
    for (FocusOwner owner : {FocusOwner::ContentsButton, FocusOwner::AboutButton}) {
        // Each button starts from fresh state and a fresh fake, since flags and messages left by
        // the first round would spoil the counts in the second.
        MainState fresh;
        state = fresh;
        ui = FakeMainControls();
        givenMembers({"Ann"});
        state.EntryFault = 1;
        ui.boxes[0] = "12";
        ui.focus = owner;
        logic.changed();
        EXPECT_EQ(state.SkipCheckOnce, 1);
        EXPECT_EQ(row(0)[0], 0) << "nothing committed";

        ui.focus = FocusOwner::Other;
        // SkipCheckOnce makes this one call fail whatever the boxes hold and is cleared by it, so
        // the call at the end of the loop passes with the same boxes.
        EXPECT_EQ(logic.CheckEntries(), -1) << "all valid, yet skipped";
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(state.SkipCheckOnce, 0);
        EXPECT_EQ(state.EntryFault, 1) << "left as it was";
        EXPECT_EQ(logic.CheckEntries(), 0);
    }
}

TEST_F(EntryCheck, ReentryWhileTheCommandMessageIsUpStaysSilent) {
    givenMembers({"Ann", "Bob"});
    ui.boxes[2] = "x";
    int reentries = 0;
    ui.whileMessageShown = [&](const Message&) {
        // The counter limits the nesting to one inner call. If that call did show a message, the
        // callback would run again and be counted rather than recurse without end.
        if (reentries++ == 0) {
            logic.changed(); // the message box's focus move reaches the member switch
        }
    };
    logic.RunGuarded(MainLogic::Command::Delete);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(reentries, 1);
    EXPECT_EQ(ui.tabs.size(), 2u);
    EXPECT_EQ(ui.focusedBox, 2);
    EXPECT_EQ(state.EntryFault, 1);
}

TEST_F(EntryCheck, FailedCommandReselectsPreviousMemberWhileBoxesKeepTheOther) {
    givenMembers({"A", "B", "C", "D", "E", "F"});
    ui.selected = 2;
    // Selection, CurrentMember and boxes are brought into line by hand, so that the tab change to
    // 5 has member 2 as the one to go back to.
    state.CurrentMember = 2;
    logic.ShowMemberNumbers(2);
    userSelectsTab(5);
    ASSERT_EQ(state.CurrentMember, 5);
    ui.setBoxes({"41", "42", "43", "44", "45", "x"});

    logic.RunGuarded(MainLogic::Command::Rename);
    EXPECT_EQ(ui.selected, 2) << "back on the member shown before the switch";
    EXPECT_EQ(ui.boxes[0], "41") << "the boxes keep the other member's numbers";

    ui.boxes[5] = "46";
    // The row to store into follows the member whose numbers the boxes show, not the selected tab.
    // Only after storing are the boxes refilled from row 2, whose stored 12 shows as 13.
    logic.changed(); // leaving the box
    EXPECT_EQ(row(5), (NumberRow{40, 41, 42, 43, 44, 45})) << "stored into the shown member";
    EXPECT_EQ(row(2), (NumberRow{12, 13, 14, 15, 16, 17})) << "not into the selected one";
    EXPECT_EQ(ui.boxes[0], "13");
}

TEST_F(EntryCheck, GuardedCommandStoresTheCheckedNumbersIntoTheShownMember) {
    givenMembers({"A", "B", "C", "D", "E", "F"});
    ui.selected = 2;
    state.CurrentMember = 2;
    logic.ShowMemberNumbers(2);
    userSelectsTab(5);
    ui.setBoxes({"41", "42", "43", "44", "45", "x"});
    logic.RunGuarded(MainLogic::Command::Rename); // fails, reselects tab 2
    ui.boxes[5] = "46";
    ui.nameBox = "Zed";

    // The numbers must be stored before the command runs and the boxes are refilled, or the edits
    // to row 5 would be lost. The new name goes to tab 2 because renaming follows the selection.
    logic.RunGuarded(MainLogic::Command::Rename);
    EXPECT_EQ(row(5), (NumberRow{40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(row(2), (NumberRow{12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(ui.tabs[2], "Zed") << "the command works on the selected member";
    EXPECT_EQ(ui.boxes[0], "13") << "the boxes show the selected member";
    EXPECT_EQ(ui.status, "3 of 6 entries.");
}

TEST_F(EntryCheck, FocusBadEntryOnlyForAFailingBox) {
    givenMembers({"Ann"});
    // Zero means no box failed, so the focus stays where it was; 6 is the last box, index 5.
    state.EntryError = 0;
    logic.FocusBadEntry();
    EXPECT_EQ(ui.focusedBox, -1);
    state.EntryError = 6;
    logic.FocusBadEntry();
    EXPECT_EQ(ui.focusedBox, 5);
}

TEST_F(EntryCheck, WithNoMembersAFailingBoxCannotTakeTheFocus) {
    // The check still fails with no tabs, but the focus and the selection both stay at -1.
    ui.boxes[0] = "0";
    EXPECT_EQ(logic.CheckEntries(), -1);
    EXPECT_EQ(ui.focusedBox, -1);
    EXPECT_EQ(ui.selected, -1);
}

} // namespace
} // namespace poolwise::testing
