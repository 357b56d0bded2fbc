// The true odds of each prize tier and what a run should expect, checked
// against a count over every possible line and against figures worked out
// by hand.

#include "simulation/Odds.h"
#include "simulation/OddsTips.h"

#include <gtest/gtest.h>

#include <cmath>

namespace poolwise {
namespace {

// Every line of six numbers from 49, against the draw 1..6 with bonus 7,
// sorted into the tiers the run uses. The draw does not matter: every draw
// is the same up to renumbering.
std::array<std::uint64_t, PrizeTiers + 1> countEveryLine() {
    // Value-initialised, so every count starts at zero. The slot past the last tier exists so that
    // losing lines are counted too and the whole set can be summed.
    std::array<std::uint64_t, PrizeTiers + 1> counts{}; // the last: no prize
    // Each number starts above the one before, so a set of six is met once and in one order. The
    // upper bounds leave room for the numbers still to come: a stops at 44 because 45 to 49 must
    // follow it.
    for (int a = 1; a <= 44; ++a)
        for (int b = a + 1; b <= 45; ++b)
            for (int c = b + 1; c <= 46; ++c)
                for (int d = c + 1; d <= 47; ++d)
                    for (int e = d + 1; e <= 48; ++e)
                        for (int f = e + 1; f <= 49; ++f) {
                            const int line[] = {a, b, c, d, e, f};
                            int matches = 0;
                            bool bonus = false;
                            for (int n : line) {
                                // The draw is 1 to 6, so being at most 6 is the same as matching.
                                matches += n <= 6 ? 1 : 0;
                                bonus = bonus || n == 7;
                            }
                            // A line stays in the no-prize slot unless it has three matches or
                            // more, so two matches and the bonus win nothing.
                            std::size_t tier = PrizeTiers;
                            if (matches == 3) {
                                tier = 0;
                            } else if (matches == 4) {
                                tier = 1;
                            } else if (matches == 5) {
                                tier = bonus ? 3 : 2;
                            } else if (matches == 6) {
                                tier = 4;
                            }
                            ++counts[tier];
                        }
    return counts;
}

TEST(Odds, TierCombinationsMatchACountOfEveryLine) {
    // Walks all 13,983,816 lines, so it is called once and the result kept.
    const auto counts = countEveryLine();
    const auto ways = TierCombinations();
    std::uint64_t all = 0;
    for (std::size_t t = 0; t < PrizeTiers; ++t) {
        EXPECT_EQ(ways[t], counts[t]) << "tier " << t;
        all += counts[t];
    }
    // TierCombinations has no entry to compare for losing lines. They are added here so that the
    // sum covers every line and can be held against PossibleLines.
    all += counts[PrizeTiers];
    EXPECT_EQ(PossibleLines(), all);
}

TEST(Odds, BinomialsFollowPascalsTriangle) {
    // Fifty rows cover n from 0 to 49, which reaches 49 choose 6, the number of possible lines.
    std::vector<std::vector<std::uint64_t>> pascal(50);
    for (int n = 0; n < 50; ++n) {
        // Fills the row with ones, which are already right at both ends. The loop below replaces
        // the inside alone, so rows 0 and 1 stay as they are and row 2 becomes 1, 2, 1.
        pascal[static_cast<std::size_t>(n)].assign(static_cast<std::size_t>(n) + 1, 1);
        for (int k = 1; k < n; ++k) {
            pascal[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                pascal[static_cast<std::size_t>(n) - 1][static_cast<std::size_t>(k) - 1] +
                pascal[static_cast<std::size_t>(n) - 1][static_cast<std::size_t>(k)];
        }
        for (int k = 0; k <= n; ++k) {
            // An assertion rather than an expectation, so the first wrong value ends the test
            // instead of being followed by a long list of others.
            ASSERT_EQ(Binomial(n, k),
                      pascal[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)])
                << n << " choose " << k;
        }
    }
    // Choosing more than there are, or fewer than none, has no ways and must give zero.
    EXPECT_EQ(Binomial(6, 7), 0u);
    EXPECT_EQ(Binomial(6, -1), 0u);
}

TEST(Odds, OddsAsTheTooltipsShowThem) {
    // Possible lines over winning lines: 13,983,816 / 246,820 is 56.656, shown as 56.66. The last
    // two tiers divide exactly and are shown without decimals.
    const char* const shown[PrizeTiers] = {"56.66", "1,032.40", "55,491.33", "2,330,636",
                                           "13,983,816"};
    for (int t = 0; t < PrizeTiers; ++t) {
        EXPECT_EQ(OddsText(t), shown[t]) << "tier " << t;
    }
}

// Member counts and weeks against expected counts worked out by hand:
// lines x ways / 13,983,816 with ways 246,820, 13,545, 252, 6 and 1, to six
// figures (50 x 10,400 lines expect 9,178 three-matches).
TEST(Odds, ExpectedCountsForATableOfRuns) {
    struct Case {
        int members;
        int weeks;
        std::array<double, PrizeTiers> expected;
        // In the cases below a count of one or more is shown to one decimal place and a smaller
        // one to two significant figures: 27.5346 gives 27.5 and 0.0281125 gives 0.028.
        std::array<const char*, PrizeTiers> shown;
    };
    const Case cases[] = {
        {1,
         52,
         {0.917821, 0.0503682, 0.000937083, 2.23115e-05, 3.71858e-06},
         {"0.92", "0.050", "0.00094", "0.000022", "0.0000037"}},
        {30,
         52,
         {27.5346, 1.51105, 0.0281125, 0.000669345, 0.000111558},
         {"27.5", "1.5", "0.028", "0.00067", "0.00011"}},
        {12,
         104,
         {22.0277, 1.20884, 0.02249, 0.000535476, 8.9246e-05},
         {"22.0", "1.2", "0.022", "0.00054", "0.000089"}},
        {50,
         10400,
         {9178.21, 503.682, 9.37083, 0.223115, 0.0371858},
         {"9,178.2", "503.7", "9.4", "0.22", "0.037"}},
    };
    for (const Case& c : cases) {
        // The cast comes before the multiplication, so the product is worked out in 64 bits.
        const std::int64_t lines = static_cast<std::int64_t>(c.members) * c.weeks;
        for (int t = 0; t < PrizeTiers; ++t) {
            const double expected = c.expected[static_cast<std::size_t>(t)];
            // The tolerance is relative because the counts run from thousands down to millionths.
            // One part in 100,000 leaves room for figures rounded to six places.
            EXPECT_NEAR(ExpectedCount(t, lines), expected, expected * 1e-5)
                << c.members << " x " << c.weeks << ", tier " << t;
            EXPECT_EQ(ExpectedCountText(ExpectedCount(t, lines)),
                      c.shown[static_cast<std::size_t>(t)])
                << c.members << " x " << c.weeks << ", tier " << t;
        }
    }
    // Zero has no significant figures to show and is written as a bare 0.
    EXPECT_EQ(ExpectedCountText(0), "0");
}

TEST(Odds, ExpectedWinningsAtTheDefaultPrizes) {
    // (246820 x 10 + 13545 x 80 + 252 x 2000 + 6 x 120000 + 1 x 1500000) / 13983816
    const std::array<std::uint32_t, PrizeTiers> defaults{10, 80, 2000, 120000, 1500000};
    EXPECT_NEAR(ExpectedWinningsPerLine(defaults), 6275800.0 / 13983816.0, 1e-12);
    // One line in 13,983,816 wins the jackpot, so a jackpot of that many pounds is worth one pound
    // a line.
    EXPECT_NEAR(ExpectedWinningsPerLine({0, 0, 0, 0, 13983816}), 1.0, 1e-12);
    EXPECT_NEAR(ExpectedWinningsPerLine({0, 0, 0, 0, 0}), 0.0, 1e-12);
}

TEST(OddsTips, TallyTipsBeforeAndAfterARun) {
    EXPECT_EQ(TallyTip(0), "3 Number matches: 1 in 56.66 per line");
    EXPECT_EQ(TallyTip(3), "5 Number + Bonus matches: 1 in 2,330,636 per line");
    // 1,560 lines x 246,820 / 13,983,816 is 27.53, shown as 27.5. The third argument is the count
    // seen, passed straight in here.
    EXPECT_EQ(TallyTip(0, 1560, 36),
              "3 Number matches: 1 in 56.66 per line; expected 27.5 in 1,560 lines; seen 36");
    // A seen count of zero is still written out, so a run without a jackpot differs from no run at
    // all.
    EXPECT_EQ(
        TallyTip(4, 520000, 0),
        "6 Number matches: 1 in 13,983,816 per line; expected 0.037 in 520,000 lines; seen 0");
}

TEST(OddsTips, TotalsTipsGiveTheExpectedWinningsAndReturn) {
    const std::array<std::uint32_t, PrizeTiers> defaults{10, 80, 2000, 120000, 1500000};
    // 6,275,800 / 13,983,816 is 0.44879, which rounds to £0.45 a line and to 44.9p in the pound.
    // Both come from the same figure because a line costs £1.
    EXPECT_EQ(TotalsTip(defaults), "Expected winnings at these prizes: £0.45 a line; an expected "
                                   "return of 44.9p for every £1 spent");
    // 1560 x 0.448790 = 700.11
    EXPECT_EQ(TotalsTip(defaults, 1560, 1230),
              "Expected winnings at these prizes: £700.11 in 1,560 lines, against £1,560 spent; "
              "an expected return of 44.9p for every £1 spent; won £1,230");
    // A jackpot of twice the odds returns two pounds a pound.
    EXPECT_EQ(ReturnPerPoundText(ExpectedWinningsPerLine({0, 0, 0, 0, 27967632})), "£2.00");
    // Pence are rounded to two places and thousands are set apart by commas.
    EXPECT_EQ(PoundsText(1234567.891), "£1,234,567.89");
}

} // namespace
} // namespace poolwise
