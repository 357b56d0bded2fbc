#pragma once
// A member's statement: every draw they took part in, every payment and
// payout, in date order with a running balance, for a period.

#include "ledger/LedgerData.h"

#include <string>
#include <vector>

namespace poolwise {

struct StatementLine {
    enum class Kind { Draw, Payment, Payout };
    Kind kind = Kind::Draw;
    std::string date;
    EntryId id = 0;
    NumberRow numbers{}; // a draw's numbers and bonus
    std::int32_t bonus = 0;
    int tier = -1;     // the member's line's result in a draw; -1 none
    Pence amount = 0;  // a draw: its share less its stake; paid in; paid out as negative
    Pence stake = 0;   // a draw only
    Pence share = 0;   // a draw only
    std::string note;  // a payment's note
    Pence balance = 0; // after this line
};

struct Statement {
    std::string member;
    std::string from;  // YYYY-MM-DD, empty for the beginning
    std::string to;    // YYYY-MM-DD, empty for the end
    Pence opening = 0; // the balance before `from`
    std::vector<StatementLine> lines;
    Pence closing = 0;
};

// The statement of `member` for the dates from `from` to `to` inclusive;
// either may be empty for no limit. Entries of one date come draws first,
// then payments, then payouts, each in the order they were made.
Statement MemberStatement(const LedgerData& data, const std::string& member,
                          const std::string& from = {}, const std::string& to = {});

} // namespace poolwise
