// Results as plain text and as comma-separated values.

#include "syndicate/ResultsExport.h"

#include <gtest/gtest.h>

namespace poolwise {
namespace {

// Pins the exact bytes that results become in their two written forms. ResultsText ends each
// result and the total with a line feed, and turns control characters into spaces so that a name
// cannot split a line. CsvField treats one cell: an apostrophe goes before a leading character
// that would start a formula, then quotes go round the cell if its content needs them. ResultsCsv
// builds on the same cell rules, with a header first and CR LF after every record.
TEST(ResultsExport, TextHasEveryLineThenTheTotal) {
    EXPECT_EQ(ResultsText({"Ann has a 3 number match, winning £10", "Bob has a 4 number match"},
                          "Total winnings = £90"),
              "Ann has a 3 number match, winning £10\nBob has a 4 number match\n"
              "Total winnings = £90\n");
    // With no results the total stands alone, with no blank line before it.
    EXPECT_EQ(ResultsText({}, "Total winnings = £0"), "Total winnings = £0\n");
}

// Copy and the text file promise one result a line, whatever a name holds.
TEST(ResultsExport, TextShowsEveryControlCharacterInALineAsASpace) {
    struct Case {
        const char* line;
        const char* shown;
    };
    // One character gives one space, so CR LF leaves two. The two bytes C2 85 are one control
    // character in UTF-8 and leave one space, while the two bytes of ë are kept.
    const Case cases[] = {
        {"Ann\nSmith has a 3 number match", "Ann Smith has a 3 number match"},
        {"Ann\rSmith has a 3 number match", "Ann Smith has a 3 number match"},
        {"Cy\r\nDee has a 6 number match", "Cy  Dee has a 6 number match"},
        {"A\tB has a 4 number match", "A B has a 4 number match"},
        {"Bell\x07\x7F has a 5 number match", "Bell   has a 5 number match"},
        {"Next\xC2\x85Line has a 5 number match", "Next Line has a 5 number match"},
        {"Zo\xC3\xAB, =1+2 @me -x \"q\" has a 3 number match",
         "Zo\xC3\xAB, =1+2 @me -x \"q\" has a 3 number match"},
    };
    for (const Case& c : cases) {
        // The total is given a line feed of its own here, to show that it is treated like the
        // result lines.
        EXPECT_EQ(ResultsText({c.line, "Bob has a 4 number match"}, "Total\nwinnings = £90"),
                  std::string(c.shown) + "\nBob has a 4 number match\nTotal winnings = £90\n")
            << c.line;
    }
}

TEST(ResultsExport, CsvQuotesOnlyWhatNeedsIt) {
    struct Case {
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        {"Ann Smith", "Ann Smith"},
        {"Smith, Ann", "\"Smith, Ann\""},
        {"Ann \"Lucky\" Smith", "\"Ann \"\"Lucky\"\" Smith\""},
        {"two\nlines", "\"two\nlines\""},
        {"Zoë", "Zoë"},
        {"", ""},
        {"Smith\rAnn", "\"Smith\rAnn\""},
        {"A\tB", "A\tB"},
        {"A=B+C-D@E", "A=B+C-D@E"}, // only a cell's first character starts a formula
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
    }
}

// A cell that a spreadsheet would take as a formula is written as text.
TEST(ResultsExport, CsvGuardsACellThatWouldBeAFormula) {
    struct Case {
        const char* field;
        const char* written;
    };
    // The apostrophe goes inside the quotes, as in "'=a,b". A leading line feed is quoted but gets
    // no apostrophe, and a name that already starts with one gets no second.
    const Case cases[] = {
        {"=HYPERLINK(\"http://x\",\"Ann\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"Ann\"\")\""},
        {"=1+2", "'=1+2"},
        {"+44 7700 900000", "'+44 7700 900000"},
        {"-Bob", "'-Bob"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\tAnn", "'\tAnn"},
        {"\rAnn", "\"'\rAnn\""},
        {"\nAnn", "\"\nAnn\""},
        {"=a,b", "\"'=a,b\""},
        {"'Ann", "'Ann"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
    }
    EXPECT_EQ(ResultsCsv({{"=cmd|' /C calc'!A0", 0, 10}, {"-Cy, \"Dee\"", 4, 5}}),
              "member,tier,prize\r\n"
              "'=cmd|' /C calc'!A0,3 matches,10\r\n"
              "\"'-Cy, \"\"Dee\"\"\",6 matches,5\r\n");
}

TEST(ResultsExport, CsvHasAHeaderAndOneRecordARow) {
    // Tier 3 is five matches and the bonus, as in the run's tallies. Prizes are plain digits,
    // since a thousands comma would split the cell.
    EXPECT_EQ(ResultsCsv({{"Ann", 0, 10}, {"Smith, Bob", 3, 120000}, {"Cy", 4, 1500000}}),
              "member,tier,prize\r\n"
              "Ann,3 matches,10\r\n"
              "\"Smith, Bob\",5 matches + bonus,120000\r\n"
              "Cy,6 matches,1500000\r\n");
    EXPECT_EQ(ResultsCsv({}), "member,tier,prize\r\n");
}

} // namespace
} // namespace poolwise
