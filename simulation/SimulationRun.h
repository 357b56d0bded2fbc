#pragma once
// The weeks of a simulation run: every member gets a separate draw every
// week, and each member-week with three matches or more counts into its
// prize tier, adds its prize and makes a line of the results list.

#include "simulation/DrawSource.h"
#include "simulation/ResultLines.h"
#include "simulation/SimRandom.h"
#include "syndicate/SharedState.h"

#include <cstdint>
#include <vector>

namespace poolwise {

inline constexpr int WeeksLimit = 10400;

// The list line of each tier, filled with the member's name and the prize.
inline constexpr const char* TierLineFormats[PrizeTiers] = {
    "%s has a 3 number match, winning £%d", "%s has a 4 number match, winning £%d",
    "%s has a 5 number match, winning £%d", "%s has a 5 number + bonus match, winning £%d",
    "%s has a 6 number match, winning £%d",
};

// Plays `Weeks` weeks for the first `MemberCount` members: adds into
// `MatchTally` and `TotalWinnings`, leaves the run's last draw in `Drawn` and
// `Bonus`, and replaces `lines` with the run's lines in order (week by week,
// members in order within a week). When `weekWinnings` is given it is
// replaced by what each week won, one entry per week.
void RunWeeks(LotteryState& lottery, const MainState& main, SimRandom& random, ResultLines& lines,
              std::vector<std::uint64_t>* weekWinnings = nullptr);

// The draw sources (DrawSource.h) by name, which this processor can run, and
// the one a run takes.
const char* DrawSourceName(DrawSource source);
bool CanRun(DrawSource source);
DrawSource PreferredDrawSource();
void RunWeeksWith(DrawSource source, LotteryState& lottery, const MainState& main,
                  SimRandom& random, ResultLines& lines,
                  std::vector<std::uint64_t>* weekWinnings = nullptr);

} // namespace poolwise
