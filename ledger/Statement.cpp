/*
 * Builds a member's statement in two passes. The first collects a line for each of their draw
 * entries, payments and payouts from the whole ledger; the second walks the sorted lines and adds
 * up the balance. The period is applied in the second pass, because earlier lines still count
 * towards the opening balance.
 */
#include "ledger/Statement.h"

#include "ledger/Balances.h"

#include <algorithm>
#include <tuple>

namespace poolwise {

Statement MemberStatement(const LedgerData& data, const std::string& member,
                          const std::string& from, const std::string& to) {
    std::vector<StatementLine> all;
    for (const LedgerDraw& draw : data.draws) {
        const DrawMoney money = MoneyOfDraw(draw);
        // The index pairs each participant with money.shares[i]. The loop runs on after a match,
        // so a member entered twice in a draw gets two lines.
        for (std::size_t i = 0; i < draw.participants.size(); ++i) {
            const Participant& p = draw.participants[i];
            if (p.member != member) {
                continue;
            }
            StatementLine line;
            line.kind = StatementLine::Kind::Draw;
            line.date = draw.date;
            line.id = draw.id;
            line.numbers = draw.numbers;
            line.bonus = draw.bonus;
            line.tier = p.tier;
            line.stake = draw.stakePerLine;
            line.share = money.shares[i];
            // A stake of 200 with a share of 50 gives -150.
            line.amount = line.share - line.stake;
            all.push_back(std::move(line));
        }
    }
    for (const LedgerPayment& payment : data.payments) {
        if (payment.member == member) {
            StatementLine line;
            line.kind = StatementLine::Kind::Payment;
            line.date = payment.date;
            line.id = payment.id;
            line.amount = payment.amount;
            line.note = payment.note;
            all.push_back(std::move(line));
        }
    }
    for (const LedgerPayout& payout : data.payouts) {
        if (payout.member == member) {
            StatementLine line;
            line.kind = StatementLine::Kind::Payout;
            line.date = payout.date;
            line.id = payout.id;
            line.amount = -payout.amount;
            all.push_back(std::move(line));
        }
    }
    // Kinds compare in the order the enum declares them, so reordering it would reorder entries of
    // the same date.
    std::stable_sort(all.begin(), all.end(), [](const StatementLine& a, const StatementLine& b) {
        return std::tie(a.date, a.kind, a.id) < std::tie(b.date, b.kind, b.id);
    });

    Statement statement;
    statement.member = member;
    statement.from = from;
    statement.to = to;
    Pence balance = 0;
    for (StatementLine& line : all) {
        // Dates compare as text, and the sort lets the first one past the limit end the walk.
        if (!to.empty() && line.date > to) {
            break;
        }
        balance += line.amount;
        line.balance = balance;
        // Amounts of 500 and -200 before the period leave an opening of 300; 100 within it then
        // closes at 400.
        if (!from.empty() && line.date < from) {
            statement.opening = balance;
            continue;
        }
        statement.lines.push_back(std::move(line));
    }
    statement.closing = balance;
    return statement;
}

} // namespace poolwise
