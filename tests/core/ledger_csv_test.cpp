// The ledger and a statement as CSV: every entry in date order, amounts as
// numbers a spreadsheet reads (a minus sign kept), the user's words guarded.

#include "ledger/LedgerCsv.h"

#include <gtest/gtest.h>

namespace poolwise {
namespace {

// Builds one small ledger by hand and compares the CSV made from it, byte for byte, with the
// expected text. The draw's 1000 over three lines gives 333 each and 1 penny over, and the
// balances, the kitty and Bob's statement all follow from that.
LedgerData SmallLedger() {
    LedgerData data;
    LedgerDraw draw;
    draw.id = 1;
    draw.date = "2026-12-09";
    draw.numbers = {1, 2, 3, 4, 5, 6};
    draw.bonus = 7;
    draw.stakePerLine = 100;
    // One name starts like a formula and must come out with an apostrophe in front; another holds
    // a comma and must be quoted.
    draw.participants = {{"=SUM(A1)", 0, 1000}, {"Bob, Jr", -1, 0}, {"Cy", -1, 0}};
    data.draws.push_back(draw);
    data.payments.push_back({1, "Cy", "2026-12-02", 250, "cash, \"late\""});
    data.payouts.push_back({1, "Bob, Jr", "2026-12-16", 500});
    return data;
}

// The kitty is 250 + 1000 - 300 - 500 = 450, the same as the balances 233 - 267 + 483 plus the odd
// penny.
TEST(LedgerCsv, EveryEntryInDateOrderThenBalancesAndTheKitty) {
    EXPECT_EQ(LedgerCsv(SmallLedger()),
              "kind,date,member,numbers,bonus,players,stakes,winnings,amount,note\r\n"
              "payment,2026-12-02,Cy,,,,,,2.50,\"cash, \"\"late\"\"\"\r\n"
              "draw,2026-12-09,,1 2 3 4 5 6,7,3,3.00,10.00,,\r\n"
              "payout,2026-12-16,\"Bob, Jr\",,,,,,5.00,\r\n"
              "balance,,'=SUM(A1),,,,1.00,3.33,2.33,\r\n"
              "balance,,\"Bob, Jr\",,,,1.00,3.33,-2.67,\r\n"
              "balance,,Cy,,,,1.00,3.33,4.83,\r\n"
              "kitty,,,,,,3.00,10.00,4.50,of which 0.01 left over from shares\r\n");
}

TEST(LedgerCsv, StatementFromOpeningToClosingBalance) {
    // The empty end date leaves the period open, so the closing row has no date. Bob goes from 0
    // to 233 and, after the payout of 500, to -267.
    const Statement statement = MemberStatement(SmallLedger(), "Bob, Jr", "2026-12-05", "");
    EXPECT_EQ(StatementCsv(statement),
              "member,date,entry,numbers,bonus,result,stake,share,amount,balance,note\r\n"
              "\"Bob, Jr\",2026-12-05,opening balance,,,,,,,0.00,\r\n"
              "\"Bob, Jr\",2026-12-09,draw,1 2 3 4 5 6,7,no prize,1.00,3.33,2.33,2.33,\r\n"
              "\"Bob, Jr\",2026-12-16,payout,,,,,,-5.00,-2.67,\r\n"
              "\"Bob, Jr\",,closing balance,,,,,,,-2.67,\r\n");
}

TEST(LedgerCsv, DecimalPoundsFromPence) {
    EXPECT_EQ(DecimalPounds(0), "0.00");
    EXPECT_EQ(DecimalPounds(5), "0.05");
    // Whole pounds of -5 pence are 0, which has no sign, so the minus must be written separately.
    EXPECT_EQ(DecimalPounds(-5), "-0.05");
    EXPECT_EQ(DecimalPounds(123456), "1234.56");
    // The lowest value has no positive counterpart in 64 bits, so simply negating it would
    // overflow.
    EXPECT_EQ(DecimalPounds(INT64_MIN), "-92233720368547758.08");
}

} // namespace
} // namespace poolwise
