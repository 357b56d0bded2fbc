/*
 * Turns ledger money and statements into text tables and printable reports, formatting amounts as
 * strings so the window and the printer need no arithmetic of their own. StatementReport wraps the
 * same table, period line and closing line that the other statement functions produce, and
 * SummaryReport moves the pieces of SummaryOf into two parts. Totals come from ComputeTotals and
 * the money of a single draw from MoneyOfDraw. Nothing is kept between calls, so each result
 * depends on its arguments alone.
 */
#include "ledger/LedgerReport.h"

#include "ledger/Balances.h"
#include "ledger/Money.h"
#include "syndicate/ResultsExport.h"

#include <algorithm>

namespace poolwise {
namespace {

// Joins the numbers with spaces and adds the bonus after a plus sign, so 3, 9, 14, 22, 31, 40 with
// bonus 7 gives "3 9 14 22 31 40 + 7". A bonus of zero or less adds nothing.
std::string numbersText(const NumberRow& numbers, std::int32_t bonus) {
    std::string text;
    for (const std::int32_t n : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(n);
    }
    if (bonus > 0) {
        text += " + " + std::to_string(bonus);
    }
    return text;
}

// The range is tested before the array is indexed, so a negative tier, or one at or past
// PrizeTiers, reads "no prize" and does not reach the names.
std::string resultText(int tier) {
    return tier >= 0 && tier < PrizeTiers ? ResultTierNames[tier] : "no prize";
}

} // namespace

// A debt is told in words, not by a minus sign: -300 is negated and formatted as 300 with " owing"
// after it. Zero counts as not owing.
std::string BalanceText(Pence balance) {
    return balance < 0 ? FormatPence(-balance) + " owing" : FormatPence(balance);
}

// Each row has eight cells in the order of the columns, with empty strings holding the places that
// do not apply. The statement view right-aligns by column position, so a column added or moved
// here must be matched there.
TextTable StatementTable(const Statement& statement) {
    TextTable table;
    table.columns = {"Date", "Entry", "Numbers", "Result", "Stake", "Share", "Amount", "Balance"};
    // The opening row is added even when the statement has no lines, so the table has at least one
    // row. Its date is the start of the period, blank when the period has no start.
    table.rows.push_back(
        {statement.from, "Opening balance", "", "", "", "", "", BalanceText(statement.opening)});
    for (const StatementLine& line : statement.lines) {
        // There is no default case: a new kind of line would add no row until it gets a case here.
        switch (line.kind) {
        case StatementLine::Kind::Draw:
            table.rows.push_back({line.date, "Draw", numbersText(line.numbers, line.bonus),
                                  resultText(line.tier), FormatPence(line.stake),
                                  FormatPence(line.share), FormatPence(line.amount),
                                  BalanceText(line.balance)});
            break;
        case StatementLine::Kind::Payment:
            // The note shares the Entry cell: a note "cash" gives "Payment: cash", and an empty
            // one leaves out the colon.
            table.rows.push_back({line.date,
                                  line.note.empty() ? "Payment" : "Payment: " + line.note, "", "",
                                  "", "", FormatPence(line.amount), BalanceText(line.balance)});
            break;
        case StatementLine::Kind::Payout:
            table.rows.push_back({line.date, "Payout", "", "", "", "", FormatPence(line.amount),
                                  BalanceText(line.balance)});
            break;
        }
    }
    return table;
}

std::string StatementPeriodText(const Statement& statement) {
    // Both ends are tested first, so by the time one empty end is found the other is known to be
    // set.
    if (statement.from.empty() && statement.to.empty()) {
        return "Every entry";
    }
    if (statement.to.empty()) {
        return "From " + statement.from;
    }
    if (statement.from.empty()) {
        return "Up to " + statement.to;
    }
    return "From " + statement.from + " to " + statement.to;
}

std::string StatementClosingText(const Statement& statement) {
    return "Balance at the end: " + BalanceText(statement.closing);
}

// Totals are computed once for all members, then laid out in two passes: current members in the
// order given, then whoever else the totals hold.
LedgerSummary SummaryOf(const LedgerData& data, const std::vector<std::string>& currentMembers) {
    const LedgerTotals totals = ComputeTotals(data);
    LedgerSummary summary;
    summary.balances.columns = {"Name", "Paid", "Stakes", "Winnings", "Paid out", "Balance"};
    // Shared by both passes so that the columns stay alike; the flag changes just the name cell.
    auto add = [&summary](const MemberMoney& m, bool former) {
        summary.balances.rows.push_back({former ? m.name + " (former member)" : m.name,
                                         FormatPence(m.paid), FormatPence(m.stakes),
                                         FormatPence(m.winnings), FormatPence(m.paidOut),
                                         BalanceText(m.balance())});
    };
    auto current = [&currentMembers](const std::string& name) {
        return std::find(currentMembers.begin(), currentMembers.end(), name) !=
               currentMembers.end();
    };
    for (const std::string& name : currentMembers) {
        // Members are matched by exact name. One with no entry in the totals still gets a row,
        // built from a fresh MemberMoney holding the name alone.
        auto found = std::find_if(totals.members.begin(), totals.members.end(),
                                  [&name](const MemberMoney& m) { return m.name == name; });
        add(found != totals.members.end() ? *found : MemberMoney{name}, false);
    }
    for (const MemberMoney& m : totals.members) {
        // Anyone listed in the first pass is skipped here, so a current member is not repeated as
        // a former one.
        if (!current(m.name)) {
            add(m, true);
        }
    }
    summary.kitty = {"Kitty " + FormatPence(totals.kitty()),
                     "Members' balances " + FormatPence(totals.sumOfBalances()),
                     "Pence left over from shares " + FormatPence(totals.leftover)};
    summary.draws.columns = {"Date", "Numbers", "Members playing", "Stakes", "Winnings"};
    for (const LedgerDraw& draw : data.draws) {
        // The draw's money is worked out from the draw itself, not taken from the totals, which
        // are kept by member.
        const DrawMoney money = MoneyOfDraw(draw);
        summary.draws.rows.push_back({draw.date, numbersText(draw.numbers, draw.bonus),
                                      std::to_string(draw.participants.size()),
                                      FormatPence(money.stakes), FormatPence(money.winnings)});
    }
    return summary;
}

Report StatementReport(const Statement& statement, const std::string& printed) {
    Report report;
    // Set before the part is added, because the part's heading title is copied from it.
    report.title = "Statement for " + statement.member;
    report.parts.push_back({report.title,
                            {StatementPeriodText(statement), "Printed " + printed},
                            StatementTable(statement),
                            {StatementClosingText(statement)}});
    return report;
}

Report SummaryReport(const LedgerData& data, const std::vector<std::string>& currentMembers,
                     const std::string& printed) {
    // Not const, so that its tables and kitty lines can be moved into the report; each is moved
    // once and not read afterwards.
    LedgerSummary summary = SummaryOf(data, currentMembers);
    Report report;
    report.title = "Syndicate Ledger Summary";
    // Every member's balance and the kitty on the first page, however many.
    report.parts.push_back({"Balances",
                            {"Printed " + printed},
                            std::move(summary.balances),
                            std::move(summary.kitty),
                            true});
    // The count is taken from the ledger, not from the table being moved in the same list. One
    // draw reads "1 draw"; none reads "0 draws". The last flag is left at its default, so this
    // table may run over several pages.
    report.parts.push_back(
        {"Draws",
         {std::to_string(data.draws.size()) + (data.draws.size() == 1 ? " draw" : " draws")},
         std::move(summary.draws),
         {}});
    return report;
}

} // namespace poolwise
