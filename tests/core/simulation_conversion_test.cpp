/*
 * Feeds a table of texts to StrToInt and compares the outcome with the expected number, or with an
 * empty optional where the text must be refused. One parameterised test serves both tables,
 * decimal and hexadecimal, so a new rule needs just a new row.
 */
#include "simulation/IntegerText.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace poolwise {
namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> value;
};

class StrToIntTest : public ::testing::TestWithParam<Case> {};

TEST_P(StrToIntTest, ReadsOrRefuses) {
    const Case& c = GetParam();
    // The quotes make leading and trailing spaces visible in a failure message.
    EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
}

constexpr std::nullopt_t No = std::nullopt;

// Leading spaces, one sign and leading zeros are accepted; trailing characters of any kind, tabs
// and separators are not. Out of range refuses instead of wrapping: 2147483647 passes, 2147483648
// does not.
INSTANTIATE_TEST_SUITE_P(
    Decimal, StrToIntTest,
    ::testing::Values(Case{"52", 52}, Case{" 52", 52}, Case{"   -7", -7}, Case{"+7", 7},
                      Case{"-0", 0}, Case{"007", 7}, Case{"0", 0}, Case{"2147483647", INT_MAX},
                      Case{"-2147483648", INT_MIN}, Case{"00000000002147483647", INT_MAX},
                      Case{"2147483648", No}, Case{"-2147483649", No},
                      Case{"99999999999999999999", No}, Case{"52 ", No}, Case{"", No},
                      Case{"   ", No}, Case{"+", No}, Case{"-", No}, Case{"--5", No},
                      Case{"+-5", No}, Case{"1.5", No}, Case{"1e3", No}, Case{"1,000", No},
                      Case{"\t5", No}, Case{"5\n", No},
                      Case{"\xC2\xA3"
                           "5",
                           No},
                      Case{"12a", No}));

// Hexadecimal digits fill the 32 bits as a pattern, so $80000000 is INT_MIN and $FFFFFFFF is -1,
// though the same magnitudes in decimal are refused. Leading zeros do not count towards the eight
// digits. A sign is refused on either side of the prefix.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, StrToIntTest,
    ::testing::Values(Case{"$10", 16}, Case{" $10", 16}, Case{"x1f", 31}, Case{"X1F", 31},
                      Case{"0x10", 16}, Case{"0X10", 16}, Case{"$7FFFFFFF", INT_MAX},
                      Case{"$80000000", INT_MIN}, Case{"$FFFFFFFF", -1}, Case{"$000000010", 16},
                      Case{"$0000000000", 0}, Case{"$100000000", No}, Case{"$", No}, Case{"0x", No},
                      Case{"x", No}, Case{"-$10", No}, Case{"+$10", No}, Case{"$-10", No},
                      Case{"$fg", No}, Case{"$10 ", No}, Case{"0x 10", No}, Case{"$$10", No}));

} // namespace
} // namespace poolwise
