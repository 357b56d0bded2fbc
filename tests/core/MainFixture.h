#pragma once
// A main window's logic over fake controls, with helpers to set up members.

#include "FakeMainControls.h"
#include "syndicate/MainLogic.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace poolwise::testing {

// How the members stand when a test begins.
struct Members {
    int selected = 0;     // the tab chosen, whose member the controls show
    bool changed = false; // changes not yet saved
};

class MainFixture : public ::testing::Test {
protected:
    MainState state;
    FakeMainControls ui;
    MainLogic logic{state, ui};

    // The numbers givenMembers gives member `member`: distinct from every
    // other member's, so that a misplaced row shows.
    static NumberRow memberRow(int member) {
        NumberRow numbers{};
        for (int k = 0; k < NumbersPerLine; ++k) {
            numbers[static_cast<std::size_t>(k)] = member * NumbersPerLine + k;
        }
        return numbers;
    }

    // Members with the given names as the window shows them after editing:
    // one tab each, each row holding memberRow's numbers, the chosen member's
    // numbers, name and place shown.
    void givenMembers(const std::vector<std::string>& names, Members how = {}) {
        ui.tabs = names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            state.MemberNumbers[i] = memberRow(static_cast<int>(i));
        }
        ui.selected = names.empty() ? -1 : how.selected;
        ui.stripVisible = !names.empty();
        state.CurrentMember = how.selected;
        if (!names.empty()) {
            logic.ShowMemberNumbers(how.selected);
            logic.ShowMemberStatus();
        }
        state.Dirty = how.changed ? 1 : 0;
    }

    // The user picks another tab: OnChanging, then OnChange.
    void userSelectsTab(int index) {
        ui.selected = index;
        logic.change();
        logic.changed();
    }

    NumberRow row(int r) const { return state.MemberNumbers[static_cast<std::size_t>(r)]; }
};

} // namespace poolwise::testing
