/*
 * Runs the main window's commands: opening the draw, simulation and ledger windows, help and the
 * about box. Each test arranges state and ui, sends one command to logic, then reads what ui
 * recorded and what state now holds. Opening a window first checks the number boxes and the stored
 * lines, and a failed check leaves one message and no window. The ledger has a second gate, a
 * saved file name, which is looked at only after that check has passed.
 */
#include "MainFixture.h"

namespace poolwise::testing {
namespace {

class WindowOpeners : public MainFixture, public ::testing::WithParamInterface<MainLogic::Window> {
protected:
    // Without a file name the ledger would stop at its save-first message, and the tests shared by
    // the three windows could not expect one result.
    WindowOpeners() {
        // The ledger belongs to a saved syndicate file.
        state.OpenFile = "/home/ann/club.pwdf";
    }
    // Picks the counter for the window under test. Simulation leaves the switch by break and
    // reaches the last return, so the function has a return on each path.
    int shown() const {
        switch (GetParam()) {
        case MainLogic::Window::Draw:
            return ui.drawShown;
        case MainLogic::Window::Ledger:
            return ui.ledgerShown;
        case MainLogic::Window::Simulation:
            break;
        }
        return ui.simulationShown;
    }
};

TEST_P(WindowOpeners, NoMembersOpensNothingAndSaysNothing) {
    logic.OpenWindow(GetParam());
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_P(WindowOpeners, ABadBoxShowsTheEntryMessageAndOpensNothing) {
    givenMembers({"Ann"});
    // Stored numbers are one lower than the box texts, so "0" would be stored as -1, just below
    // the range.
    ui.boxes[0] = "0";
    logic.OpenWindow(GetParam());
    EXPECT_EQ(shown(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
}

TEST_P(WindowOpeners, ARepeatedNumberShowsTheDuplicateAndSelectsThatMember) {
    givenMembers({"Ann", "Bob"});
    // Stored 9 is the number 10 of the message, and row 1 is its panel 2. The member on show is
    // row 0, so the command has to move the selection.
    state.MemberNumbers[1] = {9, 9, 1, 2, 3, 4};
    logic.OpenWindow(GetParam());
    EXPECT_EQ(shown(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    // Finding the text at position 0 makes this a starts-with test; the rest of the message is
    // left open.
    EXPECT_EQ(ui.messages[0].text.rfind("Duplicate number (10) found on panel 2 (Bob)", 0), 0u);
    EXPECT_EQ(ui.selected, 1);
}

TEST_P(WindowOpeners, ATypedRepeatIsCaughtBeforeTheWindowOpens) {
    givenMembers({"Ann", "Bob"});
    ui.setBoxes({"5", "5", "6", "7", "8", "9"}); // typed, never left
    logic.OpenWindow(GetParam());
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_P(WindowOpeners, PassingChecksSnapshotTheMembersAndShowTheWindow) {
    givenMembers({"Ann", "Bob", "Cy"});
    // Set beforehand so that the 0 expected below proves the passing check cleared it.
    state.EntryFault = 1;
    ui.setBoxes({"10", "20", "30", "40", "41", "42"});
    int countWhileShown = 0;
    // Runs while the window is up, so a count of 3 proves the snapshot was taken before showing it
    // and not afterwards.
    ui.whileWindowShown = [&] { countWhileShown = state.MemberCount; };
    logic.OpenWindow(GetParam());
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(countWhileShown, 3);
    EXPECT_EQ(state.MemberNames[2], "Cy");
    EXPECT_EQ(state.EntryFault, 0);
    EXPECT_EQ(row(0), (NumberRow{9, 19, 29, 39, 40, 41})) << "the shown line is the one used";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowOpeners,
                         ::testing::Values(MainLogic::Window::Draw, MainLogic::Window::Simulation,
                                           MainLogic::Window::Ledger));

class LedgerOpener : public MainFixture {};

TEST_F(LedgerOpener, AnUntitledSyndicateHasNoLedgerAndIsToldToSaveFirst) {
    givenMembers({"Ann", "Bob"});
    ui.setBoxes({"10", "20", "30", "40", "41", "42"});
    state.OpenFile.clear();
    logic.OpenWindow(MainLogic::Window::Ledger);
    EXPECT_EQ(ui.ledgerShown, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Syndicate Ledger");
    EXPECT_EQ(
        ui.messages[0].text.rfind("The syndicate must be saved before it can have a ledger.", 0),
        0u);
    // The entry check ran first: the typed line is in the shown member's row.
    EXPECT_EQ(row(0), (NumberRow{9, 19, 29, 39, 40, 41}));
}

TEST_F(LedgerOpener, TheEntryCheckComesBeforeTheLedgersSaveFirstMessage) {
    givenMembers({"Ann"});
    ui.boxes[0] = "0";
    logic.OpenWindow(MainLogic::Window::Ledger);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
    EXPECT_EQ(ui.ledgerShown, 0);
}

class HelpAndAbout : public MainFixture {};

TEST_F(HelpAndAbout, NoHelpPathShowsTheMissingHelpMessage) {
    for (bool fromButton : {true, false}) {
        ui.messages.clear();
        logic.Contents(fromButton);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Whoops");
        EXPECT_EQ(ui.messages[0].text, "There was a problem trying to open the help system.\n"
                                       "Try re-installing Poolwise to correct this problem.");
        EXPECT_TRUE(ui.helpTopics.empty());
    }
}

TEST_F(HelpAndAbout, EntryFaultOpensTheEntryTopicAndReturnsToTheBadBox) {
    givenMembers({"Ann"});
    state.HelpPath = "/data/poolwise.qch";
    state.EntryFault = 1;
    state.EntryError = 4;
    for (bool fromButton : {true, false}) {
        // Reset in each pass, so the focus seen below comes from this call. -1 stands for no box.
        ui.focusedBox = -1;
        logic.Contents(fromButton);
        EXPECT_EQ(ui.helpTopics.back(), 82);
        // EntryError counts boxes from 1 and focusedBox from 0, so error 4 is box 3.
        EXPECT_EQ(ui.focusedBox, 3);
    }
}

TEST_F(HelpAndAbout, WithoutAFaultTheButtonFocusesAfterTopic20AndTheMenuDoesNot) {
    givenMembers({"Ann"});
    state.HelpPath = "/data/poolwise.qch";
    // An error number without EntryFault: the topic stays 20, so the fault chooses the topic and
    // the error only the box.
    state.EntryError = 2;
    logic.Contents(false);
    EXPECT_EQ(ui.helpTopics, std::vector<int>{20});
    EXPECT_EQ(ui.focusedBox, -1);
    logic.Contents(true);
    EXPECT_EQ(ui.helpTopics, (std::vector<int>{20, 20}));
    EXPECT_EQ(ui.focusedBox, 1);
}

TEST_F(HelpAndAbout, AboutBoxThenTheFailingBoxGetsTheFocus) {
    givenMembers({"Ann"});
    state.EntryError = 5;
    logic.OpenAbout();
    EXPECT_EQ(ui.aboutShown, 1);
    EXPECT_EQ(ui.focusedBox, 4);
}

} // namespace
} // namespace poolwise::testing
