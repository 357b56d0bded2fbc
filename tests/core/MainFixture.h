#pragma once
// A main window's logic over fake controls, with helpers to set up members.

#include "FakeMainControls.h"
#include "FakeSyndicateStore.h"
#include "syndicate/MainLogic.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace poolwise::testing {

class MainFixture : public ::testing::Test {
protected:
    MainState state;
    FakeMainControls ui;
    FakeSyndicateStore store;
    MainLogic logic{state, ui, store};

    // Members with the given names, each row holding distinct numbers, member 0 selected and shown.
    void givenMembers(std::initializer_list<std::string> names) {
        int row = 0;
        for (const std::string& name : names) {
            ui.tabs.push_back(name);
            for (int k = 0; k < NumbersPerLine; ++k) {
                state.MemberNumbers[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] =
                    row * NumbersPerLine + k;
            }
            ++row;
        }
        ui.selected = ui.tabs.empty() ? -1 : 0;
        ui.stripVisible = !ui.tabs.empty();
        state.CurrentMember = 0;
        logic.ShowMemberNumbers(0);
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
