#include "simulation/SimulationRun.h"

#include "simulation/DrawNumbers.h"
#include "simulation/SimRandomAhead.h"
#include "syndicate/Cp1252.h"
#include "syndicate/Format.h"

#include <algorithm>
#include <array>
#include <vector>

namespace poolwise {
namespace {

constexpr int NoTier = -1;

// A member's line as a mask, so that a member-week costs a few bit operations.
struct Line {
    NumberMask numbers = 0; // bit v for each value v of 0..48
    bool distinct = true;   // six different values, all 0..48
    NumberRow values{};
};

Line lineOf(const NumberRow& row) {
    Line line;
    line.values = row;
    for (std::int32_t value : row) {
        if (value < 0 || value >= HighestNumber) {
            line.distinct = false; // such a value never matches
            continue;
        }
        const NumberMask bit = NumberMask{1} << value;
        if (line.numbers & bit) {
            line.distinct = false;
        }
        line.numbers |= bit;
    }
    return line;
}

// Bits set in a mask, inline: without a target that has the instruction,
// std::popcount becomes a library call.
int bitCount(NumberMask bits) {
    bits = bits - ((bits >> 1) & 0x5555555555555555u);
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((bits * 0x0101010101010101u) >> 56);
}

// How many of the line's six positions hold a drawn main number.
int matchCount(const Line& line, NumberMask mains) {
    if (line.distinct) {
        return bitCount(line.numbers & mains);
    }
    // A repeated value counts once per position it holds.
    int count = 0;
    for (std::int32_t value : line.values) {
        if (value >= 0 && value < HighestNumber) {
            count += static_cast<int>((mains >> value) & 1u);
        }
    }
    return count;
}

// False when the line surely has fewer than three matches: clearing the two
// lowest common bits leaves nothing. Most member-weeks end here.
bool mayWin(const Line& line, NumberMask mains) {
    if (!line.distinct) {
        return true;
    }
    NumberMask hits = line.numbers & mains;
    hits &= hits - 1;
    hits &= hits - 1;
    return hits != 0;
}

int tierOf(int matches, const Line& line, std::uint32_t bonusIndex) {
    switch (matches) {
    case 3:
        return 0;
    case 4:
        return 1;
    case 5:
        return ((line.numbers >> bonusIndex) & 1u) ? 3 : 2;
    case 6:
        return 4;
    default:
        return NoTier;
    }
}

void buildTexts(const LotteryState& lottery, const MainState& main, int members,
                ResultLines& lines) {
    lines.texts.resize(static_cast<std::size_t>(members) * PrizeTiers);
    for (int j = 0; j < members; ++j) {
        const std::string name = cp1252::toUtf8(main.MemberNames[static_cast<std::size_t>(j)]);
        for (int t = 0; t < PrizeTiers; ++t) {
            // Prizes are printed as signed decimals.
            const auto prize =
                static_cast<std::int32_t>(lottery.Record.Payout[static_cast<std::size_t>(t)]);
            lines.texts[static_cast<std::size_t>(j * PrizeTiers + t)] =
                Format(TierLineFormats[t], name, prize);
        }
    }
}

} // namespace

void RunWeeks(LotteryState& lottery, const MainState& main, SimRandom& random, ResultLines& lines,
              std::vector<std::uint64_t>* weekWinnings) {
    const int members = std::clamp(main.MemberCount, 0, NumberRows);
    const std::int32_t weeks = lottery.Record.Weeks;
    lines.order.clear();
    if (weekWinnings) {
        weekWinnings->clear();
    }
    if (members == 0 || weeks <= 0) {
        return;
    }
    buildTexts(lottery, main, members, lines);

    std::array<Line, NumberRows> memberLines;
    for (int j = 0; j < members; ++j) {
        memberLines[static_cast<std::size_t>(j)] =
            lineOf(main.MemberNumbers[static_cast<std::size_t>(j)]);
    }
    // About one member-week in 54 wins.
    lines.order.reserve(static_cast<std::size_t>(weeks) * static_cast<std::size_t>(members) / 40u +
                        16u);

    DrawRecord& record = lottery.Record;
    std::array<std::int64_t, PrizeTiers> tally{};
    std::uint64_t total = lottery.TotalWinnings;
    // Four states ahead measured fastest; the values are the generator's own.
    SimRandomAhead<4> generator(random);
    std::uint64_t beforeLastDraw = random.state();
    const auto keepNothing = [](std::size_t, std::uint32_t) {};

    if (weekWinnings) {
        weekWinnings->reserve(static_cast<std::size_t>(weeks));
    }
    for (std::int32_t w = 0; w < weeks; ++w) {
        const std::uint64_t beforeWeek = total;
        for (int j = 0; j < members; ++j) {
            beforeLastDraw = generator.state();
            const DrawnMasks draw = DrawWith(generator, keepNothing);
            const Line& line = memberLines[static_cast<std::size_t>(j)];
            if (!mayWin(line, draw.mains)) {
                continue;
            }
            const int tier = tierOf(matchCount(line, draw.mains), line, draw.bonus);
            if (tier == NoTier) {
                continue;
            }
            const auto t = static_cast<std::size_t>(tier);
            total += record.Payout[t];
            ++tally[t];
            lines.order.push_back(static_cast<std::uint16_t>(j * PrizeTiers + tier));
        }
        if (weekWinnings) {
            weekWinnings->push_back(total - beforeWeek);
        }
    }

    // The record keeps the last draw: draw it again from the same state.
    SimRandom replay;
    replay.setState(beforeLastDraw);
    DrawNumbers(replay, record);
    random = generator.consumed();
    lottery.TotalWinnings = total;
    for (std::size_t t = 0; t < PrizeTiers; ++t) {
        record.MatchTally[t] = static_cast<std::int32_t>(record.MatchTally[t] + tally[t]);
    }
}

} // namespace poolwise
