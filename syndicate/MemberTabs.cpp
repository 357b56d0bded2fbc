/*
 * Switches, adds, renames and deletes members while keeping the tab strip and the shared number
 * table in step: tab i owns row i. The boxes hold one member's numbers at a time, so changed()
 * files them under the member being left before it shows the next. Selecting a tab from code
 * raises no event, so the methods here bring the boxes and the status line up to date themselves.
 */
#include "syndicate/Format.h"
#include "syndicate/MainLogic.h"

namespace poolwise {
namespace {

constexpr const char* NewMemberName = "New";

bool isMemberRow(int row) {
    return row >= 0 && row < MaxMembers;
}

} // namespace

void MainLogic::changed() {
    // CurrentMember still names the member being left, although the strip may already show another
    // tab as selected.
    s_.PreviousMember = s_.CurrentMember;
    const FocusOwner focus = ui_.focusOwner();
    if (focus == FocusOwner::ContentsButton || focus == FocusOwner::AboutButton) {
        s_.SkipCheckOnce = 1;
        return;
    }
    // On a failing check CurrentMember stays as it was, so the boxes still belong to the same
    // member.
    if (CheckEntries() == -1) {
        return;
    }
    s_.EntryFault = 0;
    if (isMemberRow(s_.PreviousMember)) {
        s_.MemberNumbers[static_cast<std::size_t>(s_.PreviousMember)] = s_.EntryValues;
    }
    s_.CurrentMember = ui_.selectedTab();
    if (s_.CurrentMember >= 0) {
        ShowMemberNumbers(s_.CurrentMember);
    }
    ShowMemberStatus();
}

void MainLogic::change() {
    s_.CommandPending = 1;
}

void MainLogic::ComboBox1Change() {
    s_.Dirty = 1;
}

void MainLogic::Add() {
    s_.CurrentMember = ui_.selectedTab();
    const int count = ui_.tabCount();
    if (count >= 1 && FindDuplicateNumbers() == -1) {
        return;
    }
    if (count >= MaxMembers) {
        ui_.showMessage({"Warning",
                         "This exceeds the present number of entries\n"
                         "for this version of Poolwise!",
                         MessageIcon::Warning, MessageButtons::Ok});
        return;
    }
    // For the first member this lets changed() file the boxes' numbers in row 0, the new tab's own
    // row; with -1 it would file them nowhere.
    if (s_.CurrentMember == -1) {
        s_.CurrentMember = 0;
    }
    ui_.appendTab(NewMemberName);
    // The count taken before the append is the new tab's index.
    ui_.selectTab(count);
    changed();
    s_.Dirty = 1;
    ShowMemberStatus();
}

void MainLogic::Rename() {
    s_.Dirty = 1;
    if (ui_.tabCount() == 0) {
        return;
    }
    s_.CurrentMember = ui_.selectedTab();
    if (s_.CurrentMember < 0) {
        return;
    }
    // The box limits what the user types; a name shown from a file is taken whole.
    const std::string name = ui_.nameBoxText();
    // The new tab goes in at the same index, so no number row has to move.
    ui_.removeTab(s_.CurrentMember);
    ui_.insertTab(s_.CurrentMember, name);
    ui_.selectTab(s_.CurrentMember);
    ui_.setNameBoxText("");
}

void MainLogic::Delete() {
    const int count = ui_.tabCount();
    if (count == 0) {
        return;
    }
    s_.CurrentMember = ui_.selectedTab();
    if (!isMemberRow(s_.CurrentMember)) {
        return;
    }
    const MessageAnswer answer =
        ui_.showMessage({"Poolwise Warning", "Are you sure you want to delete this entry?",
                         MessageIcon::Warning, MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes) {
        return;
    }
    // The question's modal loop may have let the selection move; delete the member asked about.
    const int deleted = s_.CurrentMember;
    if (count == 1) {
        s_.Dirty = 0;
    }
    ui_.removeTab(deleted);
    if (count > 1) {
        // With tabs 0 to 2, deleting 2 selects 1, while deleting 0 selects 0, where the next
        // member now stands.
        ui_.selectTab(deleted == count - 1 ? deleted - 1 : deleted);
    }
    // The rows close up as the tabs did: when row 1 is deleted, row 2 moves to 1, and so on until
    // spare row 50 fills row 49.
    for (int row = deleted; row < MaxMembers; ++row) {
        s_.MemberNumbers[static_cast<std::size_t>(row)] =
            s_.MemberNumbers[static_cast<std::size_t>(row + 1)];
    }
    s_.CurrentMember = ui_.selectedTab();
    if (s_.CurrentMember >= 0) {
        ShowMemberNumbers(s_.CurrentMember);
    } else {
        for (int box = 0; box < NumbersPerLine; ++box) {
            ui_.selectNumberItem(box, 0);
        }
    }
    ShowMemberStatus();
    s_.Dirty = 1;
    if (ui_.tabCount() == 0) {
        ui_.setTabStripVisible(false);
        ui_.setNameBoxText("");
        s_.Dirty = 0;
        s_.OpenFile.clear();
        ui_.setCaption(UntitledCaption);
    }
}

void MainLogic::ShowMemberStatus() {
    const int count = ui_.tabCount();
    if (count == 0) {
        ui_.setNameControlsVisible(false);
        ui_.setStatusVisible(false);
        return;
    }
    ui_.setTabStripVisible(true);
    ui_.setNameControlsVisible(true);
    s_.CurrentMember = ui_.selectedTab();
    if (s_.CurrentMember < 0) {
        return;
    }
    ui_.setNameBoxText(ui_.tabCaption(s_.CurrentMember));
    ui_.setStatusText(Format("%d of %d entries.", s_.CurrentMember + 1, count));
    ui_.setStatusVisible(true);
}

} // namespace poolwise
