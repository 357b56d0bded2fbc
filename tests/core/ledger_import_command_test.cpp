// Import Draws… against fake controls: a file read, checked for every member
// and recorded as one change (one commit, one step of Undo); a refused or
// unreadable file, a cancelled progress and a failing store record nothing.

#include "ledger/LedgerWindowLogic.h"

#include "core/FakeChangeStore.h"
#include "core/FakeLedgerControls.h"

#include <gtest/gtest.h>

#include <chrono>

namespace poolwise::testing {
namespace {

// Runs the ledger window's import from a queued file to the recorded draws, with fakes for the
// window and the store. The fixture gives the logic a book, a syndicate and this prize table in
// pounds; a test then queues a file, calls ImportDraws and looks at the book, the commits, the
// messages and the progress. The ledger and its undo state have to change in one go or not at all,
// whether the import ends well, is refused or is cancelled.
const std::array<std::uint32_t, PrizeTiers> Payout{10, 80, 2000, 120000, 1500000};
const std::string Header = "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\r\n";

std::string twoDigits(unsigned n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// `count` draws a week apart from 2020-01-04, each of the numbers 1..6 and 7.
std::string weeklyDraws(int count) {
    using namespace std::chrono;
    std::string text = Header;
    for (int week = 0; week < count; ++week) {
        // Adding days to sys_days and converting back lets the calendar handle month ends and leap
        // years: week 8 is 56 days on and gives 2020-02-29. No date repeats, so each row counts as
        // a new draw.
        const year_month_day day{sys_days{year{2020} / January / 4} + days{7 * week}};
        text += std::to_string(static_cast<int>(day.year())) + "-" +
                twoDigits(static_cast<unsigned>(day.month())) + "-" +
                twoDigits(static_cast<unsigned>(day.day())) + ",1,2,3,4,5,6,7\r\n";
    }
    return text;
}

class ImportDrawsTest : public ::testing::Test {
protected:
    FakeLedgerControls ui;
    FakeChangeStore store;
    // Declared after the controls and the store because it refers to both; members are destroyed
    // in reverse order, so it goes before them.
    LedgerWindowLogic logic{ui};

    void SetUp() override {
        logic.setBook({}, &store);
        // Against the numbers 1 to 6 Ann has three matches, Bob four and Cy none, so such a draw
        // wins 1000 + 8000 pence.
        logic.setSyndicate({{"Ann", {1, 2, 3, 10, 11, 12}},
                            {"Bob", {1, 2, 3, 4, 20, 21}},
                            {"Cy", {30, 31, 32, 33, 34, 35}}},
                           Payout);
        logic.refresh();
    }

    void importText(const std::string& text) {
        // The last field is the reason a file could not be read; empty means that it was read.
        ui.importFiles.push_back(ImportFile{"results.csv", text, {}});
        logic.ImportDraws();
    }

    const LedgerData& data() const { return logic.book()->data(); }
};

TEST_F(ImportDrawsTest, RecordsEveryNewDrawForEveryMemberInOneCommit) {
    importText(Header + "16/12/2026,1,2,3,4,5,6,7\r\n"
                        "23-Dec-2026,30,31,32,40,41,42,1\r\n");
    EXPECT_EQ(store.commits, 1);
    ASSERT_EQ(data().draws.size(), 2U);
    EXPECT_EQ(store.committed, data());
    EXPECT_EQ(data().draws[0].date, "2026-12-16");
    EXPECT_EQ(data().draws[0].participants,
              (std::vector<Participant>{{"Ann", 0, 1000}, {"Bob", 1, 8000}, {"Cy", -1, 0}}));
    EXPECT_EQ(data().draws[1].date, "2026-12-23");
    // Ann does hold the bonus 1, but without enough main numbers it wins her nothing.
    EXPECT_EQ(data().draws[1].participants,
              (std::vector<Participant>{{"Ann", -1, 0}, {"Bob", -1, 0}, {"Cy", 0, 1000}}));
    ASSERT_EQ(ui.messages.size(), 1U);
    // Winnings cover both draws: 1000 + 8000 + 1000 pence.
    EXPECT_EQ(ui.messages[0].text, "2 draws recorded, 0 already there; winnings £100.00");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(ui.draws.size(), 2U);  // the tables show them
    EXPECT_EQ(ui.progressTotal, -1); // a short file shows no progress
}

TEST_F(ImportDrawsTest, DatesAlreadyThereAreSkippedAndCounted) {
    importText(Header + "2026-12-16,1,2,3,4,5,6,7\n");
    // Clears the first import's message so that the count below covers the second import alone.
    ui.messages.clear();
    importText(Header + "2026-12-16,1,2,3,4,5,6,7\n2026-12-23,9,8,7,6,5,4,3\n"
                        "2026-12-23,9,8,7,6,5,4,3\n");
    ASSERT_EQ(data().draws.size(), 2U);
    EXPECT_EQ(data().draws[1].date, "2026-12-23");
    ASSERT_EQ(ui.messages.size(), 1U);
    // Of the three rows, 16 December is in the ledger and the second 23 December repeats the row
    // before it, which makes two already there. Only the new draw counts towards the winnings, so
    // the first import's 9000 pence do not show up again.
    EXPECT_EQ(ui.messages[0].text, "1 draw recorded, 2 already there; winnings £0.00");
}

TEST_F(ImportDrawsTest, OneUndoTakesTheWholeImportAway) {
    importText(weeklyDraws(10));
    ASSERT_EQ(data().draws.size(), 10U);
    EXPECT_TRUE(ui.canUndo);
    logic.Undo();
    EXPECT_TRUE(data().draws.empty());
    EXPECT_TRUE(store.committed.draws.empty());
    // One commit for the import of ten draws and one for its undo.
    EXPECT_EQ(store.commits, 2);
    EXPECT_FALSE(ui.canUndo);
}

TEST_F(ImportDrawsTest, ABadRowRefusesTheFileNamingItsLineAndRecordsNothing) {
    importText(Header + "2026-12-16,1,2,3,4,5,6,7\r\n2026-12-23,1,2,3,4,5,50,7\r\n");
    EXPECT_EQ(store.commits, 0);
    EXPECT_TRUE(data().draws.empty());
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.messages[0].text,
              "Line 3 of \u201cresults.csv\u201d: The number \"50\" in Ball 6 is not a number "
              "from 1 to 49.\nNothing was imported.");
}

TEST_F(ImportDrawsTest, AFileThatCannotBeReadSaysWhy) {
    ui.importFiles.push_back(ImportFile{"gone.csv", {}, "No such file or directory"});
    logic.ImportDraws();
    EXPECT_EQ(store.commits, 0);
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.messages[0].text, "\u201cgone.csv\u201d could not be read.");
    EXPECT_EQ(ui.messages[0].detail, "Reason: No such file or directory");
}

TEST_F(ImportDrawsTest, NoFileChosenDoesNothing) {
    // No file has been queued, which stands for a file choice that was cancelled.
    logic.ImportDraws();
    EXPECT_EQ(store.commits, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImportDrawsTest, AFailingStoreRecordsNothingAndSaysWhy) {
    store.failNext = true;
    importText(weeklyDraws(3));
    EXPECT_TRUE(data().draws.empty());
    EXPECT_TRUE(store.committed.draws.empty());
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.messages[0].detail, "Reason: No space left on device");
    EXPECT_FALSE(ui.canUndo);
}

TEST_F(ImportDrawsTest, ALongFileShowsItsProgressStepByStep) {
    // One row more than ImportProgressRows, enough for the progress to appear.
    const int rows = static_cast<int>(ImportProgressRows) + 1;
    importText(weeklyDraws(rows));
    EXPECT_EQ(ui.progressTotal, rows);
    EXPECT_TRUE(ui.progressEnded);
    // There is one step more than there are rows, because the count runs from 0, before the first
    // row, up to rows, after the last one.
    ASSERT_EQ(ui.progressSteps.size(), static_cast<std::size_t>(rows) + 1);
    for (int i = 0; i <= rows; ++i) {
        EXPECT_EQ(ui.progressSteps[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(data().draws.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(store.commits, 1);
}

// Cancel at the first step, in the middle, and at the very end (after the
// last row is checked, before anything is recorded): nothing is recorded.
class ImportCancel : public ImportDrawsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ImportCancel, RecordsNothing) {
    const int rows = static_cast<int>(ImportProgressRows) + 50;
    // -1 stands for the final step, whose number depends on ImportProgressRows and is worked out
    // here.
    ui.cancelAtStep = GetParam() < 0 ? rows : GetParam();
    importText(weeklyDraws(rows));
    EXPECT_EQ(store.commits, 0);
    EXPECT_TRUE(data().draws.empty());
    // A cancelled import ends without a message, unlike a refused one, but its progress must still
    // be closed.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.progressEnded);
    EXPECT_FALSE(ui.canUndo);
}

// 170 is a step in the middle only as long as it is below ImportProgressRows + 50.
INSTANTIATE_TEST_SUITE_P(AtEachStage, ImportCancel, ::testing::Values(0, 170, -1));

} // namespace
} // namespace poolwise::testing
