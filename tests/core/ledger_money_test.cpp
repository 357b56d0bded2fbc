/*
 * Checks money text in both directions from tables of cases: FormatPence turns whole pence into
 * pounds text, and ParsePence turns typed text into pence or nullopt. EXPECT_EQ lets the loop go
 * on after a mismatch, and the streamed case value tells which row failed.
 */
#include "ledger/Money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace poolwise {
namespace {

struct FormatCase {
    Pence pence;
    const char* text;
};

TEST(LedgerMoney, FormatsPenceAsPoundsWithGroups) {
    // The smallest 64-bit value has no positive counterpart, so negating it before formatting
    // would overflow.
    const FormatCase cases[] = {
        {0, "£0.00"},
        {5, "£0.05"},
        {100, "£1.00"},
        {123456, "£1,234.56"},
        {100000000, "£1,000,000.00"},
        {-250, "-£2.50"},
        {std::numeric_limits<Pence>::min(), "-£92,233,720,368,547,758.08"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatPence(c.pence), c.text) << c.pence;
    }
}

struct ParseCase {
    const char* text;
    std::optional<Pence> pence;
};

TEST(LedgerMoney, ReadsTypedAmountsAndRefusesTheRest) {
    const ParseCase cases[] = {
        {"12", 1200},          {"12.5", 1250},       {"12.50", 1250},
        {"£1,234.56", 123456}, {" 3.07 ", 307},      {".5", 50},
        {"", std::nullopt},    {"-1", std::nullopt}, {"1.234", std::nullopt},
        {"1e3", std::nullopt}, {"£", std::nullopt},  {"100000001", std::nullopt},
        {"1.", std::nullopt},  {",1", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParsePence(c.text), c.pence) << c.text;
    }
}

} // namespace
} // namespace poolwise
