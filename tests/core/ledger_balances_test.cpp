// Balances, shares and the kitty over a table of syndicates and draws.

#include "ledger/Balances.h"
#include "ledger/LedgerBook.h"

#include "core/FakeChangeStore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace poolwise {
namespace {

// Plays small syndicate histories into a LedgerBook and compares the money ComputeTotals derives
// from them with figures worked out by hand. The table test turns the PlayedDraw entries of a
// BalanceCase into LedgerDraws, records them in order, adds the payments and then reads the
// totals. The stake setting carries over from one draw to the next, so the order of the draws
// matters. A second test calls MoneyOfDraw on one hand-built draw, with no book or store.
struct PlayedDraw {
    std::vector<std::string> players;
    std::map<std::string, Pence> prizes; // the players whose lines won
    Pence stakeBefore = -1;              // changes the setting first when >= 0
};

// Amounts are pence. The expected kitty is payments plus winnings less stakes, and it must also
// equal the balances plus the leftover, so a new row has to satisfy both sums.
struct BalanceCase {
    const char* name;
    ShareRule rule;
    std::vector<PlayedDraw> draws;
    std::map<std::string, Pence> payments;
    std::map<std::string, Pence> balances; // expected
    Pence leftover;
    Pence kitty;
};

std::vector<std::string> members(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("M" + std::to_string(i));
    }
    return names;
}

std::vector<BalanceCase> cases() {
    std::vector<BalanceCase> list;
    list.push_back({"one member wins",
                    ShareRule::Equal,
                    {{{"Ann"}, {{"Ann", 1000}}}},
                    {{"Ann", 500}},
                    {{"Ann", 500 - 100 + 1000}},
                    0,
                    1400});
    {
        BalanceCase fifty{"fifty members share a win", ShareRule::Equal, {}, {}, {}, 0, 0};
        fifty.draws.push_back({members(50), {{"M7", 8000}}});
        for (const std::string& m : members(50)) {
            fifty.balances[m] = -100 + 160;
        }
        fifty.kitty = 8000 - 5000;
        list.push_back(fifty);
    }
    list.push_back({"a member taking no part pays no stake and shares nothing",
                    ShareRule::Equal,
                    {{{"Ann", "Bob"}, {{"Bob", 1000}}}},
                    {{"Cy", 300}},
                    {{"Ann", -100 + 500}, {"Bob", -100 + 500}, {"Cy", 300}},
                    0,
                    1100});
    // Shares go by line, not by name: 900 over three lines is 300 each, so Ann's two lines bring
    // 600 and cost 200.
    list.push_back({"a member with two lines pays two stakes and takes two shares",
                    ShareRule::Equal,
                    {{{"Ann", "Ann", "Bob"}, {{"Bob", 900}}}},
                    {},
                    {{"Ann", -200 + 600}, {"Bob", -100 + 300}},
                    0,
                    600});
    list.push_back({"zero winnings",
                    ShareRule::Equal,
                    {{{"Ann", "Bob", "Cy"}, {}}},
                    {},
                    {{"Ann", -100}, {"Bob", -100}, {"Cy", -100}},
                    0,
                    -300});
    // 1000 over three is 333 with 1 over; three balances of 233 come to 699, and the odd penny
    // makes up the kitty of 700.
    list.push_back({"a win that does not divide evenly keeps the pence",
                    ShareRule::Equal,
                    {{{"Ann", "Bob", "Cy"}, {{"Cy", 1000}}}},
                    {},
                    {{"Ann", -100 + 333}, {"Bob", -100 + 333}, {"Cy", -100 + 333}},
                    1,
                    700});
    list.push_back({"to the member whose line won",
                    ShareRule::ToWinner,
                    {{{"Ann", "Bob", "Cy"}, {{"Bob", 1000}, {"Cy", 8000}}}},
                    {},
                    {{"Ann", -100}, {"Bob", -100 + 1000}, {"Cy", -100 + 8000}},
                    0,
                    8700});
    // The second draw raises the stake to 200 and the third keeps it, as its stakeBefore stays at
    // -1: Ann pays 500 in all, Bob 300.
    list.push_back({"a stake change half-way applies to later draws",
                    ShareRule::Equal,
                    {{{"Ann", "Bob"}, {}}, {{"Ann", "Bob"}, {}, 200}, {{"Ann"}, {}}},
                    {},
                    {{"Ann", -100 - 200 - 200}, {"Bob", -100 - 200}},
                    0,
                    -800});
    return list;
}

TEST(LedgerBalances, TableOfCases) {
    for (const BalanceCase& c : cases()) {
        SCOPED_TRACE(c.name);
        testing::FakeChangeStore store;
        LedgerBook book({}, &store);
        // A result that tests true is a refusal, so ASSERT_FALSE means the change was made. The
        // stake has to be set before the first draw is recorded, because a draw takes its stake
        // from the settings.
        ASSERT_FALSE(book.changeSettings({100, c.rule}));
        int day = 1;
        for (const PlayedDraw& played : c.draws) {
            if (played.stakeBefore >= 0) {
                ASSERT_FALSE(book.changeSettings({played.stakeBefore, c.rule}));
            }
            LedgerDraw draw;
            draw.date = "2026-01-0" + std::to_string(day++);
            draw.numbers = {1, 2, 3, 4, 5, 6};
            for (const std::string& player : played.players) {
                auto prize = played.prizes.find(player);
                const bool won = prize != played.prizes.end();
                // The prize is looked up by name, so a winner listed twice would get it on both
                // lines; the two-line case has Bob, listed once, as its winner.
                draw.participants.push_back({player, won ? 0 : -1, won ? prize->second : 0});
            }
            ASSERT_FALSE(book.recordDraw(draw));
        }
        for (const auto& [member, amount] : c.payments) {
            ASSERT_FALSE(book.recordPayment({0, member, "2026-02-01", amount, {}}));
        }

        const LedgerTotals totals = ComputeTotals(book.data());
        std::map<std::string, Pence> balances;
        for (const MemberMoney& m : totals.members) {
            balances[m.name] = m.balance();
        }
        // Whole maps are compared, so a missing or an unexpected member fails the case too.
        EXPECT_EQ(balances, c.balances);
        EXPECT_EQ(totals.leftover, c.leftover);
        EXPECT_EQ(totals.kitty(), c.kitty);
        EXPECT_EQ(totals.kitty(), totals.sumOfBalances() + totals.leftover);
        // What the store holds gives the same figures.
        EXPECT_EQ(store.committed, book.data());
    }
}

TEST(LedgerBalances, SharesOfAnUnevenWinAddUpToTheWinningsLessTheLeftover) {
    LedgerDraw draw;
    draw.stakePerLine = 100;
    for (const std::string& m : members(7)) {
        draw.participants.push_back({m, -1, 0});
    }
    // Only the prizes are set and the tiers stay at -1, so the winnings must come from the prizes
    // alone: 1000 + 2503 = 3503, which is seven shares of 500 and 3 pence over.
    draw.participants[2].prize = 1000;
    draw.participants[5].prize = 2503;
    const DrawMoney money = MoneyOfDraw(draw);
    EXPECT_EQ(money.winnings, 3503);
    EXPECT_EQ(money.leftover, 3503 % 7);
    Pence shared = 0;
    for (Pence share : money.shares) {
        EXPECT_EQ(share, 3503 / 7);
        shared += share;
    }
    EXPECT_EQ(shared + money.leftover, money.winnings);
    EXPECT_EQ(money.stakes, 700);
}

} // namespace
} // namespace poolwise
