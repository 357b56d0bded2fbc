#pragma once
// What the simulation window's logic needs of the window. The Qt window
// implements it with its widgets; core tests implement it with a fake.
// Texts are UTF-8.

#include "simulation/ResultLines.h"
#include "syndicate/Message.h"

#include <string>

namespace poolwise {

// The six setting edits, in the order the settings are taken.
inline constexpr int SettingEdits = 6; // Edit1 (weeks), Edit2..Edit6 (prizes of tiers 0..4)
// The six labels under the list.
inline constexpr int TotalLabels = 6; // Label8 (totals), Label9..Label13 (tallies of tiers 0..4)

class SimulationControls {
public:
    virtual ~SimulationControls() = default;

    virtual std::string editText(int edit) const = 0;
    virtual void setEditText(int edit, const std::string& text) = 0;

    // Replaces every line of the results list.
    virtual void showResultLines(const ResultLines& lines) = 0;
    virtual void clearResultLines() = 0;
    virtual void setTotalLabel(int label, const std::string& text) = 0;
    // A label's tooltip: the odds and what a run should have seen.
    virtual void setTotalTip(int /*label*/, const std::string& /*text*/) {}

    virtual MessageAnswer showMessage(const Message& message) = 0;
    // The application's error box: the text, a full stop, the application's title.
    virtual void showApplicationError(const std::string& text) = 0;
    virtual void showHelpTopic(int topic) = 0;

    // Ends the modal showing with Cancel and hides the window.
    virtual void closeWithCancel() = 0;
};

} // namespace poolwise
