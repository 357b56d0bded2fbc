// The statement view's logic and the ledger's reports against fakes: the
// statement of the member chosen for a period, with its running balance and
// closing line; dates refused; the CSV and the printed statement of what is
// shown; and the ledger window's Statement…, Export Ledger… and Print
// Summary… commands.

#include "ledger/LedgerCsv.h"
#include "ledger/LedgerReport.h"
#include "ledger/LedgerWindowLogic.h"
#include "ledger/StatementViewLogic.h"

#include "core/FakeChangeStore.h"
#include "core/FakeLedgerControls.h"
#include "core/FakeStatementControls.h"

#include <gtest/gtest.h>

namespace poolwise::testing {
namespace {

// Ann and Bob play two draws at £1.00 a line; Ann's line wins £10.00 in the
// second, shared equally; Ann pays £5.00, Bob £1.00, Ann takes £3.00 out.
LedgerData smallLedger() {
    // Ann's entries come to 500 - 100 - 100 + 500 - 300 = 500 pence and Bob's to 100 - 100 - 100 +
    // 500 = 400. The tests below rely on these sums, so a changed amount here changes their
    // expected texts.
    LedgerData data;
    data.draws.push_back({1,
                          "2026-01-03",
                          {1, 2, 3, 4, 5, 6},
                          7,
                          100,
                          ShareRule::Equal,
                          {{"Ann", -1, 0}, {"Bob", -1, 0}}});
    data.draws.push_back({2,
                          "2026-01-10",
                          {1, 2, 3, 10, 11, 12},
                          0,
                          100,
                          ShareRule::Equal,
                          {{"Ann", 0, 1000}, {"Bob", -1, 0}}});
    data.payments.push_back({1, "Ann", "2026-01-01", 500, "cash"});
    data.payments.push_back({2, "Bob", "2026-01-05", 100, ""});
    data.payouts.push_back({1, "Ann", "2026-01-11", 300});
    return data;
}

class StatementViewTest : public ::testing::Test {
protected:
    // `ui` must be declared before `logic`, which is constructed from it; members are initialised
    // in declaration order.
    FakeStatementControls ui;
    StatementViewLogic logic{ui};
    LedgerData data = smallLedger();
};

TEST_F(StatementViewTest, OpensOnTheChosenMemberForEveryDate) {
    logic.open(data, {"Ann", "Bob"}, "Bob");
    EXPECT_EQ(ui.members, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(ui.chosen, "Bob");
    EXPECT_EQ(ui.period, "Every entry");
    // Opening line, payment, two draws.
    ASSERT_EQ(ui.table.rows.size(), 4U);
    EXPECT_EQ(ui.table.rows[0][1], "Opening balance");
    // The last four columns are stake, share, change and balance: a stake of £1.00 with no share
    // moves Bob from zero to -100, shown as an amount owing rather than with a minus sign.
    EXPECT_EQ(ui.table.rows[1],
              (std::vector<std::string>{"2026-01-03", "Draw", "1 2 3 4 5 6 + 7", "no prize",
                                        "£1.00", "£0.00", "-£1.00", "£1.00 owing"}));
    EXPECT_EQ(ui.table.rows[2][1], "Payment");
    EXPECT_EQ(ui.table.rows[2][7], "£0.00");
    // Half of the £10.00 is £5.00; less the £1.00 stake, the balance goes from £0.00 to £4.00.
    EXPECT_EQ(ui.table.rows[3][5], "£5.00");
    EXPECT_EQ(ui.table.rows[3][7], "£4.00");
    EXPECT_EQ(ui.closing, "Balance at the end: £4.00");
}

TEST_F(StatementViewTest, APeriodStartsFromTheBalanceBeforeIt) {
    logic.open(data, {"Ann", "Bob"}, "Ann");
    // The payment of 2026-01-01 and the draw of 2026-01-03 fall before the period and go into the
    // opening line. The draw on the last day counts, giving 400 + 500 - 100 = 800, and the payout
    // of 2026-01-11 stays out.
    ASSERT_TRUE(logic.Show("Ann", "2026-01-04", "2026-01-10"));
    EXPECT_EQ(ui.period, "From 2026-01-04 to 2026-01-10");
    ASSERT_EQ(ui.table.rows.size(), 2U);
    // £5.00 paid less the first stake.
    EXPECT_EQ(ui.table.rows[0], (std::vector<std::string>{"2026-01-04", "Opening balance", "", "",
                                                          "", "", "", "£4.00"}));
    EXPECT_EQ(ui.table.rows[1][3], "3 matches");
    EXPECT_EQ(ui.table.rows[1][7], "£8.00");
    EXPECT_EQ(ui.closing, "Balance at the end: £8.00");
}

TEST_F(StatementViewTest, ADateThatIsNotOneIsRefusedAndTheStatementStays) {
    logic.open(data, {"Ann", "Bob"}, "Ann");
    // A copy, so that it keeps the rows as they were if Show replaces the table.
    const TextTable before = ui.table;
    // The three pairs fail for different reasons: not year-month-day, a month without its leading
    // zero, and a start after the end. Asking for Bob while Ann is shown makes an unwanted change
    // visible in both the rows and the member.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"3/1/2026", ""}, {"", "2026-1-10"}, {"2026-02-01", "2026-01-01"}}) {
        ui.messages.clear();
        EXPECT_FALSE(logic.Show("Bob", from, to)) << from << " " << to;
        ASSERT_EQ(ui.messages.size(), 1U);
        EXPECT_EQ(ui.table.rows, before.rows);
        EXPECT_EQ(logic.shown()->member, "Ann");
    }
}

TEST_F(StatementViewTest, ExportsAndPrintsTheStatementShown) {
    logic.open(data, {"Ann", "Bob"}, "Ann");
    ASSERT_TRUE(logic.Show("Ann", "", "2026-01-10"));
    logic.ExportCsv();
    ASSERT_EQ(ui.saved.size(), 1U);
    EXPECT_EQ(ui.saved[0].nameEnding, "statement Ann.csv");
    // The file is compared with a statement built afresh from the same member and dates, so the
    // export must keep the chosen period and not fall back to the full ledger, which would include
    // the payout.
    EXPECT_EQ(ui.saved[0].bytes, StatementCsv(MemberStatement(data, "Ann", "", "2026-01-10")));
    logic.Print();
    ASSERT_EQ(ui.printed.size(), 1U);
    const Report& report = ui.printed[0];
    EXPECT_EQ(report.title, "Statement for Ann");
    ASSERT_EQ(report.parts.size(), 1U);
    EXPECT_EQ(report.parts[0].heading,
              (std::vector<std::string>{"Up to 2026-01-10", "Printed 2026-12-16"}));
    EXPECT_EQ(report.parts[0].table.rows, ui.table.rows);
    EXPECT_EQ(report.parts[0].footing, (std::vector<std::string>{"Balance at the end: £8.00"}));
}

TEST(FileNamePart, NoFolderSeparatorOrControlCharacter) {
    // Slash, backslash and tab each become a dash, while the space and the non-ASCII letter stay.
    EXPECT_EQ(FileNamePart("Ann/Bob\\Cy\tDee Zoë"), "Ann-Bob-Cy-Dee Zoë");
}

TEST(SummaryReport, BalancesAndKittyFirstThenTheDraws) {
    LedgerData data = smallLedger();
    // Old has an entry but is absent from the names passed in, so that row follows theirs with a
    // suffix; Cy has a row without any entry.
    data.payments.push_back({3, "Old", "2026-01-02", 700, ""});
    const Report report = SummaryReport(data, {"Bob", "Ann", "Cy"}, "2026-12-16");
    ASSERT_EQ(report.parts.size(), 2U);
    const ReportPart& balances = report.parts[0];
    ASSERT_EQ(balances.table.rows.size(), 4U);
    EXPECT_EQ(balances.table.rows[0][0], "Bob");
    EXPECT_EQ(balances.table.rows[0][5], "£4.00");
    // Paid, staked, share, paid out and balance: 5 - 2 + 5 - 3 = 5. With Bob's 4, Cy's 0 and Old's
    // 7 the balances come to 16, the same as the kitty, since the £10.00 splits in two without a
    // remainder.
    EXPECT_EQ(balances.table.rows[1],
              (std::vector<std::string>{"Ann", "£5.00", "£2.00", "£5.00", "£3.00", "£5.00"}));
    EXPECT_EQ(balances.table.rows[2][0], "Cy");
    EXPECT_EQ(balances.table.rows[3][0], "Old (former member)");
    // 13.00 paid + 10.00 won - 4.00 staked - 3.00 paid out.
    EXPECT_EQ(balances.footing,
              (std::vector<std::string>{"Kitty £16.00", "Members' balances £16.00",
                                        "Pence left over from shares £0.00"}));
    EXPECT_TRUE(balances.onePage);
    const ReportPart& draws = report.parts[1];
    EXPECT_FALSE(draws.onePage);
    ASSERT_EQ(draws.table.rows.size(), 2U);
    EXPECT_EQ(draws.table.rows[1],
              (std::vector<std::string>{"2026-01-10", "1 2 3 10 11 12", "2", "£2.00", "£10.00"}));
}

class LedgerOutTest : public ::testing::Test {
protected:
    FakeLedgerControls ui;
    FakeChangeStore store;
    LedgerWindowLogic logic{ui};

    void SetUp() override {
        // The syndicate holds Bob and Cy, so Ann is known from ledger entries alone. refresh()
        // comes after both setters so that the rows are built from their data.
        logic.setBook(smallLedger(), &store);
        logic.setSyndicate({{"Bob", {1, 2, 3, 4, 5, 6}}, {"Cy", {7, 8, 9, 10, 11, 12}}},
                           {10, 80, 2000, 120000, 1500000});
        logic.refresh();
    }
};

TEST_F(LedgerOutTest, StatementOpensOnTheChosenMemberOrTheFirst) {
    logic.ShowStatement();
    EXPECT_EQ(ui.statementMembers, (std::vector<std::string>{"Bob", "Cy", "Ann"}));
    EXPECT_EQ(ui.statementChosen, "Bob");
    ui.chosen = {LedgerSelection::Table::Members, 0, EntryRow::Kind::Payment, "Ann"};
    logic.ShowStatement();
    EXPECT_EQ(ui.statementChosen, "Ann");
    // A selected draw names no member, so the choice falls back to the first in the list instead
    // of keeping Ann.
    ui.chosen = {LedgerSelection::Table::Draws, 1, EntryRow::Kind::Payment, ""};
    logic.ShowStatement();
    EXPECT_EQ(ui.statementChosen, "Bob");
    EXPECT_EQ(ui.statementViews, 3);
}

TEST_F(LedgerOutTest, ExportLedgerSavesTheWholeLedgerAsOneFile) {
    logic.ExportLedger();
    ASSERT_EQ(ui.saved.size(), 1U);
    EXPECT_EQ(ui.saved[0].nameEnding, "ledger.csv");
    EXPECT_EQ(ui.saved[0].bytes, LedgerCsv(smallLedger()));
}

TEST_F(LedgerOutTest, PrintSummaryPrintsTheSyndicatesMembersFirst) {
    logic.PrintSummary();
    ASSERT_EQ(ui.printed.size(), 1U);
    EXPECT_EQ(ui.printed[0].parts[0].table.rows[0][0], "Bob");
    EXPECT_EQ(ui.printed[0].parts[0].heading, (std::vector<std::string>{"Printed 2026-03-07"}));
}

} // namespace
} // namespace poolwise::testing
