/*
 * Drives Save, New, Load and Quit through a fake window and an in-memory file store, with answers
 * and paths queued beforehand. Save looks for duplicates, asks for a path, then writes. Load
 * offers to save, reads and validates the chosen file, and lets New ask its question before
 * anything is replaced. Quit offers to save and stays open after a cancel or a failed write.
 * Dirty, SaveCancelled and OpenFile carry the outcome of one command to the next. The folder tests
 * use real directories, because the choice of folder depends on what exists on disk.
 */
#include "MainFixture.h"
#include "syndicate/Folders.h"
#include "syndicate/SyndicateFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace poolwise {
namespace {

using testing::MainFixture;

// These texts are compared character for character, so wording, spelling and line breaks must stay
// equal to what the commands show.
const char* const SavingError = "There was an unforseen problem saving the file.";
const char* const OpeningError = "There was an unforseen problem opening the file.";
const char* const NotOurs = "This is not a Poolwise file.";
const char* const LoadQuestionText = "The present details have not been saved.\n\nSave first?";
const char* const NewQuestionText =
    "The file has not been saved since the last change.\n\ncontinue?";
const char* const QuitQuestionText =
    "The file has not been saved since the last change.\n\nSave data bafore quitting?";

// The window shows a syndicate opened from /old/place.pwdf, whose spare row
// holds 40 to 45; the tests give it members with givenMembers.
class FileCommands : public MainFixture {
protected:
    FileCommands() {
        // Row 50 lies past the last member row, so clearing the members must not reach it; its
        // distinct values reveal a command that does.
        state.MemberNumbers[50] = {40, 41, 42, 43, 44, 45};
        // Only the caption names the file here. OpenFile is not set, so the tests of dialog
        // folders give it a value themselves.
        ui.caption = "Poolwise - /old/place.pwdf";
    }

    // Everything a command could change, to compare before and after.
    struct Snapshot {
        std::vector<std::string> tabs;
        int selected;
        NumberTable numbers;
        std::array<std::string, NumbersPerLine> boxes;
        std::string caption;
        std::string status;
        bool stripVisible;
        std::int32_t dirty;
        std::int32_t memberCount;
        // Compares field by field, the whole number table included, so a field added to the struct
        // joins the comparison without further code.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        // The values are matched to the fields by position. Swapping two of the same type, such as
        // Dirty and MemberCount, would still compile, so keep this order equal to the declaration.
        return {ui.tabs,   ui.selected,     state.MemberNumbers, ui.boxes,         ui.caption,
                ui.status, ui.stripVisible, state.Dirty,         state.MemberCount};
    }

    // A file of three members: row 0 holds -1 and 49, row 50 a spare value.
    static NumberTable threeTable() {
        NumberTable table{};
        // Shown one higher, -1 and 49 would be 0 and 50, both outside 1 to 49. They let a test
        // tell what the table keeps from what the boxes display.
        table[0] = {-1, 1, 2, 3, 4, 49};
        table[1] = {10, 11, 12, 13, 14, 15};
        table[2] = {20, 21, 22, 23, 24, 25};
        table[3] = {30, 31, 32, 33, 34, 35}; // beyond the members: still loaded
        table[50] = {1, 2, 3, 4, 5, 6};
        return table;
    }
    void putThreeMemberFile(const std::string& path) {
        store.files[path] = WriteSyndicateFile({"Ann", "Bob", "Cy"}, threeTable());
    }
};

// Save

TEST_F(FileCommands, SaveWithNothingChangedDoesNothing) {
    givenMembers({"Ann"});
    // A path is queued so that a Save which wrongly went ahead would leave a file behind and be
    // noticed.
    ui.savePaths.push_back("/d/a.pwdf");
    logic.Save();
    EXPECT_EQ(ui.saveDialogs, 0);
    EXPECT_TRUE(store.files.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileCommands, SaveWritesTabsAndTableAndNamesTheFile) {
    // The literal is split because a hex escape takes as many hex digits as follow it: joined up,
    // the "a" would be read as part of the escape.
    givenMembers({"Ann", "B\xE9"
                         "a"},
                 {.changed = true});
    ui.savePaths.push_back("/d/a b.pwdf");
    logic.Save();
    EXPECT_EQ(ui.saveDialogs, 1);
    ASSERT_EQ(store.files.count("/d/a b.pwdf"), 1u);
    // The accented name is expected in the file as the same single byte the tab holds, with no
    // conversion on the way out.
    EXPECT_EQ(store.files["/d/a b.pwdf"], WriteSyndicateFile({"Ann", "B\xE9"
                                                                     "a"},
                                                             state.MemberNumbers));
    EXPECT_EQ(state.Dirty, 0);
    EXPECT_EQ(ui.caption, "Poolwise - /d/a b.pwdf");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileCommands, SaveWithDuplicateWritesNothing) {
    givenMembers({"Ann", "Bob"}, {.changed = true});
    // Stored 3 sits in boxes 1 and 3. The search comes before the dialog, so the queued path is
    // never asked for and the changes stay marked as unsaved.
    state.MemberNumbers[1] = {3, 8, 3, 9, 10, 11};
    ui.savePaths.push_back("/d/a.pwdf");
    logic.Save();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
    EXPECT_EQ(ui.selected, 1);
    EXPECT_EQ(ui.saveDialogs, 0);
    EXPECT_TRUE(store.files.empty());
    EXPECT_EQ(state.Dirty, 1);
}

TEST_F(FileCommands, CancelledSaveDialogKeepsChangesAndSaysSo) {
    givenMembers({"Ann"}, {.changed = true});
    // An empty optional stands for the user cancelling the dialog. Save records that in
    // SaveCancelled, which lets Load tell a cancel from a save that failed.
    ui.savePaths.push_back(std::nullopt);
    logic.Save();
    EXPECT_EQ(ui.saveDialogs, 1);
    EXPECT_EQ(state.Dirty, 1);
    EXPECT_EQ(state.SaveCancelled, 1);
    EXPECT_EQ(ui.caption, "Poolwise - /old/place.pwdf");
    EXPECT_TRUE(store.files.empty());
}

TEST_F(FileCommands, FailedWriteReportsAndKeepsOldFileAndChanges) {
    givenMembers({"Ann"}, {.changed = true});
    store.files["/ro/a.pwdf"] = "old bytes";
    // The store refuses to write this path. Caption and Dirty may change only after a successful
    // write, so both must still describe the old file.
    store.unwritable.insert("/ro/a.pwdf");
    ui.savePaths.push_back("/ro/a.pwdf");
    logic.Save();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, SavingError);
    EXPECT_EQ(ui.messages[0].title, "Error");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    // Beneath it: the file and the system's reason, so the user can act.
    EXPECT_EQ(ui.messages[0].detail, "File: /ro/a.pwdf\nReason: No space left on device");
    EXPECT_EQ(state.Dirty, 1);
    EXPECT_EQ(ui.caption, "Poolwise - /old/place.pwdf");
    EXPECT_EQ(store.files["/ro/a.pwdf"], "old bytes");
    // A failure is not a cancel. Load stops after a cancelled save but goes on to New's question
    // after a failed one, so the two must not be mixed up.
    EXPECT_EQ(state.SaveCancelled, 0);
}

// The file ends each name with a carriage return: a name holding one,
// whatever put it there, is refused before anything is written.
TEST_F(FileCommands, SaveRefusesANameHoldingACarriageReturn) {
    struct Case {
        std::vector<std::string> names;
        std::string reason;
    };
    // The reason counts members from 1 and shows each control character as a blank, which keeps it
    // on one line: "Cy\r\nDee" appears with two blanks, "Bob\r" with one at its end.
    const Case cases[] = {
        {{"Ann\rSmith", "Bob"},
         "The name of member 1 (\"Ann Smith\") holds a carriage return, which the file cannot "
         "hold."},
        {{"Ann", "Bob", "Cy\r\nDee"},
         "The name of member 3 (\"Cy  Dee\") holds a carriage return, which the file cannot "
         "hold."},
        {{"Ann", "Bob\r"},
         "The name of member 2 (\"Bob \") holds a carriage return, which the file cannot hold."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Store, messages and tabs are emptied for each case so that the counts and member numbers
        // start afresh.
        store.files.clear();
        store.files["/d/a.pwdf"] = "old bytes";
        ui.messages.clear();
        ui.tabs.clear();
        givenMembers(c.names, {.changed = true});
        // The detail quotes this path, so the refusal comes after the dialog has answered but
        // before the old bytes are touched.
        ui.savePaths.push_back("/d/a.pwdf");
        logic.Save();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, SavingError);
        EXPECT_EQ(ui.messages[0].title, "Error");
        EXPECT_EQ(ui.messages[0].detail, "File: /d/a.pwdf\nReason: " + c.reason);
        EXPECT_EQ(store.files["/d/a.pwdf"], "old bytes");
        EXPECT_EQ(state.Dirty, 1);
        EXPECT_EQ(ui.caption, "Poolwise - /old/place.pwdf");
    }
}

// New

TEST_F(FileCommands, NewEmptiesTheSyndicateButKeepsTheSpareRow) {
    givenMembers({"Ann", "Bob"}, {.changed = true});
    // MemberCount, CurrentMember and SaveCancelled get values that do not fit an empty syndicate,
    // to show at the end that New leaves all three alone.
    state.MemberCount = 7;
    state.CurrentMember = 1;
    state.SaveCancelled = 1;
    // Row 49 is the last one a member can own. Filling it although only two members exist shows
    // that New clears the full range, not just the rows in use.
    state.MemberNumbers[49] = {1, 2, 3, 4, 5, 6};
    ui.answers.push_back(MessageAnswer::Yes);
    logic.New();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, NewQuestionText);
    EXPECT_EQ(ui.messages[0].title, "Warning");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(ui.tabs.empty());
    for (int row = 0; row < MaxMembers; ++row) {
        EXPECT_EQ(state.MemberNumbers[static_cast<std::size_t>(row)], NumberRow{}) << row;
    }
    EXPECT_EQ(state.MemberNumbers[50], (NumberRow{40, 41, 42, 43, 44, 45}));
    // A cleared row holds zeros, and the boxes show each stored number plus one.
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(state.Dirty, 0);
    EXPECT_EQ(ui.caption, "Poolwise - Untitled");
    EXPECT_EQ(ui.status, "No entries");
    EXPECT_FALSE(ui.stripVisible);
    EXPECT_FALSE(ui.nameVisible);
    EXPECT_EQ(state.MemberCount, 7);
    EXPECT_EQ(state.CurrentMember, 1);
    EXPECT_EQ(state.SaveCancelled, 1);
}

TEST_F(FileCommands, NewWithoutChangesAsksNothing) {
    givenMembers({"Ann"});
    // Without unsaved changes New goes straight to clearing, so no answer is queued.
    logic.New();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.tabs.empty());
}

TEST_F(FileCommands, NewAnsweredNoChangesNothing) {
    givenMembers({"Ann", "Bob"}, {.changed = true});
    const Snapshot before = snapshot();
    ui.answers.push_back(MessageAnswer::No);
    logic.New();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(snapshot(), before);
}

// Load

TEST_F(FileCommands, LoadShowsFirstMemberOfThree) {
    putThreeMemberFile("/data/three.pwdf");
    ui.openPaths.push_back("/data/three.pwdf");
    logic.Load();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.tabs, (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(ui.selected, 0);
    EXPECT_EQ(state.CurrentMember, 0);
    EXPECT_EQ(state.MemberNumbers, threeTable()); // all 51 rows
    // The first and last boxes are blank because stored -1 and 49 have no number in 1 to 49 to
    // show; the table itself keeps them as they were read.
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"", "2", "3", "4", "5", ""}));
    EXPECT_EQ(ui.status, "1 of 3 entries.");
    EXPECT_TRUE(ui.statusVisible);
    EXPECT_TRUE(ui.stripVisible);
    EXPECT_TRUE(ui.nameVisible);
    EXPECT_EQ(ui.nameBox, "Ann");
    EXPECT_EQ(state.MemberCount, 3);
    EXPECT_EQ(state.Dirty, 0);
    EXPECT_EQ(ui.caption, "Poolwise - /data/three.pwdf");
}

TEST_F(FileCommands, LoadOfEmptyFileLeavesStripHidden) {
    // Members are present beforehand, so an empty strip afterwards shows that the load removed
    // them.
    givenMembers({"Ann", "Bob"});
    store.files["/data/none.pwdf"] = WriteSyndicateFile({}, NumberTable{});
    ui.openPaths.push_back("/data/none.pwdf");
    logic.Load();
    EXPECT_TRUE(ui.tabs.empty());
    EXPECT_FALSE(ui.stripVisible);
    EXPECT_EQ(ui.status, "No entries");
    EXPECT_EQ(ui.caption, "Poolwise - /data/none.pwdf");
    EXPECT_EQ(state.MemberCount, 0);
    EXPECT_EQ(state.Dirty, 0);
}

TEST_F(FileCommands, LoadQuestionCancelDoesNothing) {
    givenMembers({"Ann"}, {.changed = true});
    const Snapshot before = snapshot();
    // Cancel at the first question ends Load before either dialog opens.
    ui.answers.push_back(MessageAnswer::Cancel);
    logic.Load();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, LoadQuestionText);
    EXPECT_EQ(ui.messages[0].title, "Warning");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(ui.saveDialogs, 0);
    EXPECT_EQ(ui.openDialogs, 0);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FileCommands, LoadYesThenCancelledSaveStopsBeforeOpening) {
    givenMembers({"Ann"}, {.changed = true});
    putThreeMemberFile("/data/three.pwdf");
    ui.answers.push_back(MessageAnswer::Yes);
    // Yes leads to the save dialog, and cancelling there abandons the load as well. Load then sets
    // SaveCancelled back to 0, and the queued open path goes unused.
    ui.savePaths.push_back(std::nullopt);
    ui.openPaths.push_back("/data/three.pwdf");
    logic.Load();
    EXPECT_EQ(ui.saveDialogs, 1);
    EXPECT_EQ(ui.openDialogs, 0);
    EXPECT_EQ(state.SaveCancelled, 0);
    EXPECT_EQ(state.Dirty, 1);
    EXPECT_EQ(ui.tabs, std::vector<std::string>{"Ann"});
}

TEST_F(FileCommands, LoadYesSavesThenLoads) {
    givenMembers({"Ann"}, {.changed = true});
    // The expected bytes are taken now because the load replaces the table they are built from.
    const std::string saved = WriteSyndicateFile({"Ann"}, state.MemberNumbers);
    putThreeMemberFile("/data/three.pwdf");
    ui.answers.push_back(MessageAnswer::Yes);
    ui.savePaths.push_back("/data/ann.pwdf");
    ui.openPaths.push_back("/data/three.pwdf");
    logic.Load();
    EXPECT_EQ(store.files["/data/ann.pwdf"], saved);
    EXPECT_EQ(ui.messages.size(), 1u); // New asks nothing once saved
    EXPECT_EQ(ui.tabs.size(), 3u);
    EXPECT_EQ(ui.caption, "Poolwise - /data/three.pwdf");
}

TEST_F(FileCommands, CancelledSaveEarlierDoesNotStopLaterLoad) {
    givenMembers({"Ann"}, {.changed = true});
    // With no path queued the fake dialog counts as cancelled and SaveCancelled stays at 1. The
    // later Load must judge by its own save, which succeeds, and not by this leftover.
    logic.Save(); // the dialog is cancelled
    ASSERT_EQ(state.SaveCancelled, 1);
    putThreeMemberFile("/data/three.pwdf");
    ui.answers.push_back(MessageAnswer::Yes);
    ui.savePaths.push_back("/data/ann.pwdf");
    ui.openPaths.push_back("/data/three.pwdf");
    logic.Load();
    EXPECT_EQ(ui.openDialogs, 1);
    EXPECT_EQ(ui.tabs.size(), 3u);
}

TEST_F(FileCommands, LoadAfterFailedSaveGoesOnToNewsQuestion) {
    givenMembers({"Ann"}, {.changed = true});
    // The repeated 1 makes the save stop at the duplicate message, which is a failure and not a
    // cancel.
    state.MemberNumbers[0] = {1, 1, 2, 3, 4, 5};
    putThreeMemberFile("/data/three.pwdf");
    // Answers are used in the order the messages appear: save first, acknowledge the duplicate,
    // then let New discard the changes.
    ui.answers = {MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Yes};
    ui.openPaths.push_back("/data/three.pwdf");
    logic.Load();
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[1].title, "Whoops!");
    EXPECT_EQ(ui.messages[2].text, NewQuestionText);
    EXPECT_EQ(ui.tabs.size(), 3u);
}

TEST_F(FileCommands, LoadAnsweredNoAsksNewsQuestionYes) {
    givenMembers({"Ann"}, {.changed = true});
    putThreeMemberFile("/data/three.pwdf");
    // Declining to save leaves the changes in place, so New still asks before discarding them; the
    // second answer lets it.
    ui.answers = {MessageAnswer::No, MessageAnswer::Yes};
    ui.openPaths.push_back("/data/three.pwdf");
    logic.Load();
    EXPECT_EQ(ui.saveDialogs, 0);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, NewQuestionText);
    EXPECT_EQ(ui.tabs, (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(state.Dirty, 0);
}

TEST_F(FileCommands, LoadAnsweredNoThenNoLeavesEverything) {
    givenMembers({"Ann", "Bob"}, {.changed = true});
    putThreeMemberFile("/data/three.pwdf");
    const Snapshot before = snapshot();
    // By the second No the file has already been read and accepted, yet nothing of it may show:
    // the members are replaced only once New has been allowed to clear them.
    ui.answers = {MessageAnswer::No, MessageAnswer::No};
    ui.openPaths.push_back("/data/three.pwdf");
    logic.Load();
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FileCommands, CancelledOpenDialogChangesNothing) {
    givenMembers({"Ann"}, {.changed = true});
    const Snapshot before = snapshot();
    // This answers the offer to save. No open path is queued, so the dialog is cancelled and New's
    // question is not reached.
    ui.answers.push_back(MessageAnswer::No);
    logic.Load();
    EXPECT_EQ(ui.openDialogs, 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FileCommands, UnreadableFileReportsAndChangesNothing) {
    givenMembers({"Ann"}, {.changed = true});
    putThreeMemberFile("/data/three.pwdf");
    // The file exists in the store but cannot be read, which separates a system failure from a
    // file whose contents are wrong.
    store.unreadable.insert("/data/three.pwdf");
    const Snapshot before = snapshot();
    ui.answers.push_back(MessageAnswer::No);
    ui.openPaths.push_back("/data/three.pwdf");
    logic.Load();
    ASSERT_EQ(ui.messages.size(), 2u); // no question from New
    EXPECT_EQ(ui.messages[1].text, OpeningError);
    EXPECT_EQ(ui.messages[1].title, "Error");
    EXPECT_EQ(ui.messages[1].icon, MessageIcon::Warning);
    // As a failed save: the file and the system's reason.
    EXPECT_EQ(ui.messages[1].detail, "File: /data/three.pwdf\nReason: Permission denied");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FileCommands, WhatIsNotAFileIsRefusedBeforeAnythingChanges) {
    givenMembers({"Ann", "Bob"}, {.changed = true});
    // Something that is no regular file gets the same refusal as bad contents, with no file or
    // reason as a failed read would give.
    store.notFiles.insert("/data/pipe.pwdf");
    const Snapshot before = snapshot();
    ui.answers.push_back(MessageAnswer::No);
    ui.openPaths.push_back("/data/pipe.pwdf");
    logic.Load();
    ASSERT_EQ(ui.messages.size(), 2u); // refused before New could ask
    EXPECT_EQ(ui.messages[1].text, NotOurs);
    EXPECT_EQ(ui.messages[1].title, "Ouch!");
    EXPECT_EQ(ui.messages[1].icon, MessageIcon::Error);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FileCommands, LoadReadsNoMoreThanTheLongestFile) {
    // Each 255 is a name of up to 254 bytes plus its carriage return, and 1224 is the table: 51
    // rows of six numbers at four bytes each.
    ASSERT_EQ(MaxFileBytes, 13994u); // 16 + 4 + 50 x 255 + 1224
    // The longest file there can be, then a megabyte that is never used.
    const std::vector<std::string> names(MaxMembers, std::string(MaxFileNameBytes, 'n'));
    const std::string longest = WriteSyndicateFile(names, threeTable());
    ASSERT_EQ(longest.size(), MaxFileBytes);
    // Bytes after the table do not make a file invalid. The recorded limit shows one read, capped
    // at the longest valid size, so a huge file costs no more than that.
    store.files["/data/big.pwdf"] = longest + std::string(1 << 20, '\xFF');
    ui.openPaths.push_back("/data/big.pwdf");
    logic.Load();
    EXPECT_EQ(store.limits, std::vector<std::size_t>{MaxFileBytes});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.tabs, names);
    EXPECT_EQ(state.MemberNumbers, threeTable());
    EXPECT_EQ(state.MemberCount, MaxMembers);
}

struct Malformed {
    const char* what;
    std::string bytes;
};
// Found by the test library through the namespace of its argument, so failures show the label
// instead of a dump of the bytes.
void PrintTo(const Malformed& malformed, std::ostream* out) {
    *out << malformed.what;
}

// The parameter interface is added beside the fixture because FileCommands is already a test
// class; the usual parameterised base would bring in a second one.
class LoadRefusesMalformed : public FileCommands,
                             public ::testing::WithParamInterface<Malformed> {};

TEST_P(LoadRefusesMalformed, BeforeAnythingChanges) {
    // The unsaved change matters: it would make New ask. Two messages, the offer to save and the
    // refusal, therefore show that the bytes were rejected before New ran.
    givenMembers({"Ann", "Bob"}, {.changed = true});
    store.files["/data/bad.pwdf"] = GetParam().bytes;
    const Snapshot before = snapshot();
    ui.answers.push_back(MessageAnswer::No);
    ui.openPaths.push_back("/data/bad.pwdf");
    logic.Load();
    ASSERT_EQ(ui.messages.size(), 2u); // refused before New could ask
    EXPECT_EQ(ui.messages[1].text, NotOurs);
    EXPECT_EQ(ui.messages[1].title, "Ouch!");
    EXPECT_EQ(ui.messages[1].icon, MessageIcon::Error);
    EXPECT_EQ(ui.messages[1].buttons, MessageButtons::Ok);
    EXPECT_EQ(snapshot(), before);
}

std::string valid() {
    // The cases below cut this at fixed offsets: 16 bytes of header, the member count at 16, "Ann"
    // and "Bob" with their carriage returns at 20 and 24, and the table from 28. Other names here
    // would move those offsets.
    return WriteSyndicateFile({"Ann", "Bob"}, NumberTable{});
}
std::string withCount(char count) {
    std::string out = valid();
    out[16] = count;
    // Fills the upper three bytes of the count, which is stored lowest byte first, with its sign:
    // 51 gives 33 00 00 00 in hex and -1 gives four FF bytes.
    out[17] = out[18] = out[19] = count < 0 ? '\xFF' : '\0';
    return out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LoadRefusesMalformed, ::testing::Values(
    Malformed{"empty",                  ""},
    Malformed{"15 bytes",               valid().substr(0, 15)},
    Malformed{"18 then 13",             std::string("\x12\0\0\0\x0D\0\0\0", 8) + valid().substr(8)},
    Malformed{"count -1",               withCount(-1)},
    Malformed{"count 51",               withCount(51)},
    Malformed{"count beyond the names", withCount(3)},
    Malformed{"name of 255 bytes",      valid().substr(0, 20) + std::string(255, 'x') + "\r" + valid().substr(28)},
    Malformed{"name without its end",   valid().substr(0, 26)},
    Malformed{"table cut short",        valid().substr(0, valid().size() - 1)}));
// clang-format on

// Load: the data directory

class LoadDataDir : public FileCommands {
protected:
    // Load can change the working directory of the whole process. It is noted here and put back in
    // the destructor, which also runs after a failed assertion, so later tests start where they
    // expect.
    LoadDataDir() : home(std::filesystem::current_path()) {}
    ~LoadDataDir() override { std::filesystem::current_path(home); }
    std::filesystem::path home;
};

TEST_F(LoadDataDir, OpensInTheDataDirectory) {
    // Links are resolved first because the working directory is reported in resolved form; where
    // the temporary folder is a link, the plain path would not compare equal.
    const std::filesystem::path dir =
        std::filesystem::canonical(std::filesystem::temp_directory_path());
    state.DataDir = dir.string();
    // No open path is queued, so the dialog is cancelled, but the change of directory has been
    // made by then and stays.
    logic.Load();
    EXPECT_EQ(ui.lastInitialDir, dir.string());
    EXPECT_EQ(std::filesystem::current_path(), dir);
}

TEST_F(LoadDataDir, MissingDataDirectoryStillOpensInTheDocumentsFolder) {
    state.DataDir = "/no/such/poolwise/dir";
    state.DocumentsDir = "/home/ann/Documents";
    logic.Load();
    EXPECT_EQ(ui.openDialogs, 1);
    EXPECT_EQ(ui.lastInitialDir, "/home/ann/Documents");
    // A folder that cannot be entered leaves the working directory alone and must not keep the
    // dialog from opening.
    EXPECT_EQ(std::filesystem::current_path(), home);
}

// The dialogs' first folder: the open file's, else a data directory the user
// can write, else the documents folder.

class DialogFolders : public LoadDataDir {
protected:
    DialogFolders()
        : tmp(std::filesystem::canonical(std::filesystem::temp_directory_path())),
          data(tmp / ("poolwise-data-" +
                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
        // The folders are real because the choice between them is made by looking at the disk, not
        // at the fake store. Creating the inner one creates its parent too.
        std::filesystem::create_directories(data / "files");
        state.DocumentsDir = "/home/ann/Documents";
    }
    ~DialogFolders() override {
        // Taking an error code keeps a failed clean-up from throwing out of the destructor, which
        // would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    // Must stay declared before data: members are initialised in the order of declaration, and
    // data is built from tmp.
    std::filesystem::path tmp;
    std::filesystem::path data;
};

TEST_F(DialogFolders, FirstFolderFollowsTheOpenFileThenTheDataThenTheDocuments) {
    const std::string files = (data / "files").string();
    const std::string plainFile = (data / "plain").string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the cases look at it.
    std::ofstream(plainFile) << "not a folder";
    struct Case {
        const char* what;
        std::string openFile;
        std::string dataDir;
        std::string expected;
    };
    const Case cases[] = {
        {"open file's folder before the data directory", files + "/a.pwdf", data.string(), files},
        {"a removed folder of the open file is passed over", "/gone/a.pwdf", data.string(),
         data.string()},
        {"writable data directory", "", data.string(), data.string()},
        {"no data directory", "", "", "/home/ann/Documents"},
        {"missing data directory", "", "/no/such/dir", "/home/ann/Documents"},
        {"data directory that is a file", "", plainFile, "/home/ann/Documents"},
    };
    for (const Case& c : cases) {
        // Both inputs are set for each case, so nothing carries over. The open file's folder is
        // tried first, then the data directory, and an entry that is missing or not a folder falls
        // through to the next.
        state.OpenFile = c.openFile;
        state.DataDir = c.dataDir;
        EXPECT_EQ(FileDialogFolder(state), c.expected) << c.what;
    }
}

TEST_F(DialogFolders, BothDialogsStartInTheFolderOfTheFileLoadedOrSaved) {
    const std::string files = (data / "files").string();
    state.DataDir = data.string();
    NumberTable table{};
    table[0] = {0, 1, 2, 3, 4, 5};
    store.files[files + "/ann.pwdf"] = WriteSyndicateFile({"Ann"}, table);
    ui.openPaths.push_back(files + "/ann.pwdf");
    logic.Load();
    // No file was open when this dialog appeared, so it started in the data directory. Only the
    // finished load sets OpenFile, which moves the next dialog to the "files" folder.
    EXPECT_EQ(ui.lastInitialDir, data.string());
    EXPECT_EQ(state.OpenFile, files + "/ann.pwdf");

    // Set by hand because Save does nothing while there are no changes.
    state.Dirty = 1;
    ui.savePaths.push_back(files + "/bob.pwdf");
    logic.Save();
    EXPECT_EQ(ui.lastSaveFolder, files);
    EXPECT_EQ(state.OpenFile, files + "/bob.pwdf");
    logic.Load(); // cancelled
    EXPECT_EQ(ui.lastInitialDir, files);

    // The save above cleared Dirty, so New asks nothing and goes on to empty OpenFile.
    logic.New(); // untitled again: back to the data directory
    EXPECT_TRUE(state.OpenFile.empty());
    state.Dirty = 1;
    logic.Save(); // cancelled
    EXPECT_EQ(ui.lastSaveFolder, data.string());
}

TEST_F(DialogFolders, AFailedSaveKeepsTheOpenFile) {
    state.OpenFile = (data / "files" / "ann.pwdf").string();
    givenMembers({"Ann"}, {.changed = true});
    // OpenFile must follow successful writes only; otherwise the next dialog would start in the
    // folder of a file that was never written.
    store.unwritable.insert("/ro/a.pwdf");
    ui.savePaths.push_back("/ro/a.pwdf");
    logic.Save();
    EXPECT_EQ(state.OpenFile, (data / "files" / "ann.pwdf").string());
}

// Quit

TEST_F(FileCommands, QuitWithoutChangesEndsAtOnce) {
    givenMembers({"Ann"});
    logic.Quit();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.helpClosed, 1);
    EXPECT_EQ(ui.quitPosted, 1);
}

struct QuitCase {
    const char* what;
    MessageAnswer answer;
    // Empty when the save dialog is cancelled.
    std::optional<std::string> savePath;
    // Kept apart from written because answering No ends the program without writing anything.
    bool quits;
    bool written;
};
void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.what;
}

class QuitWithChanges : public FileCommands, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitWithChanges, AsksAndActs) {
    const QuitCase& c = GetParam();
    givenMembers({"Ann"}, {.changed = true});
    ui.answers.push_back(c.answer);
    // The path is queued even for No and Cancel, so a save made by mistake would leave a file for
    // the count below to catch.
    ui.savePaths.push_back(c.savePath);
    logic.Quit();
    ASSERT_GE(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QuitQuestionText);
    EXPECT_EQ(ui.messages[0].title, "Warning");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(ui.quitPosted, c.quits ? 1 : 0) << c.what;
    EXPECT_EQ(ui.helpClosed, c.quits ? 1 : 0) << c.what;
    EXPECT_EQ(store.files.size(), c.written ? 1u : 0u) << c.what;
    // Answering No leaves Dirty at 1 although the program ends: discarding the changes does not
    // mark them as saved.
    EXPECT_EQ(state.Dirty, c.written ? 0 : 1) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, QuitWithChanges, ::testing::Values(
    QuitCase{"yes, saved",            MessageAnswer::Yes,    "/d/a.pwdf",  true,  true},
    QuitCase{"yes, dialog cancelled", MessageAnswer::Yes,    std::nullopt, false, false},
    QuitCase{"no",                    MessageAnswer::No,     "/d/a.pwdf",  true,  false},
    QuitCase{"cancel",                MessageAnswer::Cancel, "/d/a.pwdf",  false, false}));
// clang-format on

TEST_F(FileCommands, QuitYesWithFailedWriteKeepsRunning) {
    givenMembers({"Ann"}, {.changed = true});
    store.unwritable.insert("/ro/a.pwdf");
    ui.answers.push_back(MessageAnswer::Yes);
    ui.savePaths.push_back("/ro/a.pwdf");
    // After Yes, quitting depends on the save having worked. The failed write leaves Dirty at 1,
    // so the program stays open and the changes can be saved elsewhere.
    logic.Quit();
    // The last message is the one to look at, since the first is the question about saving.
    EXPECT_EQ(ui.messages.back().text, SavingError);
    EXPECT_EQ(ui.quitPosted, 0);
    EXPECT_EQ(state.Dirty, 1);
}

// The guarded menu commands

TEST_F(FileCommands, GuardedSaveAndExitStopAtABadBox) {
    givenMembers({"Ann"}, {.changed = true});
    // Text that is no number fails the check that runs before either command, so neither the save
    // dialog nor the quit question may appear.
    ui.boxes[2] = "x";
    ui.savePaths.push_back("/d/a.pwdf");
    logic.RunGuarded(MainLogic::Command::Save);
    logic.RunGuarded(MainLogic::Command::Quit);
    EXPECT_EQ(ui.saveDialogs, 0);
    EXPECT_EQ(ui.quitPosted, 0);
    EXPECT_TRUE(store.files.empty());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
    // How many times the warning repeats is left open, because a failure can be silent after an
    // earlier one; what counts is that Quit never got to ask.
    for (const Message& m : ui.messages) {
        EXPECT_NE(m.text, QuitQuestionText);
    }
}

TEST_F(FileCommands, GuardedSaveWritesTheBoxesShown) {
    givenMembers({"Ann"}, {.changed = true});
    // These texts are typed into the boxes but not yet stored in the table. The guarded command
    // has to store them before Save builds the file, or the old row would be written.
    ui.boxes = {"9", "8", "7", "6", "5", "4"};
    ui.savePaths.push_back("/d/a.pwdf");
    logic.RunGuarded(MainLogic::Command::Save);
    // Reading the written bytes back tests what reached the file and not just the table in memory:
    // box 9 must come back as 8, and so on down to 4 as 3.
    const auto read = ReadSyndicateFile(store.files["/d/a.pwdf"]);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->numbers[0], (NumberRow{8, 7, 6, 5, 4, 3}));
}

} // namespace
} // namespace poolwise
