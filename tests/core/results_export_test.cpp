// Results as plain text and as comma-separated values.

#include "syndicate/ResultsExport.h"

#include <gtest/gtest.h>

namespace poolwise {
namespace {

TEST(ResultsExport, TextHasEveryLineThenTheTotal) {
    EXPECT_EQ(ResultsText({"Ann has a 3 number match, winning £10", "Bob has a 4 number match"},
                          "Total winnings = £90"),
              "Ann has a 3 number match, winning £10\nBob has a 4 number match\n"
              "Total winnings = £90\n");
    EXPECT_EQ(ResultsText({}, "Total winnings = £0"), "Total winnings = £0\n");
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
    }
}

TEST(ResultsExport, CsvHasAHeaderAndOneRecordARow) {
    EXPECT_EQ(ResultsCsv({{"Ann", 0, 10}, {"Smith, Bob", 3, 120000}, {"Cy", 4, 1500000}}),
              "member,tier,prize\r\n"
              "Ann,3 matches,10\r\n"
              "\"Smith, Bob\",5 matches + bonus,120000\r\n"
              "Cy,6 matches,1500000\r\n");
    EXPECT_EQ(ResultsCsv({}), "member,tier,prize\r\n");
}

} // namespace
} // namespace poolwise
