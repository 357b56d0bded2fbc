/*
 * Works out the odds of each prize tier by counting lines, and turns the figures into text.
 * Binomial feeds TierCombinations and PossibleLines, and the odds, expected counts and expected
 * winnings are ratios of those two. The text functions share one formatter for decimals and one
 * for commas. Nothing is stored, so each call counts afresh.
 */
#include "simulation/Odds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace poolwise {
namespace {

constexpr int MainBalls = NumbersPerLine;         // the six drawn main numbers
constexpr int Others = HighestNumber - MainBalls; // 43, the bonus among them

// Digits with a comma every three places before the point.
std::string groupDigits(const std::string& plain) {
    const std::size_t point = plain.find('.');
    const std::string whole = plain.substr(0, point);
    const std::string rest = point == std::string::npos ? std::string() : plain.substr(point);
    // The sign stays out of the digit count, otherwise "-123" would come out as "-,123".
    const std::size_t sign = (!whole.empty() && whole[0] == '-') ? 1 : 0;
    std::string grouped;
    const std::size_t digits = whole.size() - sign;
    for (std::size_t i = 0; i < digits; ++i) {
        // A comma goes in wherever a multiple of three digits is left: "1234567.89" has seven, so
        // commas fall before the second and the fifth, giving "1,234,567.89".
        if (i > 0 && (digits - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[sign + i];
    }
    return whole.substr(0, sign) + grouped + rest;
}

std::string fixed(double value, int decimals) {
    // The first call only measures. The buffer has one more byte for the terminating null, which
    // the resize then drops.
    const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

} // namespace

std::uint64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    // Choosing k or leaving out k gives the same count, so the shorter loop is taken. For 6 choose
    // 3 the result runs 4, 10, 20.
    k = std::min(k, n - k);
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        // Exact at every step: result * (n - k + i) is divisible by i.
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    }
    return result;
}

// The array's order is the tier index used everywhere else: 246820, 13545, 252, 6 and 1 lines.
// Lines with fewer than three matches are in no tier.
std::array<std::uint64_t, PrizeTiers> TierCombinations() {
    const auto matching = [](int matches) {
        return Binomial(MainBalls, matches) * Binomial(Others, MainBalls - matches);
    };
    return {
        matching(3),
        matching(4),
        // Five, and the sixth number one of the 42 that are neither drawn nor the bonus.
        Binomial(MainBalls, 5) * Binomial(Others - 1, 1),
        // Five, and the sixth number the bonus.
        Binomial(MainBalls, 5) * Binomial(1, 1),
        matching(6),
    };
}

std::uint64_t PossibleLines() {
    return Binomial(HighestNumber, MainBalls);
}

double OddsAgainst(int tier) {
    // A tier outside the array, negative ones included, makes at() throw std::out_of_range.
    const std::uint64_t ways = TierCombinations().at(static_cast<std::size_t>(tier));
    return static_cast<double>(PossibleLines()) / static_cast<double>(ways);
}

double ExpectedCount(int tier, std::int64_t lines) {
    const std::uint64_t ways = TierCombinations().at(static_cast<std::size_t>(tier));
    return static_cast<double>(lines) * static_cast<double>(ways) /
           static_cast<double>(PossibleLines());
}

double ExpectedWinningsPerLine(const std::array<std::uint32_t, PrizeTiers>& payout) {
    const auto ways = TierCombinations();
    double sum = 0;
    for (std::size_t t = 0; t < PrizeTiers; ++t) {
        sum += static_cast<double>(ways[t]) * static_cast<double>(payout[t]);
    }
    return sum / static_cast<double>(PossibleLines());
}

std::string OddsText(int tier) {
    const std::uint64_t ways = TierCombinations().at(static_cast<std::size_t>(tier));
    // Tier 3 divides evenly, 13983816 / 6, and reads "2,330,636"; tier 0 does not and reads
    // "56.66".
    if (PossibleLines() % ways == 0) {
        return GroupedText(static_cast<std::int64_t>(PossibleLines() / ways));
    }
    return groupDigits(fixed(OddsAgainst(tier), 2));
}

std::string ExpectedCountText(double count) {
    // Zero must leave here, as its logarithm below would be minus infinity.
    if (count == 0) {
        return "0";
    }
    if (std::fabs(count) >= 1) {
        return groupDigits(fixed(count, 1));
    }
    // Two significant figures: 0.92, 0.028, 0.00011.
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(std::fabs(count))));
    return fixed(count, decimals);
}

std::string GroupedText(std::int64_t value) {
    return groupDigits(std::to_string(value));
}

std::string DecimalText(double value, int decimals) {
    return groupDigits(fixed(value, decimals));
}

} // namespace poolwise
