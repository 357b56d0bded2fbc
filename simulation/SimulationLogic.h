#pragma once
// The simulation window's behaviour as operations on the shared state and on
// the window's controls. Each handler of the window forwards to one of these.

#include "simulation/ResultLines.h"
#include "simulation/RunRecord.h"
#include "simulation/SimRandom.h"
#include "simulation/SimulationControls.h"
#include "syndicate/SharedState.h"

#include <cstdint>
#include <functional>

namespace poolwise {

inline constexpr const char* NotAnIntegerText = "'%s' is not a valid integer value";
// Weeks and prizes are counts of weeks and pounds: a negative one is refused.
inline constexpr const char* NegativeSettingText =
    "'%s' is not a valid number of weeks or prize: it must not be negative";

inline constexpr const char* WeeksLimitText =
    "A bit OTT - anything over 10400 is over 200 years!\n\nNothing more than this please.";
inline constexpr const char* WeeksLimitTitle = "Maybe a mistake?";

inline constexpr const char* TotalsFormat = "Total winnings £%d, Total expenditure £%d";
inline constexpr const char* TallyFormats[5] = {
    "3 Number matches %d",         "4 Number matches %d", "5 Number matches %d",
    "5 Number + Bonus matches %d", "6 Number matches %d",
};
// What the six labels show before a run and after Cancel.
inline constexpr const char* StartTotalLabels[6] = {
    "Total winnings £0, Total expenditure £0",
    "3 Number matches 0",
    "4 Number matches 0",
    "5 Number matches 0",
    "5 Number + Bonus matches 0",
    "6 Number matches 0",
};

// The current time in whole seconds; tests replace it.
using SecondsClock = std::function<std::uint32_t()>;
std::uint32_t SystemSeconds();

class SimulationLogic {
public:
    SimulationLogic(LotteryState& lottery, MainState& main, SimulationControls& controls)
        : lottery_(lottery), main_(main), ui_(controls) {}

    // The window's creation at start-up: the seed. Its controls are made
    // later, when it is first shown (showSettings).
    void FormCreate(std::uint32_t seconds);
    // The window's controls have been made: the settings into the edits and
    // the totals' tooltips.
    void showSettings();

    void changed();      // takes the six settings
    void Button1Click(); // the run
    void Button2Click(); // Cancel
    void Button3Click(); // Help

    void WarnWeeksLimit();

    SimRandom& random() { return random_; }

    // The run whose results are on show; null before a run and after Cancel.
    const RunRecord* shownRun() const { return runShown_ ? &run_ : nullptr; }
    const ResultLines& shownLines() const { return lines_; }

private:
    // The totals' tooltips: the odds, and after a run what it should have seen.
    void showTips();

    LotteryState& lottery_;
    MainState& main_;
    SimulationControls& ui_;
    SimRandom random_;
    ResultLines lines_; // kept between runs so that its storage is reused
    RunRecord run_;
    bool runShown_ = false;
};

} // namespace poolwise
