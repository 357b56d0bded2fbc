// Past draws read from a results CSV: header forms, date forms, CSV quoting
// and line ends, and every kind of bad row refusing the whole file.

#include "ledger/DrawCsv.h"
#include "ledger/DrawImport.h"

#include <gtest/gtest.h>

#include <string>

namespace poolwise {
namespace {

// Feeds CSV text to ReadDrawCsv and passes what it reads on to PlanImport. The reader is tested
// with two tables, one of files that must give their draws and one of files that must be refused
// with a line number and a message. The planning test then sets the draws read against a ledger
// and a syndicate, and checks which are new and what each member wins. Repeated dates are left to
// the planning step; the reader does not refuse them.
struct GoodFile {
    const char* name;
    std::string text;
    std::vector<std::string> dates;
    NumberRow firstNumbers;
    std::int32_t firstBonus;
};

class DrawCsvReads : public testing::TestWithParam<GoodFile> {};

TEST_P(DrawCsvReads, EveryDrawInTheFilesOrder) {
    const GoodFile& file = GetParam();
    const DrawCsvResult result = ReadDrawCsv(file.text);
    // Stops here on a refused file and prints the reader's own line and reason.
    ASSERT_TRUE(result.ok()) << result.errorLine << ": " << result.error;
    std::vector<std::string> dates;
    for (const CsvDraw& draw : result.draws) {
        dates.push_back(draw.date);
    }
    // Dates stay in the order of the file, not of the calendar: the first case has 16 December
    // before 9 December.
    EXPECT_EQ(dates, file.dates);
    // Must hold before draws[0] is read below.
    ASSERT_FALSE(result.draws.empty());
    EXPECT_EQ(result.draws[0].numbers, file.firstNumbers);
    EXPECT_EQ(result.draws[0].bonus, file.firstBonus);
}

// Columns are found by their header names, so n6 to n1 in reverse still give 1 to 6, while numbers
// in the file's own order, such as 9 down to 4, are not sorted. Rows with nothing but commas are
// passed over at the end. The byte order mark is a literal of its own because a hex escape takes
// in all the hex digits after it, and would swallow the D and a of Date.
INSTANTIATE_TEST_SUITE_P(
    HeaderAndDateForms, DrawCsvReads,
    testing::Values(
        GoodFile{"DrawDateBallsBonusBall",
                 "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                 "2026-12-16,1,2,3,4,5,6,7\n2026-12-09,10,20,30,40,41,49,8\n",
                 {"2026-12-16", "2026-12-09"},
                 {1, 2, 3, 4, 5, 6},
                 7},
        GoodFile{"AnyOrderAnyCaseOtherColumnsIgnored",
                 "machine,BONUS,n6,N5,n4,n3,n2,n1,Ball Set,draw date\n"
                 "Arthur,7,6,5,4,3,2,1,4,16-Dec-2026\n",
                 {"2026-12-16"},
                 {1, 2, 3, 4, 5, 6},
                 7},
        GoodFile{"SlashedDatesCrLfBomAndBlankLinesAtTheEnd",
                 "\xEF\xBB\xBF"
                 "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus\r\n"
                 "29/02/2024,11,12,13,14,15,16,17\r\n01/03/2024,1,2,3,4,5,6,7\r\n\r\n,,,\r\n",
                 {"2024-02-29", "2024-03-01"},
                 {11, 12, 13, 14, 15, 16},
                 17},
        GoodFile{"QuotedFieldsWithCommasQuotesAndLineBreaks",
                 "\"Draw Date\",\"Ball 1\",Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Note\n"
                 "\"16-dec-2026\",\" 9 \",8,7,6,5,4,3,\"a, \"\"quoted\"\"\nnote\"\n"
                 "2026-12-23,1,2,3,4,5,6,7,\n",
                 {"2026-12-16", "2026-12-23"},
                 {9, 8, 7, 6, 5, 4},
                 3}),
    [](const testing::TestParamInfo<GoodFile>& row) { return row.param.name; });

struct BadFile {
    const char* name;
    std::string text;
    int line;
    std::string error;
};

class DrawCsvRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(DrawCsvRefuses, TheWholeFileNamingTheLine) {
    const BadFile& file = GetParam();
    const DrawCsvResult result = ReadDrawCsv(file.text);
    EXPECT_FALSE(result.ok());
    // Good rows before the bad one are given up as well, so a caller never sees part of a file.
    EXPECT_TRUE(result.draws.empty());
    EXPECT_EQ(result.errorLine, file.line);
    EXPECT_EQ(result.error, file.error);
}

const std::string Header = "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus\n";
const std::string GoodRow = "2026-12-16,1,2,3,4,5,6,7\n";

INSTANTIATE_TEST_SUITE_P(
    EachKindOfBadRow, DrawCsvRefuses,
    testing::Values(
        BadFile{"EmptyFile", "", 1, "The file holds no header line naming the draw's columns."},
        BadFile{"NoBonusColumn", "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6\n" + GoodRow, 1,
                "The header names no column for a bonus ball."},
        BadFile{"NumberAboveRange", Header + GoodRow + "2026-12-23,1,2,3,4,5,50,7\n", 3,
                "The number \"50\" in Ball 6 is not a number from 1 to 49."},
        BadFile{"ZeroBonus", Header + GoodRow + GoodRow + "2026-12-30,1,2,3,4,5,6,0\n", 4,
                "The number \"0\" in the bonus ball is not a number from 1 to 49."},
        BadFile{"NotANumber", Header + "2026-12-16,1,two,3,4,5,6,7\n", 2,
                "The number \"two\" in Ball 2 is not a number from 1 to 49."},
        BadFile{"MissingCell", Header + "2026-12-16,1,2,3\n", 2,
                "The number \"\" in Ball 4 is not a number from 1 to 49."},
        BadFile{"RepeatedNumber", Header + "2026-12-16,1,2,3,4,2,6,7\n", 2,
                "The number 2 is there more than once."},
        BadFile{"BonusAmongTheSix", Header + "2026-12-16,1,2,3,4,5,6,6\n", 2,
                "The number 6 is there more than once."},
        BadFile{"NoSuchDay", Header + "2026-02-29,1,2,3,4,5,6,7\n", 2,
                "The date \"2026-02-29\" cannot be read."},
        BadFile{"AmericanOrder", Header + "12/16/2026,1,2,3,4,5,6,7\n", 2,
                "The date \"12/16/2026\" cannot be read."},
        BadFile{"UnknownMonth", Header + "16-Dez-2026,1,2,3,4,5,6,7\n", 2,
                "The date \"16-Dez-2026\" cannot be read."},
        BadFile{"LineCountedPastAQuotedLineBreak",
                "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus,Note\r\n"
                "2026-12-16,1,2,3,4,5,6,7,\"two\r\nlines\"\r\n"
                "2026-12-23,1,2,3,4,5,6,77,\r\n",
                4, "The number \"77\" in the bonus ball is not a number from 1 to 49."}),
    [](const testing::TestParamInfo<BadFile>& row) { return row.param.name; });

// An empty result means the date cannot be read. The slashed form takes single digits, so 1/2/2026
// is 1 February, but years need four digits. 29 February exists in 2000 and not in 1900, since a
// century year must divide by 400 to be a leap year.
TEST(DrawCsvDates, EachFormToOneIsoDate) {
    EXPECT_EQ(IsoDateOf("2026-12-16"), "2026-12-16");
    EXPECT_EQ(IsoDateOf("16-Dec-2026"), "2026-12-16");
    EXPECT_EQ(IsoDateOf("16/12/2026"), "2026-12-16");
    EXPECT_EQ(IsoDateOf("1/2/2026"), "2026-02-01");
    EXPECT_EQ(IsoDateOf("29-FEB-2000"), "2000-02-29");
    EXPECT_EQ(IsoDateOf("29-Feb-1900"), "");
    EXPECT_EQ(IsoDateOf("2026-13-01"), "");
    EXPECT_EQ(IsoDateOf("16-Dec-26"), "");
    EXPECT_EQ(IsoDateOf("2026/12/16"), "");
    EXPECT_EQ(IsoDateOf(""), "");
}

TEST(DrawImport, ChecksNewDatesForEveryLineAndSkipsDatesAlreadyThere) {
    const DrawCsvResult file = ReadDrawCsv(Header + "2026-12-02,1,2,3,4,5,6,7\n"
                                                    "2026-12-09,1,2,3,10,11,12,13\n"
                                                    "2026-12-16,1,2,3,4,5,9,6\n"
                                                    "2026-12-09,1,2,3,4,5,6,7\n");
    ASSERT_TRUE(file.ok()) << file.error;
    LedgerData ledger;
    ledger.draws.push_back({});
    // A date is all the ledger's draw needs here, as draws already there are recognised by date
    // and not by numbers.
    ledger.draws.back().date = "2026-12-02";
    const std::vector<PlayingLine> lines{
        {"Ann", {1, 2, 3, 4, 5, 6}}, {"Bob", {1, 2, 3, 4, 5, 8}}, {"Cy", {40, 41, 42, 43, 44, 45}}};
    const std::array<std::uint32_t, PrizeTiers> payout{10, 80, 2000, 120000, 1500000};

    const ImportPlan plan = PlanImport(file.draws, ledger, lines, payout);
    ASSERT_EQ(plan.draws.size(), 2U);
    EXPECT_EQ(plan.alreadyThere, 2); // one in the ledger, one repeated in the file
    // For a date repeated in the file the first row counts. The later row for 9 December has 1 to
    // 6, which would have given Ann all six numbers instead of three.
    EXPECT_EQ(plan.draws[0].date, "2026-12-09");
    EXPECT_EQ(plan.draws[0].participants,
              (std::vector<Participant>{{"Ann", 0, 1000}, {"Bob", 0, 1000}, {"Cy", -1, 0}}));
    // Ann and Bob hold five of 1 2 3 4 5 9; Ann's 6 is the bonus.
    EXPECT_EQ(plan.draws[1].participants,
              (std::vector<Participant>{{"Ann", 3, 12000000}, {"Bob", 2, 200000}, {"Cy", -1, 0}}));
    // The sum is 12,202,000 pence, shown in the summary as £122,020.00.
    EXPECT_EQ(plan.winnings, 1000 + 1000 + 12000000 + 200000);
    // The pound sign is written as its UTF-8 bytes, and the literal is split after it so that the
    // digits of the amount are not read as part of the hex escape.
    EXPECT_EQ(ImportSummary(plan), "2 draws recorded, 2 already there; winnings \xC2\xA3"
                                   "122,020.00");
}

TEST(DrawImport, SummaryCountsOneDrawInTheSingular) {
    ImportPlan plan;
    // The draw is blank and has no participants, so the £40.00 can only come from the plan's own
    // winnings total.
    plan.draws.resize(1);
    plan.winnings = 4000;
    EXPECT_EQ(ImportSummary(plan), "1 draw recorded, 0 already there; winnings \xC2\xA3"
                                   "40.00");
}

} // namespace
} // namespace poolwise
