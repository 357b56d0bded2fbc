#pragma once
// The ledger out as comma-separated values: the whole ledger in one file
// with a kind column (so that it is written, or not, as one file), and a
// member's statement. Amounts are pounds with two decimals and no sign of
// the currency, so that a spreadsheet reads them as numbers. UTF-8, CR LF.

#include "ledger/LedgerData.h"
#include "ledger/Statement.h"

#include <string>

namespace poolwise {

// "1234.56", "-0.05".
std::string DecimalPounds(Pence pence);

// A header, then a row for each draw, payment and payout in date order, a
// row for each member's balance and one for the kitty.
std::string LedgerCsv(const LedgerData& data);

// A header, the opening balance, every line and the closing balance.
std::string StatementCsv(const Statement& statement);

} // namespace poolwise
