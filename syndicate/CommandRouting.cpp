/*
 * Routes the main window's commands, child windows and help. Commands and child windows first pass
 * the entry check, which stores the typed numbers in the shown member's row; a failed check stops
 * them before anything else runs. Help and the about box skip that check and only put the focus
 * back on a bad box.
 */
#include "syndicate/Format.h"
#include "syndicate/MainLogic.h"
#include "syndicate/Messages.h"

namespace poolwise {

void MainLogic::commitEntryValuesToShownMember(int shownMember) {
    // The boxes show the member CurrentMember named before the check; after an
    // earlier failed check the selected tab may be another member.
    if (shownMember >= 0 && shownMember < ui_.tabCount() && shownMember < MaxMembers) {
        s_.MemberNumbers[static_cast<std::size_t>(shownMember)] = s_.EntryValues;
    }
    // CheckEntries has by now set CurrentMember to the selected tab, which may differ from the row
    // just written. With member 2 shown and tab 4 selected, row 2 takes the typed values and row 4
    // is then displayed.
    if (s_.CurrentMember >= 0) {
        ShowMemberNumbers(s_.CurrentMember);
        // The status line follows the selection; the name box keeps what the
        // user may have typed for the command about to run.
        ui_.setStatusText(Format("%d of %d entries.", s_.CurrentMember + 1, ui_.tabCount()));
    }
}

bool MainLogic::passEntryCheckForCommand() {
    // Copied before the check, because a successful CheckEntries overwrites CurrentMember with the
    // selected tab.
    const int shownMember = s_.CurrentMember;
    // Makes a failing CheckEntries mark its message as shown, so that a check run again while the
    // box is up stays silent.
    s_.CommandPending = 1;
    if (CheckEntries() == -1) {
        return false;
    }
    s_.EntryFault = 0;
    commitEntryValuesToShownMember(shownMember);
    return true;
}

void MainLogic::RunGuarded(Command command) {
    if (passEntryCheckForCommand()) {
        runCommand(command);
    }
}

void MainLogic::runCommand(Command command) {
    switch (command) {
    case Command::New:
        New();
        break;
    case Command::Load:
        Load();
        break;
    case Command::Save:
        Save();
        break;
    case Command::Quit:
        Quit();
        break;
    case Command::Add:
        Add();
        break;
    case Command::Delete:
        Delete();
        break;
    case Command::Rename:
        Rename();
        break;
    case Command::Print:
        PrintSyndicate();
        break;
    }
}

void MainLogic::OpenWindow(Window window) {
    if (!passEntryCheckForCommand()) {
        return;
    }
    // Must follow the entry check, which has just stored the typed numbers: the search reads the
    // stored rows, not the boxes.
    if (FindDuplicateNumbers() == -1) {
        return;
    }
    if (window == Window::Ledger && s_.OpenFile.empty()) {
        ui_.showMessage(
            {LedgerTitleText, LedgerNeedsSavingText, MessageIcon::Warning, MessageButtons::Ok});
        return;
    }
    if (ui_.tabCount() == 0) {
        return;
    }
    SnapshotMembers();
    if (window == Window::Draw) {
        ui_.showDrawWindow();
    } else if (window == Window::Ledger) {
        ui_.showLedgerWindow();
    } else {
        ui_.showSimulationWindow();
    }
}

void MainLogic::OpenAbout() {
    ui_.showAboutBox();
    FocusBadEntry();
}

void MainLogic::Contents(bool fromButton) {
    if (s_.HelpPath.empty()) {
        ui_.showMessage(
            {HelpMissingTitle, HelpMissingMainText, MessageIcon::Warning, MessageButtons::Ok});
        return;
    }
    if (s_.EntryFault == 1) {
        ui_.showHelpTopic(TopicEntryError);
        FocusBadEntry();
        return;
    }
    ui_.showHelpTopic(TopicMainWindow);
    // EntryError can be set while EntryFault is not 1, as after a skipped check that met a bad
    // box, so this may still move the focus.
    if (fromButton) {
        FocusBadEntry();
    }
}

} // namespace poolwise
