#include "simulation/SimulationLogic.h"

#include "simulation/IntegerText.h"
#include "simulation/SimulationRun.h"
#include "syndicate/Format.h"
#include "syndicate/Messages.h"
#include "syndicate/WindowConstants.h"

#include <ctime>
#include <string>

namespace poolwise {
namespace {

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

void SimulationLogic::FormCreate(std::uint32_t seconds) {
    const DrawRecord& record = lottery_.Record;
    ui_.setEditText(0, std::to_string(record.Weeks));
    for (std::size_t t = 0; t < PrizeTiers; ++t) {
        ui_.setEditText(static_cast<int>(t) + 1, std::to_string(record.Payout[t]));
    }
    random_.Seed(seconds);
}

void SimulationLogic::changed() {
    DrawRecord& record = lottery_.Record;
    for (int edit = 0; edit < SettingEdits; ++edit) {
        const std::string text = ui_.editText(edit);
        const std::optional<std::int32_t> value = StrToInt(text);
        // Each field takes its value at once; a refused edit stops the rest.
        if (!value) {
            ui_.showApplicationError(Format(NotAnIntegerText, text));
            return;
        }
        if (*value < 0) {
            ui_.showApplicationError(Format(NegativeSettingText, text));
            return;
        }
        if (edit == 0) {
            record.Weeks = *value;
        } else {
            record.Payout[static_cast<std::size_t>(edit - 1)] = static_cast<std::uint32_t>(*value);
        }
    }
}

void SimulationLogic::Button1Click() {
    DrawRecord& record = lottery_.Record;
    if (record.Weeks > WeeksLimit) {
        WarnWeeksLimit();
        return;
    }
    // The draw check leaves its own total behind.
    lottery_.TotalWinnings = 0;
    RunWeeks(lottery_, main_, random_, lines_);

    ui_.showResultLines(lines_);
    const std::int64_t expenditure =
        static_cast<std::int64_t>(main_.MemberCount) * static_cast<std::int64_t>(record.Weeks);
    showTotals(ui_, lottery_.TotalWinnings, expenditure, record.MatchTally);

    record.MatchTally = {};
    lottery_.TotalWinnings = 0;
}

void SimulationLogic::Button2Click() {
    ui_.clearResultLines();
    for (int label = 0; label < TotalLabels; ++label) {
        ui_.setTotalLabel(label, StartTotalLabels[label]);
    }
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

void SimulationLogic::WarnWeeksLimit() {
    ui_.showMessage({WeeksLimitTitle, WeeksLimitText, MessageIcon::Error, MessageButtons::Ok});
}

} // namespace poolwise
