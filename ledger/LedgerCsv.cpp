/*
 * Turns the ledger, or one member's statement, into CSV text held in memory; nothing here touches
 * a file. Row() joins its fields untouched, so each must be ready before it gets there: names and
 * notes through Text(), money through DecimalPounds(). The ledger's entries are built as finished
 * rows beside their sort keys, put in date order, and followed by the balances and kitty from
 * ComputeTotals(). A statement's lines keep the order and the running balances they arrive with.
 */
#include "ledger/LedgerCsv.h"

#include "ledger/Balances.h"
#include "syndicate/ResultsExport.h"

#include <algorithm>
#include <tuple>

namespace poolwise {
namespace {

// Spaces between the numbers, not commas, keep a whole line in one field: "1 2 3 4 5 6".
std::string NumbersText(const NumberRow& numbers) {
    std::string text;
    for (const std::int32_t n : numbers) {
        text += text.empty() ? "" : " ";
        text += std::to_string(n);
    }
    return text;
}

std::string ResultText(int tier) {
    // The range test keeps -1, which marks no prize, from indexing the table of names.
    return tier >= 0 && tier < PrizeTiers ? ResultTierNames[tier] : "no prize";
}

// Fields are written as they are: our own words, dates and numbers (whose
// minus sign must stay a number's), except a member's name and a note,
// which come from the user and go through Text().
std::string Row(std::initializer_list<std::string> fields) {
    std::string row;
    bool first = true;
    for (const std::string& field : fields) {
        row += first ? "" : ",";
        row += field;
        first = false;
    }
    return row + "\r\n";
}

std::string Text(const std::string& userText) {
    return CsvField(userText);
}

} // namespace

std::string DecimalPounds(Pence pence) {
    // The sign is kept apart because whole pounds lose it: -5 pence divided by 100 is 0, yet must
    // read "-0.05". Negating as unsigned also holds for the lowest value, which has no positive
    // counterpart in a signed type.
    const bool negative = pence < 0;
    const std::uint64_t magnitude =
        negative ? 0U - static_cast<std::uint64_t>(pence) : static_cast<std::uint64_t>(pence);
    const std::uint64_t rest = magnitude % 100;
    // Two separate digits keep the leading zero: 1205 pence gives 12, then 0 and 5, so "12.05".
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." +
           static_cast<char>('0' + rest / 10) + static_cast<char>('0' + rest % 10);
}

std::string LedgerCsv(const LedgerData& data) {
    struct Dated {
        std::string date;
        // Orders the entries of one day: 0 for draws, 1 for payments, 2 for payouts.
        int kind;
        EntryId id;
        std::string row;
    };
    std::vector<Dated> rows;
    for (const LedgerDraw& draw : data.draws) {
        const DrawMoney money = MoneyOfDraw(draw);
        // Fills all ten columns of the header below, blank where one does not apply. Row() does
        // not count its fields, so a new column must be added to every call in this function.
        rows.push_back({draw.date, 0, draw.id,
                        Row({"draw", draw.date, "", NumbersText(draw.numbers),
                             draw.bonus > 0 ? std::to_string(draw.bonus) : "",
                             std::to_string(draw.participants.size()), DecimalPounds(money.stakes),
                             DecimalPounds(money.winnings), "", ""})});
    }
    for (const LedgerPayment& payment : data.payments) {
        rows.push_back({payment.date, 1, payment.id,
                        Row({"payment", payment.date, Text(payment.member), "", "", "", "", "",
                             DecimalPounds(payment.amount), Text(payment.note)})});
    }
    for (const LedgerPayout& payout : data.payouts) {
        rows.push_back({payout.date, 2, payout.id,
                        Row({"payout", payout.date, Text(payout.member), "", "", "", "", "",
                             DecimalPounds(payout.amount), ""})});
    }
    // Dates are YYYY-MM-DD, so comparing them as text puts them in time order; ids settle only
    // ties within one kind and day.
    std::stable_sort(rows.begin(), rows.end(), [](const Dated& a, const Dated& b) {
        return std::tie(a.date, a.kind, a.id) < std::tie(b.date, b.kind, b.id);
    });
    std::string csv = Row({"kind", "date", "member", "numbers", "bonus", "players", "stakes",
                           "winnings", "amount", "note"});
    for (const Dated& row : rows) {
        csv += row.row;
    }
    const LedgerTotals totals = ComputeTotals(data);
    for (const MemberMoney& member : totals.members) {
        csv += Row({"balance", "", Text(member.name), "", "", "", DecimalPounds(member.stakes),
                    DecimalPounds(member.winnings), DecimalPounds(member.balance()), ""});
    }
    // The leftover goes in the note because it is a part of the kitty, not a sum to add to it.
    csv += Row({"kitty", "", "", "", "", "", DecimalPounds(totals.stakes),
                DecimalPounds(totals.winnings), DecimalPounds(totals.kitty()),
                "of which " + DecimalPounds(totals.leftover) + " left over from shares"});
    return csv;
}

std::string StatementCsv(const Statement& statement) {
    std::string csv = Row({"member", "date", "entry", "numbers", "bonus", "result", "stake",
                           "share", "amount", "balance", "note"});
    csv += Row({Text(statement.member), statement.from, "opening balance", "", "", "", "", "", "",
                DecimalPounds(statement.opening), ""});
    // Amounts and balances are copied from the statement, not worked out again here.
    for (const StatementLine& line : statement.lines) {
        switch (line.kind) {
        case StatementLine::Kind::Draw:
            csv += Row({Text(statement.member), line.date, "draw", NumbersText(line.numbers),
                        line.bonus > 0 ? std::to_string(line.bonus) : "", ResultText(line.tier),
                        DecimalPounds(line.stake), DecimalPounds(line.share),
                        DecimalPounds(line.amount), DecimalPounds(line.balance), ""});
            break;
        case StatementLine::Kind::Payment:
            csv += Row({Text(statement.member), line.date, "payment", "", "", "", "", "",
                        DecimalPounds(line.amount), DecimalPounds(line.balance), Text(line.note)});
            break;
        case StatementLine::Kind::Payout:
            csv += Row({Text(statement.member), line.date, "payout", "", "", "", "", "",
                        DecimalPounds(line.amount), DecimalPounds(line.balance), ""});
            break;
        }
    }
    csv += Row({Text(statement.member), statement.to, "closing balance", "", "", "", "", "", "",
                DecimalPounds(statement.closing), ""});
    return csv;
}

} // namespace poolwise
