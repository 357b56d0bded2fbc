/*
 * Words the tooltips for the tier tallies and the totals, taking the figures from the odds
 * functions. Each kind has a short form for before a run and a longer one that adds the run's own
 * numbers.
 */
#include "simulation/OddsTips.h"

#include "simulation/Odds.h"
#include "syndicate/Format.h"

namespace poolwise {
namespace {

// The tally labels' own words for the tiers.
constexpr const char* TallyNames[PrizeTiers] = {"3 Number matches", "4 Number matches",
                                                "5 Number matches", "5 Number + Bonus matches",
                                                "6 Number matches"};

} // namespace

// The tier indexes the name table directly, so it must lie in 0 to 4.
std::string TallyTip(int tier) {
    return Format("%s: 1 in %s per line", TallyNames[tier], OddsText(tier));
}

std::string TallyTip(int tier, std::int64_t lines, std::int64_t seen) {
    return Format("%s; expected %s in %s lines; seen %s", TallyTip(tier),
                  ExpectedCountText(ExpectedCount(tier, lines)), GroupedText(lines),
                  GroupedText(seen));
}

std::string TotalsTip(const std::array<std::uint32_t, PrizeTiers>& payout) {
    const double perLine = ExpectedWinningsPerLine(payout);
    return Format("Expected winnings at these prizes: %s a line; an expected return of %s for "
                  "every £1 spent",
                  PoundsText(perLine), ReturnPerPoundText(perLine));
}

// At one pound a line, the number of lines is also the money spent, which is why it appears twice.
std::string TotalsTip(const std::array<std::uint32_t, PrizeTiers>& payout, std::int64_t lines,
                      std::uint64_t won) {
    const double perLine = ExpectedWinningsPerLine(payout);
    return Format("Expected winnings at these prizes: %s in %s lines, against £%s spent; an "
                  "expected return of %s for every £1 spent; won £%s",
                  PoundsText(perLine * static_cast<double>(lines)), GroupedText(lines),
                  GroupedText(lines), ReturnPerPoundText(perLine),
                  GroupedText(static_cast<std::int64_t>(won)));
}

std::string PoundsText(double pounds) {
    return "£" + DecimalText(pounds, 2);
}

std::string ReturnPerPoundText(double pounds) {
    // The limit sits where two decimals would round up to a full pound: 0.449 reads "44.9p", 0.994
    // reads "99.4p" and 0.997 reads "£1.00".
    if (pounds < 0.995) {
        return DecimalText(pounds * 100, 1) + "p";
    }
    return PoundsText(pounds);
}

} // namespace poolwise
