// A carriage return inside a field ends a CSV record for many readers unless
// the field is quoted: a name holding one must stay one field of one record.

#include "syndicate/ResultsExport.h"

#include <gtest/gtest.h>

namespace poolwise {
namespace {

TEST(ResultsCsvLineEnds, AFieldHoldingACarriageReturnIsQuoted) {
    struct Case {
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        {"two\rlines", "\"two\rlines\""},
        {"\r", "\"'\r\""}, // and guarded: a cell may not begin with CR
        {"ends\r", "\"ends\r\""},
        {"both\r\nends", "\"both\r\nends\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
    }
}

TEST(ResultsCsvLineEnds, ARecordWithACarriageReturnInANameStaysOneRecord) {
    EXPECT_EQ(ResultsCsv({{"Ann\rSmith", 0, 10}}),
              "member,tier,prize\r\n\"Ann\rSmith\",3 matches,10\r\n");
}

} // namespace
} // namespace poolwise
