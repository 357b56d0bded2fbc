// A member's statement against the ledger's own balances: for a table of
// members and periods, the opening balance, every line's running balance and
// the closing balance agree with the totals of the entries up to that date.

#include "ledger/Balances.h"
#include "ledger/Statement.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace poolwise {
namespace {

// Months of 28 days keep each result a real calendar date: day 299 gives month 1 + 10 and day 1 +
// 19, so 2026-11-20. The padding to two digits matters because the tests compare dates as strings,
// and text order matches calendar order when the widths are equal. Days 0 to 335 stay within the
// year.
std::string DateOfDay(int day) {
    const int month = 1 + day / 28;
    const int dayOfMonth = 1 + day % 28;
    return "2026-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-" +
           (dayOfMonth < 10 ? "0" : "") + std::to_string(dayOfMonth);
}

// A year of entries in no date order, as the organiser may record them.
LedgerData RandomLedger(unsigned seed) {
    std::mt19937 random(seed);
    // Gives 0 to below - 1, so `below` must be at least 1.
    auto pick = [&random](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    const std::vector<std::string> names{"Ann", "Bob", "Cy", "Dee"};
    LedgerData data;
    for (EntryId id = 1; id <= 60; ++id) {
        LedgerDraw draw;
        draw.id = id;
        draw.date = DateOfDay(pick(300));
        draw.stakePerLine = 50 + pick(3) * 50;
        draw.shareRule = pick(2) == 0 ? ShareRule::Equal : ShareRule::ToWinner;
        for (const std::string& name : names) {
            // Each name plays with a chance of three in four, so a draw can also end up with
            // nobody in it. A winner gets tier 0 and 1 to 5000 pence; a loser gets tier -1 and no
            // winnings.
            if (pick(4) != 0) {
                const bool won = pick(5) == 0;
                draw.participants.push_back({name, won ? 0 : -1, won ? 1 + pick(5000) : 0});
            }
        }
        data.draws.push_back(draw);
    }
    for (EntryId id = 1; id <= 40; ++id) {
        // The picks inside the braces run left to right, so a seed gives the same member, date and
        // amount on each run.
        data.payments.push_back({id, names[static_cast<std::size_t>(pick(4))], DateOfDay(pick(300)),
                                 1 + pick(3000), "n"});
        data.payouts.push_back(
            {id, names[static_cast<std::size_t>(pick(4))], DateOfDay(pick(300)), 1 + pick(900)});
    }
    return data;
}

// The member's balance from the ledger's own totals over the entries dated
// before (or up to) `date`.
Pence BalanceOf(const LedgerData& data, const std::string& member, const std::string& date,
                bool inclusive) {
    // An empty date keeps each entry. For 2026-04-04, an entry of that day counts in the closing
    // balance (inclusive) but not in the opening one.
    auto keep = [&](const std::string& d) {
        return date.empty() || d < date || (inclusive && d == date);
    };
    // Filtering the ledger first and totalling the rest gives the expected balance without using
    // MemberStatement, so the two results check each other.
    LedgerData part;
    for (const LedgerDraw& e : data.draws) {
        if (keep(e.date)) {
            part.draws.push_back(e);
        }
    }
    for (const LedgerPayment& e : data.payments) {
        if (keep(e.date)) {
            part.payments.push_back(e);
        }
    }
    for (const LedgerPayout& e : data.payouts) {
        if (keep(e.date)) {
            part.payouts.push_back(e);
        }
    }
    for (const MemberMoney& m : ComputeTotals(part).members) {
        if (m.name == member) {
            return m.balance();
        }
    }
    // A member without entries, such as Nobody, has a balance of 0 whether or not the totals list
    // the name.
    return 0;
}

struct Period {
    const char* from;
    const char* to;
};

TEST(MemberStatement, RunningBalanceAgreesWithTheLedgersBalance) {
    // Empty strings leave an end open. The single day tests both limits at once, and 2027-01-01
    // lies after the last possible entry, 2026-11-20, so that statement has no lines and opens and
    // closes on the same balance.
    const std::vector<Period> periods{{"", ""},
                                      {"2026-03-01", ""},
                                      {"", "2026-06-30"},
                                      {"2026-02-10", "2026-05-20"},
                                      {"2026-04-04", "2026-04-04"},
                                      {"2027-01-01", ""}};
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const LedgerData data = RandomLedger(seed);
        for (const std::string member : {"Ann", "Bob", "Cy", "Dee", "Nobody"}) {
            for (const Period& period : periods) {
                SCOPED_TRACE(std::to_string(seed) + " " + member + " " + period.from + ".." +
                             period.to);
                const Statement s = MemberStatement(data, member, period.from, period.to);
                // An open start must be 0 here: passing the empty date to BalanceOf would total
                // the whole ledger.
                EXPECT_EQ(s.opening,
                          period.from[0] ? BalanceOf(data, member, period.from, false) : 0);
                EXPECT_EQ(s.closing, BalanceOf(data, member, period.to, true));
                Pence running = s.opening;
                // Empty text sorts before each date, so the first line passes the order check.
                std::string lastDate;
                for (const StatementLine& line : s.lines) {
                    EXPECT_GE(line.date, lastDate);
                    EXPECT_GE(line.date, std::string(period.from));
                    if (period.to[0]) {
                        EXPECT_LE(line.date, std::string(period.to));
                    }
                    lastDate = line.date;
                    running += line.amount;
                    EXPECT_EQ(line.balance, running);
                }
                EXPECT_EQ(running, s.closing);
            }
        }
    }
}

TEST(MemberStatement, ShowsEachDrawsResultStakeAndShareAndEachPayment) {
    LedgerData data;
    LedgerDraw draw;
    draw.id = 1;
    draw.date = "2026-12-16";
    draw.numbers = {1, 2, 3, 4, 5, 6};
    draw.bonus = 7;
    draw.stakePerLine = 100;
    draw.participants = {{"Ann", 0, 1000}, {"Bob", -1, 0}, {"Cy", -1, 0}};
    data.draws.push_back(draw);
    data.payments.push_back({1, "Bob", "2026-12-16", 500, "cash"});
    data.payouts.push_back({1, "Bob", "2026-12-20", 333});

    const Statement s = MemberStatement(data, "Bob");
    ASSERT_EQ(s.lines.size(), 3U);
    EXPECT_EQ(s.lines[0].kind, StatementLine::Kind::Draw);
    EXPECT_EQ(s.lines[0].numbers, draw.numbers);
    EXPECT_EQ(s.lines[0].tier, -1);
    EXPECT_EQ(s.lines[0].stake, 100);
    EXPECT_EQ(s.lines[0].share, 333); // £10.00 among three; a penny stays in the kitty
    // 333 share less 100 stake is 233; the payment of 500 makes 733, and the payout of 333 leaves
    // 400. The draw and the payment have the same date, and the draw comes first.
    EXPECT_EQ(s.lines[0].balance, 233);
    EXPECT_EQ(s.lines[1].kind, StatementLine::Kind::Payment);
    EXPECT_EQ(s.lines[1].note, "cash");
    EXPECT_EQ(s.lines[1].balance, 733);
    EXPECT_EQ(s.lines[2].kind, StatementLine::Kind::Payout);
    EXPECT_EQ(s.lines[2].amount, -333);
    EXPECT_EQ(s.closing, 400);
}

} // namespace
} // namespace poolwise
