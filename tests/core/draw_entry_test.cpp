// The draw window's entry check, the protocol run when a number box is left,
// help and Cancel.

#include "FakeDrawControls.h"
#include "draw_check/DrawWindowLogic.h"
#include "syndicate/Messages.h"
#include "syndicate/WindowConstants.h"

#include <gtest/gtest.h>

namespace poolwise {
namespace {

// Calls ComboBox2Change as the handler for leaving a number box. Its result depends on the box
// texts, on where the focus went and on three stored values: the failing box, whether a message
// was shown for it, and whether the next failure is to be silent.
class DrawEntry : public ::testing::Test {
protected:
    DrawEntry() {
        logic.set_combos();
        // A valid, distinct draw to start from.
        ui.pickDraw({1, 2, 3, 4, 5, 6, 7});
    }

    // A reference to the logic's own values, so tests can set them before an exit as well as read
    // them after it.
    DrawEntryState& values() { return logic.entryState(); }

    MainState main;
    LotteryState lottery;
    testing::FakeDrawControls ui;
    DrawWindowLogic logic{main, lottery, ui};
};

TEST_F(DrawEntry, CreationPutsEveryBoxOnItsFirstItem) {
    // A separate set of controls, because the constructor has already picked a draw on the shared
    // one.
    testing::FakeDrawControls fresh;
    DrawWindowLogic created(main, lottery, fresh);
    created.set_combos();
    for (int box = 0; box < DrawBoxes; ++box) {
        EXPECT_EQ(fresh.chosen[static_cast<std::size_t>(box)], 0) << box;
        EXPECT_EQ(fresh.texts[static_cast<std::size_t>(box)], "1") << box;
    }
    EXPECT_EQ(created.entryState().DrawEntryError, 0);
    EXPECT_EQ(created.entryState().DrawEntryFault, 0);
    EXPECT_EQ(created.entryState().DrawSkipCheckOnce, 0);
}

// Only the first four characters count, read as a leading decimal number.
TEST_F(DrawEntry, ReadsTheFirstFourCharactersOfEachText) {
    struct Case {
        const char* text;
        int number; // 0: the text fails
    };
    // "00049" is cut to "0004" and gives 4, while "12345" becomes 1234 and is out of range.
    // Leading blanks count among the four, so "   9" gives 9 but one blank more pushes the digit
    // out. Reading stops at the first character that is no digit, so "4 9" gives 4.
    const Case cases[] = {
        {"1", 1},     {"49", 49},   {"0", 0},      {"50", 0},    {"-3", 0},  {"", 0},
        {"a", 0},     {"x12", 0},   {"12abc", 12}, {"  7", 7},   {"+7", 7},  {"00049", 4},
        {"00050", 5}, {"12345", 0}, {"0049", 49},  {"9999", 0},  {"4 9", 4}, {"-0", 0},
        {"+", 0},     {" 49x", 49}, {"   9", 9},   {"    9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui.messages.clear();
        // Restores all seven boxes, so only the text typed next can fail.
        ui.pickDraw({1, 2, 3, 4, 5, 6, 7});
        ui.type(3, c.text); // the fourth box, which holds 4 otherwise
        // Where the focus went decides whether a failure is reported, so it is set before the
        // handler runs.
        ui.focusOther();
        logic.ComboBox2Change();
        if (c.number == 0) {
            // The error counts boxes from 1, so index 3 is reported as 4; 0 means that no box
            // fails.
            EXPECT_EQ(values().DrawEntryError, 4);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, EntryProblemText(4));
            EXPECT_EQ(ui.chosen[3], -1);
        } else {
            EXPECT_EQ(values().DrawEntryError, 0);
            EXPECT_TRUE(ui.messages.empty());
            // A valid text chooses the item it names.
            EXPECT_EQ(ui.chosen[3], c.number - 1);
        }
    }
}

TEST_F(DrawEntry, NamesTheFirstFailingBoxWhicheverBoxWasLeft) {
    ui.type(4, "0");
    ui.type(1, "abc");
    ui.type(BonusBox, "50");
    ui.focusOther();
    // Three boxes fail here, typed out of order. The check goes by box position, so index 1 wins
    // and is named as entry 2.
    EXPECT_EQ(logic.CheckDrawEntries(), -1);
    EXPECT_EQ(values().DrawEntryError, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    const Message& shown = ui.messages[0];
    EXPECT_EQ(shown.title, "Whoops!");
    EXPECT_EQ(shown.text, EntryProblemText(2));
    EXPECT_NE(shown.text.find("entry number 2."), std::string::npos);
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.focusedBox, 1);
    EXPECT_EQ(values().DrawEntryFault, 1);
}

TEST_F(DrawEntry, AFailingBonusGivesTheBonusText) {
    ui.type(BonusBox, "");
    ui.focusOther();
    logic.ComboBox2Change();
    // The bonus is the seventh box and has its own wording in place of an entry number.
    EXPECT_EQ(values().DrawEntryError, 7);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
    EXPECT_EQ(ui.messages[0].text, BonusProblemText);
    EXPECT_EQ(ui.focusedBox, BonusBox);
}

// How the three values move when a box is left.
TEST_F(DrawEntry, ExitProtocolTable) {
    struct Row {
        const char* what;
        bool toHelp;
        int skipBefore;
        int faultBefore;
        bool boxFails;
        int skipAfter;
        int faultAfter;
        int errorAfter;
        bool message;
    };
    // A message needs a failing box, a focus that is not on Help and a clear skip value. A passing
    // check clears the fault, and sets the skip only when the focus is on Help. A silent failure
    // leaves the fault alone, and the skip is used up by the failure it silences.
    const Row rows[] = {
        {"help, all valid", true, 0, 1, false, 1, 0, 0, false},
        {"help, box failing", true, 0, 0, true, 0, 0, 3, false},
        {"help, box failing, fault kept", true, 0, 1, true, 0, 1, 3, false},
        {"other, skip set, box failing", false, 1, 0, true, 0, 0, 3, false},
        {"other, skip clear, box failing", false, 0, 0, true, 0, 1, 3, true},
        {"other, all valid", false, 0, 1, false, 0, 0, 0, false},
        {"other, all valid, skip kept", false, 1, 1, false, 1, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ui.messages.clear();
        ui.pickDraw({1, 2, 3, 4, 5, 6, 7});
        if (row.boxFails) {
            ui.type(2, "x");
        }
        // The order is error, fault, skip. No row expects error 5, so each exit has to work the
        // error out afresh.
        values() = {5, row.faultBefore, row.skipBefore};
        if (row.toHelp) {
            ui.focusHelp();
        } else {
            ui.focusOther();
        }
        logic.ComboBox2Change();
        EXPECT_EQ(values().DrawSkipCheckOnce, row.skipAfter);
        EXPECT_EQ(values().DrawEntryFault, row.faultAfter);
        EXPECT_EQ(values().DrawEntryError, row.errorAfter);
        EXPECT_EQ(ui.messages.size(), row.message ? 1u : 0u);
        if (row.message) {
            EXPECT_EQ(ui.focusedBox, 2);
        } else {
            // The focus stays where it went.
            EXPECT_EQ(ui.focusedBox, -1);
            EXPECT_EQ(ui.helpFocused, row.toHelp);
        }
    }
}

TEST_F(DrawEntry, LeavingTheBonusForHelpSilencesTheNextFailureOnly) {
    ui.focusHelp(); // tabbing from the bonus box lands on Help
    // All boxes are valid at this point; leaving for Help with a passing check is what sets the
    // skip.
    logic.ComboBox2Change();
    EXPECT_EQ(values().DrawSkipCheckOnce, 1);
    EXPECT_TRUE(ui.messages.empty());

    // Out of range, but the skip is still set, so this first failure is silent and uses it up. The
    // same text is reported on the next exit.
    ui.type(5, "77");
    ui.focusOther();
    logic.ComboBox2Change();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.focusedBox, -1);
    EXPECT_EQ(values().DrawSkipCheckOnce, 0);

    ui.focusOther();
    logic.ComboBox2Change();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, EntryProblemText(6));
    EXPECT_EQ(ui.focusedBox, 5);
}

TEST_F(DrawEntry, EveryExitToAnotherControlRepeatsTheMessageWhileATextFails) {
    ui.type(0, "0");
    for (int exits = 1; exits <= 3; ++exits) {
        // Each message puts the focus back on the failing box, so it has to be moved away again
        // before the next exit.
        ui.focusOther();
        logic.ComboBox2Change();
        EXPECT_EQ(ui.messages.size(), static_cast<std::size_t>(exits));
        EXPECT_EQ(ui.focusedBox, 0);
    }
}

TEST_F(DrawEntry, APassingCheckLeavesTypedNumbersChosen) {
    ui.type(0, "17");
    ui.type(BonusBox, "9x");
    ui.focusOther();
    logic.ComboBox2Change();
    EXPECT_EQ(ui.chosen[0], 16);
    // "9x" reads as 9, which is item 8, and choosing the item replaces the typed text with "9".
    EXPECT_EQ(ui.chosen[BonusBox], 8);
    EXPECT_EQ(ui.texts[BonusBox], "9");
}

// Box 0 holds a valid 17, yet it stays unchosen because box 4 is empty: items are chosen only once
// all boxes pass. This holds whether or not the failure is silenced.
TEST_F(DrawEntry, AFailingCheckChoosesNothing) {
    ui.type(0, "17");
    ui.type(4, "");
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        values().DrawSkipCheckOnce = silent ? 1 : 0;
        ui.focusOther();
        logic.ComboBox2Change();
        EXPECT_EQ(ui.chosen[0], -1);
        EXPECT_EQ(ui.texts[0], "17");
    }
}

TEST_F(DrawEntry, HelpWithoutAHelpFileSaysSoAndOpensNothing) {
    // Even with a fault pending, the missing help file comes first: no topic opens, and the focus
    // stays on Help instead of going to box 2.
    values().DrawEntryFault = 1;
    values().DrawEntryError = 3;
    ui.focusHelp();
    logic.Button3Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops");
    EXPECT_EQ(ui.messages[0].text, HelpMissingOtherText);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(ui.helpTopics.empty());
    EXPECT_TRUE(ui.helpFocused);
}

TEST_F(DrawEntry, HelpOpensTheDrawTopicOrTheEntryErrorTopic) {
    main.HelpPath = "/usr/share/poolwise/poolwise.qch";
    ui.focusHelp();
    logic.Button3Click();
    EXPECT_EQ(ui.helpTopics, std::vector<int>{TopicDrawWindow});
    EXPECT_TRUE(ui.helpFocused);

    // A message shown since the last passing check: the entry-error topic,
    // and the focus back on the failing box.
    ui.type(BonusBox, "0");
    ui.focusOther();
    // This exit shows the message and sets the fault, which makes the next Help click open the
    // entry-error topic.
    logic.ComboBox2Change();
    ui.focusHelp();
    logic.Button3Click();
    EXPECT_EQ(ui.helpTopics, (std::vector<int>{TopicDrawWindow, TopicEntryError}));
    // The stored error is 7, so the focus goes to index 6, the bonus.
    EXPECT_EQ(ui.focusedBox, BonusBox);
    EXPECT_TRUE(ui.messages.size() == 1u);

    // Leaving the box for Help again is silent and keeps the fault.
    ui.focusHelp();
    logic.ComboBox2Change();
    EXPECT_EQ(ui.messages.size(), 1u);
    logic.Button3Click();
    EXPECT_EQ(ui.helpTopics.back(), TopicEntryError);

    // Once a check passes, Help is about draw entries again.
    ui.pick(BonusBox, 30);
    ui.focusOther();
    logic.ComboBox2Change();
    ui.focusHelp();
    logic.Button3Click();
    EXPECT_EQ(ui.helpTopics.back(), TopicDrawWindow);
}

TEST_F(DrawEntry, CancelClosesTheWindowAndResetsNothing) {
    ui.type(2, "x");
    ui.focusOther();
    logic.ComboBox2Change();
    // Closing runs no new check: the failing text, error and fault stay as the last exit left
    // them.
    logic.Button1Click();
    EXPECT_EQ(ui.closed, 1);
    EXPECT_EQ(values().DrawEntryError, 3);
    EXPECT_EQ(values().DrawEntryFault, 1);
    EXPECT_EQ(ui.texts[2], "x");
}

} // namespace
} // namespace poolwise
