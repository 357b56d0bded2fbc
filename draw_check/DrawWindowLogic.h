#pragma once
// The draw window's behaviour as operations on the shared state and on the
// window's controls: the checking of the seven number boxes as the user moves
// between them, help, Cancel, and the check of the syndicate against the draw.

#include "draw_check/DrawControls.h"
#include "syndicate/SharedState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace poolwise {

// The window's own values. They start at 0 and survive every showing.
struct DrawEntryState {
    // 0 when the last entry check found all seven texts valid, else the first
    // failing box: 1 to 6 for the main numbers, 7 for the bonus.
    std::int32_t DrawEntryError = 0;
    // 1 once an entry check has shown its message, until one passes; Help
    // then opens the entry-error topic.
    std::int32_t DrawEntryFault = 0;
    // A box was left for Help: the next failing check stays silent.
    std::int32_t DrawSkipCheckOnce = 0;
};

// The last draw the check accepted, as its results stay on show: what the
// window's copy, save and print take.
struct CheckedDraw {
    struct Member {
        std::string name;  // UTF-8
        NumberRow numbers; // the numbers themselves, 1..49, or NoNumber
        int tier = -1;     // 0..4, -1 for fewer than three matches
        std::uint32_t prize = 0;
    };
    NumberRow drawn{}; // the numbers themselves, 1..49
    std::int32_t bonus = 0;
    std::vector<Member> members;
};

class DrawWindowLogic {
public:
    DrawWindowLogic(MainState& main, LotteryState& lottery, DrawControls& controls)
        : main_(main), lottery_(lottery), ui_(controls) {}

    DrawEntryState& entryState() { return entry_; }
    const DrawEntryState& entryState() const { return entry_; }

    void set_combos();      // the window was created
    void ComboBox2Change(); // a number box was left for another control
    void Button1Click();    // Cancel
    void Button2Click();    // Check Syndicate
    void Button3Click();    // Help

    // The check on show; empty until a check has passed.
    const std::optional<CheckedDraw>& lastCheck() const { return checked_; }

    int CheckDrawEntries();
    void FocusBadDrawEntry();
    void ShowDrawProblem();

private:
    using BoxValues = std::array<std::int32_t, DrawBoxes>;

    // Reads every box's text as the entry check does; returns the first
    // failing box (1 to 7), or 0 when all seven hold numbers from 1 to 49.
    int readBoxes(BoxValues& values) const;
    // When all seven texts are valid, chooses in each box the item its text
    // names, so that a typed number counts like a chosen one.
    void chooseItemsFromTexts();

    MainState& main_;
    LotteryState& lottery_;
    DrawControls& ui_;
    DrawEntryState entry_;
    std::optional<CheckedDraw> checked_;
};

// The total label's text for a week's winnings in pounds.
std::string TotalWinningsText(std::uint64_t total);

} // namespace poolwise
