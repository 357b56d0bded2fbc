/*
 * Rates a member's line against a draw and tests whether a draw can be used. TierOfLine counts the
 * matches and looks at the bonus only when there are exactly five.
 */
#include "draw_check/LineCheck.h"

#include <algorithm>
#include <array>

namespace poolwise {
namespace {

bool holds(const NumberRow& row, std::int32_t number) {
    return std::find(row.begin(), row.end(), number) != row.end();
}

// Every pair of equal numbers counts once; the bonus takes no part.
int countMatches(const NumberRow& line, const NumberRow& drawn) {
    int matches = 0;
    for (std::int32_t mine : line) {
        matches += static_cast<int>(std::count(drawn.begin(), drawn.end(), mine));
    }
    return matches;
}

} // namespace

std::optional<LineTier> TierOfLine(const NumberRow& line, const NumberRow& drawn,
                                   std::int32_t bonus) {
    switch (countMatches(line, drawn)) {
    case 3:
        return TierThree;
    case 4:
        return TierFour;
    case 5:
        return holds(line, bonus) ? TierFiveAndBonus : TierFive;
    case 6:
        return TierSix;
    default:
        return std::nullopt;
    }
}

bool IsSoundDraw(const NumberRow& drawn, std::int32_t bonus) {
    // The bonus joins the six numbers, as it must differ from them too: with 11 drawn, a bonus of
    // 11 makes the draw unsound.
    std::array<std::int32_t, NumbersPerLine + 1> all{};
    std::copy(drawn.begin(), drawn.end(), all.begin());
    all[NumbersPerLine] = bonus;
    if (std::find(all.begin(), all.end(), -1) != all.end()) {
        return false;
    }
    // Sorting brings equal values together, so comparing neighbours finds every duplicate.
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) == all.end();
}

} // namespace poolwise
