/*
 * Takes the simulation's settings from the window, runs the weeks, and puts totals and tooltips on
 * show. The settings live in the shared lottery record: changed() copies the edits there, and a
 * run reads them from there, not from the controls. FormCreate must seed the generator before the
 * first run. Each run's results are copied into run_ before the shared tallies and total are
 * zeroed, and showTips chooses its figures by whether such a run is on show.
 */
#include "simulation/SimulationLogic.h"

#include "simulation/IntegerText.h"
#include "simulation/OddsTips.h"
#include "simulation/SimulationRun.h"
#include "syndicate/Cp1252.h"
#include "syndicate/Format.h"
#include "syndicate/Messages.h"
#include "syndicate/WindowConstants.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace poolwise {
namespace {

// Label 0 holds the totals and label t + 1 the tally of tier t.
void showTotals(SimulationControls& ui, std::uint64_t winnings, std::int64_t expenditure,
                const std::array<std::int32_t, PrizeTiers>& tally) {
    ui.setTotalLabel(0, Format(TotalsFormat, static_cast<std::int64_t>(winnings), expenditure));
    for (std::size_t t = 0; t < PrizeTiers; ++t) {
        ui.setTotalLabel(static_cast<int>(t) + 1, Format(TallyFormats[t], tally[t]));
    }
}

} // namespace

std::uint32_t SystemSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

// The seed fixes the whole sequence: the same seconds, settings and members give the same runs.
void SimulationLogic::FormCreate(std::uint32_t seconds) {
    random_.Seed(seconds);
}

void SimulationLogic::showSettings() {
    const DrawRecord& record = lottery_.Record;
    ui_.setEditText(0, std::to_string(record.Weeks));
    for (std::size_t t = 0; t < PrizeTiers; ++t) {
        ui_.setEditText(static_cast<int>(t) + 1, std::to_string(record.Payout[t]));
    }
    showTips();
}

void SimulationLogic::changed() {
    DrawRecord& record = lottery_.Record;
    // Edits "52", "10" and "abc" set the weeks to 52 and the first prize to 10, then stop: the
    // other prizes keep their old values. The tips are refreshed before the error box, so they
    // already match what was taken.
    for (int edit = 0; edit < SettingEdits; ++edit) {
        const std::string text = ui_.editText(edit);
        const std::optional<std::int32_t> value = StrToInt(text);
        // Each field takes its value at once; a refused edit stops the rest.
        if (!value) {
            showTips();
            ui_.showApplicationError(Format(NotAnIntegerText, text));
            return;
        }
        // Refused before the cast to unsigned below, which would turn -1 into 4294967295.
        if (*value < 0) {
            showTips();
            ui_.showApplicationError(Format(NegativeSettingText, text));
            return;
        }
        if (edit == 0) {
            record.Weeks = *value;
        } else {
            record.Payout[static_cast<std::size_t>(edit - 1)] = static_cast<std::uint32_t>(*value);
        }
    }
    showTips();
}

void SimulationLogic::Button1Click() {
    DrawRecord& record = lottery_.Record;
    // Returns before anything is changed, so an earlier run's results stay on show.
    if (record.Weeks > WeeksLimit) {
        WarnWeeksLimit();
        return;
    }
    // The draw check leaves its own total behind.
    lottery_.TotalWinnings = 0;
    // Adds to TotalWinnings and MatchTally rather than setting them, so both must be zero here.
    RunWeeks(lottery_, main_, random_, lines_, &run_.weekWinnings);

    ui_.showResultLines(lines_);
    // Widened before multiplying, so the product cannot overflow 32 bits. 3 members over 520 weeks
    // spend 1560.
    const std::int64_t expenditure =
        static_cast<std::int64_t>(main_.MemberCount) * static_cast<std::int64_t>(record.Weeks);
    showTotals(ui_, lottery_.TotalWinnings, expenditure, record.MatchTally);

    run_.weeks = record.Weeks;
    run_.members = main_.MemberCount;
    run_.payout = record.Payout;
    run_.tally = record.MatchTally;
    run_.winnings = lottery_.TotalWinnings;
    run_.expenditure = expenditure;
    run_.names.clear();
    for (int j = 0; j < std::clamp(main_.MemberCount, 0, MaxMembers); ++j) {
        run_.names.push_back(cp1252::toUtf8(main_.MemberNames[static_cast<std::size_t>(j)]));
    }
    // Set once run_ is complete and before showTips, which would otherwise still describe the odds
    // alone.
    runShown_ = true;
    showTips();

    // Without this the next run's tallies would include this run's. The labels and run_ already
    // have their copies.
    record.MatchTally = {};
    lottery_.TotalWinnings = 0;
}

void SimulationLogic::Button2Click() {
    ui_.clearResultLines();
    for (int label = 0; label < TotalLabels; ++label) {
        ui_.setTotalLabel(label, StartTotalLabels[label]);
    }
    runShown_ = false;
    // Only the order is emptied; the texts stay until the next run rebuilds them. The settings and
    // the generator's position are also kept, so a later run continues the sequence.
    lines_.order.clear();
    showTips();
    ui_.closeWithCancel();
}

void SimulationLogic::Button3Click() {
    if (main_.HelpPath.empty()) {
        ui_.showMessage(
            {HelpMissingTitle, HelpMissingOtherText, MessageIcon::Warning, MessageButtons::Ok});
        return;
    }
    ui_.showHelpTopic(TopicSimulation);
}

void SimulationLogic::showTips() {
    const RunRecord* run = shownRun();
    if (!run) {
        ui_.setTotalTip(0, TotalsTip(lottery_.Record.Payout));
        for (int t = 0; t < PrizeTiers; ++t) {
            ui_.setTotalTip(t + 1, TallyTip(t));
        }
        return;
    }
    // Uses the prizes the run was played with, so editing a prize afterwards does not alter the
    // tips of results still on show.
    ui_.setTotalTip(0, TotalsTip(run->payout, run->lines(), run->winnings));
    for (int t = 0; t < PrizeTiers; ++t) {
        ui_.setTotalTip(t + 1, TallyTip(t, run->lines(), run->tally[static_cast<std::size_t>(t)]));
    }
}

void SimulationLogic::WarnWeeksLimit() {
    ui_.showMessage({WeeksLimitTitle, WeeksLimitText, MessageIcon::Error, MessageButtons::Ok});
}

} // namespace poolwise
