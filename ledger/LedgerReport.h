#pragma once
// The ledger as tables of text: a member's statement as the ledger window
// shows it and the printed statement prints it, and the printed summary
// (balances and kitty first, then the draws). UTF-8.

#include "ledger/LedgerData.h"
#include "ledger/Statement.h"

#include <string>
#include <vector>

namespace poolwise {

struct TextTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// A row for the opening balance, then one for each line: Date, Entry,
// Numbers, Result, Stake, Share, Amount, Balance.
TextTable StatementTable(const Statement& statement);

// "Every entry", "From 2026-01-01", "Up to 2026-06-30", "From … to …".
std::string StatementPeriodText(const Statement& statement);

// "Balance at the end: £12.00", or "… £3.00 owing".
std::string StatementClosingText(const Statement& statement);

// A balance as the ledger shows one: "£2.00", or "£3.00 owing".
std::string BalanceText(Pence balance);

// The members' money (members of the syndicate first, in its order, then
// former members), the kitty lines, and the draws.
struct LedgerSummary {
    TextTable balances;
    std::vector<std::string> kitty;
    TextTable draws;
};
LedgerSummary SummaryOf(const LedgerData& data, const std::vector<std::string>& currentMembers);

// Something to print: parts, each starting on a new page, each a title, a
// few lines, a table that runs over as many pages as it needs, and a few
// lines after it. The pages are numbered "Page N of M".
struct ReportPart {
    std::string title;
    std::vector<std::string> heading;
    TextTable table;
    std::vector<std::string> footing;
    bool onePage = false; // printed smaller, if need be, to fit one page
};
struct Report {
    std::string title; // the document's, and the print dialog's
    std::vector<ReportPart> parts;
};

// A member's statement on paper; `printed` is the day it is printed.
Report StatementReport(const Statement& statement, const std::string& printed);

// Balances and the kitty on the first page, the draws after.
Report SummaryReport(const LedgerData& data, const std::vector<std::string>& currentMembers,
                     const std::string& printed);

} // namespace poolwise
