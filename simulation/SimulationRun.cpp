#include "simulation/SimulationRun.h"

#include "simulation/DrawNumbers.h"
#include "simulation/DrawStream.h"
#include "simulation/SimRandomAhead.h"
#include "simulation/WideFill.h"
#include "simulation/WideVectors.h"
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
// The per-member functions are inlined at every optimisation level: one left
// out of line at -O2 takes the draw source's address with it, and the
// source's position then goes through memory on every draw.
#define POOLWISE_MEMBER_WEEK __attribute__((always_inline)) inline

POOLWISE_MEMBER_WEEK int bitCount(NumberMask bits) {
    bits = bits - ((bits >> 1) & 0x5555555555555555u);
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((bits * 0x0101010101010101u) >> 56);
}

// How many of the line's six positions hold a drawn main number.
POOLWISE_MEMBER_WEEK int matchCount(const Line& line, NumberMask mains) {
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
// lowest common bits leaves nothing. Most member-weeks end here. A run
// whose lines are all distinct, as nearly all are, skips the test for it.
template <bool AllDistinct> POOLWISE_MEMBER_WEEK bool mayWin(const Line& line, NumberMask mains) {
    if (!AllDistinct && !line.distinct) {
        return true;
    }
    NumberMask hits = line.numbers & mains;
    hits &= hits - 1;
    hits &= hits - 1;
    return hits != 0;
}

// The tier of a line with `matches` main numbers; the bonus is asked for
// only when it counts, five matches, as finding it may cost a little.
template <typename BonusOf>
POOLWISE_MEMBER_WEEK int tierOf(int matches, const Line& line, BonusOf&& bonus) {
    switch (matches) {
    case 3:
        return 0;
    case 4:
        return 1;
    case 5:
        return (line.numbers & bonus()) ? 3 : 2;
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

// What the weeks add up to; where the generator stands after the run and
// before its last draw (counted in values taken).
struct Played {
    std::array<std::int64_t, PrizeTiers> tally{};
    std::uint64_t total = 0;
    std::uint64_t consumed = 0;
    std::uint64_t beforeLastDraw = 0;
    std::vector<std::uint64_t>* weekWinnings = nullptr; // when given, what each week won
};

// The weeks, week by week and members in order within a week. `draws`
// hands out each draw's main numbers as a mask (Next) and, when asked, the
// last draw's bonus (LastBonus).
template <bool AllDistinct, typename Draws>
__attribute__((always_inline)) inline void
playWeeks(Draws& draws, std::int32_t weeks, int members, const std::array<Line, NumberRows>& lines,
          const DrawRecord& record, std::vector<std::uint16_t>& order, Played& played) {
    std::uint64_t total = played.total;
    const auto playMember = [&](int j) __attribute__((always_inline)) {
        const NumberMask mains = draws.Next();
        const Line& line = lines[static_cast<std::size_t>(j)];
        if (!mayWin<AllDistinct>(line, mains)) [[likely]] {
            return;
        }
        const int tier =
            tierOf(matchCount(line, mains), line, [&draws] { return draws.LastBonus(); });
        if (tier == NoTier) {
            return;
        }
        const auto t = static_cast<std::size_t>(tier);
        total += record.Payout[t];
        ++played.tally[t];
        order.push_back(static_cast<std::uint16_t>(j * PrizeTiers + tier));
    };
    std::uint64_t beforeLastDraw = 0;
    for (std::int32_t w = 0; w < weeks; ++w) {
        const std::uint64_t beforeWeek = total;
        // Only the last week's draws need to know where they start.
        if (w + 1 < weeks) {
            for (int j = 0; j < members; ++j) {
                playMember(j);
            }
        } else {
            for (int j = 0; j < members; ++j) {
                beforeLastDraw = draws.consumed();
                playMember(j);
            }
        }
        if (played.weekWinnings) {
            played.weekWinnings->push_back(total - beforeWeek);
        }
    }
    played.total = total;
    played.consumed = draws.consumed();
    played.beforeLastDraw = beforeLastDraw;
}

// The plain generator, a few states read ahead, one draw at a time.
class PlainDraws {
public:
    explicit PlainDraws(const SimRandom& random) : ahead_(random) {}
    std::uint64_t consumed() const { return taken_; }
    NumberMask Next() {
        const DrawnMasks draw = DrawWith(*this, [](std::size_t, std::uint32_t) {});
        bonus_ = draw.bonus;
        return draw.mains;
    }
    NumberMask LastBonus() const { return NumberMask{1} << bonus_; }
    std::uint32_t NextIndex() {
        ++taken_;
        return ahead_.NextIndex();
    }

private:
    SimRandomAhead<4> ahead_; // four states ahead measured fastest
    std::uint64_t taken_ = 0;
    std::uint32_t bonus_ = 0;
};

struct Weeks {
    std::int32_t weeks = 0;
    int members = 0;
    const std::array<Line, NumberRows>* lines = nullptr;
    const DrawRecord* record = nullptr;
    bool allDistinct = true;
};

template <typename Draws>
__attribute__((always_inline)) inline void
playAll(Draws& draws, const Weeks& run, std::vector<std::uint16_t>& order, Played& played) {
    if (run.allDistinct) {
        playWeeks<true>(draws, run.weeks, run.members, *run.lines, *run.record, order, played);
    } else {
        playWeeks<false>(draws, run.weeks, run.members, *run.lines, *run.record, order, played);
    }
}

void playPlain(std::uint64_t state, const Weeks& run, std::vector<std::uint16_t>& order,
               Played& played) {
    SimRandom random;
    random.setState(state);
    PlainDraws draws(random);
    playAll(draws, run, order, played);
}

// The wide path: the chunk's lane work through `fill`, and the walk through
// its lengths inlined into the weeks' loop.
__attribute__((always_inline)) inline void playWide(DrawChunk::Fill fill, std::uint64_t state,
                                                    const Weeks& run,
                                                    std::vector<std::uint16_t>& order,
                                                    Played& played) {
    DrawChunk chunk(state, fill);
    DrawStream draws(state, chunk);
    playAll(draws, run, order, played);
}

#if defined(POOLWISE_AVX2_TARGET)
// The walk built for AVX2, with the lane work of `fill` (AVX2's or AVX-512's):
// AVX-512 makes the candidates faster, not the walk.
__attribute__((target(POOLWISE_AVX2_TARGET))) void
playWideAvx2(DrawChunk::Fill fill, std::uint64_t state, const Weeks& run,
             std::vector<std::uint16_t>& order, Played& played) {
    playWide(fill, state, run, order, played);
}
#endif

void playWideAnyProcessor(std::uint64_t state, const Weeks& run, std::vector<std::uint16_t>& order,
                          Played& played) {
    playWide(WideFillOf(DrawSource::WideAnyProcessor), state, run, order, played);
}

} // namespace

const char* DrawSourceName(DrawSource source) {
    switch (source) {
    case DrawSource::Plain:
        return "Plain";
    case DrawSource::WideAvx2:
        return "WideAvx2";
    case DrawSource::WideAvx512:
        return "WideAvx512";
    case DrawSource::WideAnyProcessor:
        return "WideAnyProcessor";
    }
    return "?";
}

bool CanRun(DrawSource source) {
    switch (source) {
    case DrawSource::WideAvx2:
        return HasAvx2();
    case DrawSource::WideAvx512:
        return HasAvx512();
    case DrawSource::Plain:
    case DrawSource::WideAnyProcessor:
        break;
    }
    return true;
}

DrawSource PreferredDrawSource() {
    static const DrawSource preferred = HasAvx512() ? DrawSource::WideAvx512
                                        : HasAvx2() ? DrawSource::WideAvx2
                                                    : DrawSource::Plain;
    return preferred;
}

void RunWeeks(LotteryState& lottery, const MainState& main, SimRandom& random, ResultLines& lines,
              std::vector<std::uint64_t>* weekWinnings) {
    RunWeeksWith(PreferredDrawSource(), lottery, main, random, lines, weekWinnings);
}

void RunWeeksWith(DrawSource source, LotteryState& lottery, const MainState& main,
                  SimRandom& random, ResultLines& lines, std::vector<std::uint64_t>* weekWinnings) {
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
    const bool allDistinct = std::all_of(memberLines.begin(), memberLines.begin() + members,
                                         [](const Line& line) { return line.distinct; });
    const Weeks run{weeks, members, &memberLines, &record, allDistinct};
    const std::uint64_t start = random.state();
    Played played;
    played.total = lottery.TotalWinnings;
    if (weekWinnings) {
        weekWinnings->reserve(static_cast<std::size_t>(weeks));
    }
    played.weekWinnings = weekWinnings;
    if (!CanRun(source)) {
        source = DrawSource::Plain;
    }
    switch (source) {
    case DrawSource::WideAvx2:
    case DrawSource::WideAvx512:
#if defined(POOLWISE_AVX2_TARGET)
        playWideAvx2(WideFillOf(source), start, run, lines.order, played);
        break;
#else
        [[fallthrough]];
#endif
    case DrawSource::Plain:
        playPlain(start, run, lines.order, played);
        break;
    case DrawSource::WideAnyProcessor:
        playWideAnyProcessor(start, run, lines.order, played);
        break;
    }

    // The record keeps the last draw: draw it again from the same state.
    SimRandom replay;
    replay.setState(SimRandom::Advance(start, played.beforeLastDraw));
    DrawNumbers(replay, record);
    random.setState(SimRandom::Advance(start, played.consumed));
    lottery.TotalWinnings = played.total;
    for (std::size_t t = 0; t < PrizeTiers; ++t) {
        record.MatchTally[t] = static_cast<std::int32_t>(record.MatchTally[t] + played.tally[t]);
    }
}

} // namespace poolwise
