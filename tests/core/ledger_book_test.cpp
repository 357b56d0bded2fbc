// The book: every change committed before it is held, Undo, merges, and the
// invariant kitty = sum of balances + leftover pence over random histories.

#include "draw_check/DrawWindowLogic.h"
#include "ledger/Balances.h"
#include "ledger/DrawForLedger.h"
#include "ledger/LedgerBook.h"

#include "core/FakeChangeStore.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace poolwise {
namespace {

using testing::FakeChangeStore;

// Drives a LedgerBook through its changes and compares its data with copies taken earlier and with
// what the fake store was given. Most tests build draws with drawOf, record them and then look at
// the balances, the names or the whole data after a refusal, a merge or an undo. Two tests leave
// the book out and check how drawn numbers become tiers and prizes in pence. The last one runs
// seeded random histories and checks the money and the store after each step.
LedgerDraw drawOf(const std::vector<std::pair<std::string, Pence>>& players,
                  const std::string& date = "2026-03-07") {
    LedgerDraw draw;
    draw.date = date;
    draw.numbers = {1, 2, 3, 4, 5, 6};
    draw.bonus = 7;
    for (const auto& [name, prize] : players) {
        draw.participants.push_back({name, prize > 0 ? 0 : -1, prize});
    }
    return draw;
}

// Works the totals out afresh from the data on each call, so it can be asked about a copy taken
// before a change as well as about the book as it now stands.
Pence balanceOf(const LedgerData& data, const std::string& name) {
    for (const MemberMoney& m : ComputeTotals(data).members) {
        if (m.name == name) {
            return m.balance();
        }
    }
    // ADD_FAILURE marks the test as failed but lets it go on; the fatal gtest macros cannot be
    // used in a function that returns a value. The 0 is only there to return something.
    ADD_FAILURE() << "no member " << name;
    return 0;
}

TEST(LedgerBook, AFailedCommitLeavesTheBookAsItWas) {
    FakeChangeStore store;
    LedgerBook book({}, &store);
    ASSERT_FALSE(book.recordPayment({0, "Ann", "2026-03-01", 500, "cash"}));
    const LedgerData before = book.data();
    // The flag spoils one commit only: the undo further down commits through the same store and
    // has to succeed.
    store.failNext = true;
    const auto failure = book.recordDraw(drawOf({{"Ann", 1000}}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, "No space left on device");
    EXPECT_EQ(book.data(), before);
    EXPECT_EQ(store.committed, before);
    // Undo still undoes the last change that was made.
    ASSERT_FALSE(book.undo());
    // Had the failed draw left an undo step behind, the undo would have used that up and Ann's
    // payment would still be here.
    EXPECT_TRUE(book.data().payments.empty());
    EXPECT_FALSE(book.canUndo());
}

TEST(LedgerBook, UndoReturnsADeletedDrawToItsPlace) {
    FakeChangeStore store;
    LedgerBook book({}, &store);
    ASSERT_FALSE(book.recordDraw(drawOf({{"Ann", 0}}, "2026-01-03")));
    ASSERT_FALSE(book.recordDraw(drawOf({{"Ann", 1000}, {"Bob", 0}}, "2026-01-10")));
    ASSERT_FALSE(book.recordDraw(drawOf({{"Bob", 0}}, "2026-01-17")));
    const LedgerData before = book.data();
    // The middle draw of three is deleted, so an undo that merely appended it again would put it
    // last and fail the comparison with the copy, which takes order into account.
    ASSERT_FALSE(book.deleteDraw(before.draws[1].id));
    EXPECT_EQ(book.data().draws.size(), 2U);
    ASSERT_FALSE(book.undo());
    EXPECT_EQ(book.data(), before);
    EXPECT_EQ(store.committed, before);
}

TEST(LedgerBook, AStakeChangeLeavesRecordedDrawsAlone) {
    FakeChangeStore store;
    LedgerBook book({}, &store);
    ASSERT_FALSE(book.recordDraw(drawOf({{"Ann", 0}})));
    ASSERT_FALSE(book.changeSettings({250, ShareRule::ToWinner}));
    ASSERT_FALSE(book.recordDraw(drawOf({{"Ann", 0}}, "2026-03-14")));
    EXPECT_EQ(book.data().draws[0].stakePerLine, 100);
    EXPECT_EQ(book.data().draws[0].shareRule, ShareRule::Equal);
    EXPECT_EQ(book.data().draws[1].stakePerLine, 250);
    EXPECT_EQ(book.data().draws[1].shareRule, ShareRule::ToWinner);
    // A negative stake is refused and must leave no undo step. The two undos below rely on this:
    // they have to reach the second draw and then the settings, newest first.
    EXPECT_TRUE(book.changeSettings({-1, ShareRule::Equal}));
    ASSERT_FALSE(book.undo()); // the second draw
    ASSERT_FALSE(book.undo()); // the settings
    EXPECT_EQ(book.data().settings, LedgerSettings{});
}

TEST(LedgerBook, MergeJoinsAFormerMembersHistoryAndUndoSplitsIt) {
    FakeChangeStore store;
    LedgerBook book({}, &store);
    ASSERT_FALSE(book.recordDraw(drawOf({{"Ann Old", 900}, {"Bob", 0}}, "2026-01-03")));
    ASSERT_FALSE(book.recordPayment({0, "Ann Old", "2026-01-01", 1000, {}}));
    ASSERT_FALSE(book.recordPayment({0, "Ann New", "2026-02-01", 200, {}}));
    ASSERT_FALSE(book.recordPayout({0, "Ann Old", "2026-01-05", 300}));
    const LedgerData before = book.data();
    // Ann Old has 1000 paid in, a share of 450 from the 900, a stake of 100 and a payout of 300,
    // which makes 1050. With Ann New's 200 the merged balance must be 1250.
    const Pence total = balanceOf(before, "Ann Old") + balanceOf(before, "Ann New");

    // The first name is folded into the second, which is the one that remains.
    ASSERT_FALSE(book.merge("Ann Old", "Ann New"));
    const std::vector<std::string> names = LedgerNames(book.data());
    EXPECT_EQ(names, (std::vector<std::string>{"Ann New", "Bob"}));
    EXPECT_EQ(balanceOf(book.data(), "Ann New"), total);

    ASSERT_FALSE(book.undo());
    EXPECT_EQ(book.data(), before);
}

TEST(LedgerBook, MergeIsRefusedWhenBothPlayedInOneDraw) {
    FakeChangeStore store;
    LedgerBook book({}, &store);
    ASSERT_FALSE(book.recordDraw(drawOf({{"Ann", 0}, {"Bob", 0}})));
    const auto refused = book.merge("Ann", "Bob");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->text.find("both took part in the draw of 2026-03-07"), std::string::npos);
    // The one commit is the draw; the refused merge adds none.
    EXPECT_EQ(store.commits, 1);
}

TEST(LedgerBook, AReadOnlyLedgerRefusesEveryChange) {
    // A null store is what makes the book read-only: with nowhere to commit, a change is refused
    // and the data stays as it was.
    LedgerBook book(LedgerData{}, nullptr);
    EXPECT_TRUE(book.readOnly());
    EXPECT_TRUE(book.recordPayment({0, "Ann", "2026-01-01", 100, {}}));
    EXPECT_TRUE(book.data().payments.empty());
}

TEST(LedgerDrawCheck, UsesTheDrawChecksTiersAndPrizeTable) {
    // The table is in pounds, lowest tier first, while the ledger keeps pence: three matches are
    // tier 0 and pay 10, which becomes a prize of 1000.
    const std::array<std::uint32_t, PrizeTiers> payout{10, 80, 2000, 120000, 1500000};
    const std::vector<PlayingLine> lines{
        {"None", {10, 11, 12, 13, 14, 15}}, {"Three", {1, 2, 3, 40, 41, 42}},
        {"Four", {1, 2, 3, 4, 41, 42}},     {"Five", {1, 2, 3, 4, 5, 42}},
        {"FivePlus", {1, 2, 3, 4, 5, 7}},   {"Six", {6, 5, 4, 3, 2, 1}},
    };
    // The Six line holds the drawn numbers in reverse and must still reach tier 4, so matching may
    // not depend on order. FivePlus has five of the six and the bonus 7, which lifts it from tier
    // 2 to tier 3.
    const auto checked = CheckDrawForLedger({1, 2, 3, 4, 5, 6}, 7, lines, payout);
    ASSERT_EQ(checked.size(), lines.size());
    const int tiers[] = {-1, 0, 1, 2, 3, 4};
    const Pence prizes[] = {0, 1000, 8000, 200000, 12000000, 150000000};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(checked[i].member, lines[i].member);
        EXPECT_EQ(checked[i].tier, tiers[i]) << lines[i].member;
        EXPECT_EQ(checked[i].prize, prizes[i]) << lines[i].member;
    }
    // A bonus not yet known leaves five matches as five.
    EXPECT_EQ(CheckDrawForLedger({1, 2, 3, 4, 5, 6}, 0, {lines[4]}, payout)[0].tier, 2);
}

TEST(LedgerDrawCheck, TakesTheDrawWindowsCheckAsItIs) {
    CheckedDraw checked;
    checked.drawn = {3, 9, 12, 30, 31, 44};
    checked.bonus = 8;
    // Ann's tier and her prize of 10 pounds are given here, not worked out from her numbers; the
    // conversion keeps the tier and turns the prize into 1000 pence.
    checked.members.push_back({"Ann", {3, 9, 12, 1, 2, 4}, 0, 10});
    checked.members.push_back({"Bob", {1, 2, 4, 5, 6, 7}, -1, 0});
    const LedgerDraw draw = LedgerDrawFromCheck(checked);
    EXPECT_EQ(draw.numbers, checked.drawn);
    EXPECT_EQ(draw.bonus, 8);
    ASSERT_EQ(draw.participants.size(), 2U);
    EXPECT_EQ(draw.participants[0], (Participant{"Ann", 0, 1000}));
    EXPECT_EQ(draw.participants[1], (Participant{"Bob", -1, 0}));
}

// Random histories of draws, payments, payouts, settings, merges, deletes and
// undos, some failing in the store: the kitty always equals the balances plus
// the leftover pence, and the store always holds what the book holds.
TEST(LedgerProperty, RandomHistoriesKeepTheKittyEqualToBalancesPlusLeftover) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The trace names the seed of a failing history, and running that seed again with the same
        // standard library repeats it step for step.
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Gives a number from 0 to below - 1. It must not be called with 0, since the distribution
        // needs its lower bound to be no greater than its upper one. The generator is captured by
        // reference so that each call moves it on.
        auto pick = [&random](int below) {
            return std::uniform_int_distribution<int>(0, below - 1)(random);
        };
        const std::vector<std::string> names{"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus"};
        FakeChangeStore store;
        LedgerBook book({}, &store);
        for (int step = 0; step < 300; ++step) {
            // Assigned at each step, so a failure that was set for a step that committed nothing
            // does not carry over into the next.
            store.failNext = pick(10) == 0;
            const LedgerData& data = book.data();
            switch (pick(9)) {
            case 0:
            case 1: {
                // The step number makes the date unique within a history. It is only text here and
                // runs up to 2026-01-299, which is no calendar day.
                LedgerDraw draw = drawOf({}, "2026-01-" + std::to_string(step));
                for (const std::string& name : names) {
                    // A name joins two times in three, so a draw can also come out with nobody in
                    // it. The book may accept or refuse it; the result is dropped because the
                    // checks after the switch must hold either way.
                    if (pick(3) != 0) {
                        const bool won = pick(4) == 0;
                        draw.participants.push_back(
                            {name, won ? pick(5) : -1, won ? 1 + pick(1'000'000) : 0});
                    }
                }
                (void)book.recordDraw(draw);
                break;
            }
            case 2:
                (void)book.recordPayment(
                    {0, names[static_cast<std::size_t>(pick(7))], "d", 1 + pick(10'000), "note"});
                break;
            case 3:
                (void)book.recordPayout(
                    {0, names[static_cast<std::size_t>(pick(7))], "d", 1 + pick(10'000)});
                break;
            case 4:
                (void)book.changeSettings(
                    {pick(500), pick(2) == 0 ? ShareRule::Equal : ShareRule::ToWinner});
                break;
            case 5:
                // The emptiness test has to come first, as pick cannot choose from nothing. One
                // step can delete a draw, a payment and a payout, each as a change of its own.
                if (!data.draws.empty()) {
                    (void)book.deleteDraw(data.draws[static_cast<std::size_t>(
                                                         pick(static_cast<int>(data.draws.size())))]
                                              .id);
                }
                if (!data.payments.empty() && pick(2) == 0) {
                    (void)book.deletePayment(data.payments.front().id);
                }
                if (!data.payouts.empty() && pick(2) == 0) {
                    (void)book.deletePayout(data.payouts.back().id);
                }
                break;
            // The names are picked independently, so both can be the same, or be two members who
            // played in one draw.
            case 6:
                (void)book.merge(names[static_cast<std::size_t>(pick(7))],
                                 names[static_cast<std::size_t>(pick(7))]);
                break;
            // Takes 7 and 8, so about two steps in nine are undos.
            default:
                (void)book.undo();
                break;
            }
            const LedgerTotals totals = ComputeTotals(book.data());
            // ASSERT ends the test at the first step that breaks the rule, before later steps can
            // hide where it began.
            ASSERT_EQ(totals.kitty(), totals.sumOfBalances() + totals.leftover);
            ASSERT_GE(totals.leftover, 0);
            ASSERT_EQ(store.committed, book.data());
        }
        // Undoing everything returns to an empty ledger.
        while (book.canUndo()) {
            // With EXPECT, an undo that kept failing while canUndo stayed true would loop for
            // ever.
            ASSERT_FALSE(book.undo());
        }
        EXPECT_EQ(book.data(), LedgerData{});
    }
}

} // namespace
} // namespace poolwise
