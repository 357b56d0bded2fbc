#pragma once
// Balances, shares and the kitty. A member's balance is what they paid, less
// the stakes of the draws they took part in, plus their shares, less what was
// paid out to them. The kitty, the money the organiser holds, is all payments
// plus all winnings less all stakes and payouts; it always equals the sum of
// the balances plus the pence left over from equal shares.

#include "ledger/LedgerData.h"

#include <string>
#include <vector>

namespace poolwise {

struct DrawMoney {
    Pence stakes = 0;
    Pence winnings = 0;
    Pence leftover = 0;        // pence of an equal share that could not be split
    std::vector<Pence> shares; // one for each participant, in order
};

// A draw's stakes, winnings and each participant's share.
DrawMoney MoneyOfDraw(const LedgerDraw& draw);

struct MemberMoney {
    std::string name;
    Pence paid = 0;
    Pence stakes = 0;
    Pence winnings = 0; // shares
    Pence paidOut = 0;
    Pence balance() const { return paid - stakes + winnings - paidOut; }
};

struct LedgerTotals {
    std::vector<MemberMoney> members; // every name in the ledger, sorted
    Pence payments = 0;
    Pence stakes = 0;
    Pence winnings = 0;
    Pence payouts = 0;
    Pence leftover = 0;
    Pence kitty() const { return payments + winnings - stakes - payouts; }
    Pence sumOfBalances() const;
};

LedgerTotals ComputeTotals(const LedgerData& data);

} // namespace poolwise
