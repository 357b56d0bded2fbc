/*
 * Works out the syndicate's money from the ledger's draws, payments and payouts. MoneyOfDraw
 * settles one draw; ComputeTotals runs it for each draw, books the results to members by name,
 * then adds payments and payouts. The shares stand in the order of the draw's participants, which
 * is how each share finds its member.
 */
#include "ledger/Balances.h"

#include <algorithm>
#include <unordered_map>

namespace poolwise {

DrawMoney MoneyOfDraw(const LedgerDraw& draw) {
    DrawMoney money;
    const auto players = static_cast<Pence>(draw.participants.size());
    money.stakes = draw.stakePerLine * players;
    for (const Participant& p : draw.participants) {
        money.winnings += p.prize;
    }
    money.shares.reserve(draw.participants.size());
    if (draw.shareRule == ShareRule::ToWinner) {
        for (const Participant& p : draw.participants) {
            money.shares.push_back(p.prize);
        }
        return money;
    }
    // Leaves before the division below, which would otherwise divide by zero.
    if (players == 0) {
        return money;
    }
    // Shares are whole pence, and the remainder is kept apart so none is lost: 1000 among 3
    // players gives 333 each and a leftover of 1.
    const Pence share = money.winnings / players;
    money.leftover = money.winnings % players;
    money.shares.assign(draw.participants.size(), share);
    return money;
}

Pence LedgerTotals::sumOfBalances() const {
    Pence sum = 0;
    for (const MemberMoney& m : members) {
        sum += m.balance();
    }
    return sum;
}

LedgerTotals ComputeTotals(const LedgerData& data) {
    LedgerTotals totals;
    std::unordered_map<std::string, MemberMoney> byName;
    auto member = [&byName](const std::string& name) -> MemberMoney& {
        // Makes the entry on first use, so someone with only a payment or payout is listed too.
        // Names must match exactly to count as one member.
        MemberMoney& m = byName[name];
        m.name = name;
        return m;
    };
    for (const LedgerDraw& draw : data.draws) {
        const DrawMoney money = MoneyOfDraw(draw);
        totals.stakes += money.stakes;
        totals.winnings += money.winnings;
        totals.leftover += money.leftover;
        for (std::size_t i = 0; i < draw.participants.size(); ++i) {
            MemberMoney& m = member(draw.participants[i].member);
            m.stakes += draw.stakePerLine;
            m.winnings += money.shares[i];
        }
    }
    for (const LedgerPayment& payment : data.payments) {
        member(payment.member).paid += payment.amount;
        totals.payments += payment.amount;
    }
    for (const LedgerPayout& payout : data.payouts) {
        member(payout.member).paidOut += payout.amount;
        totals.payouts += payout.amount;
    }
    totals.members.reserve(byName.size());
    for (auto& [name, money] : byName) {
        totals.members.push_back(std::move(money));
    }
    // The map has no set order, so sorting gives the same list each time; names are its keys, so
    // no two are equal.
    std::sort(totals.members.begin(), totals.members.end(),
              [](const MemberMoney& a, const MemberMoney& b) { return a.name < b.name; });
    return totals;
}

} // namespace poolwise
