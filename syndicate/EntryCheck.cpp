/*
 * Reads the number boxes into EntryValues and decides whether the user may move on. Success
 * returns 0 and takes the selected tab as current; otherwise the previous member's tab is selected
 * again, the bad box gets the focus and -1 is returned.
 */
#include "syndicate/EntryText.h"
#include "syndicate/MainLogic.h"
#include "syndicate/Messages.h"

namespace poolwise {

int MainLogic::CheckEntries() {
    s_.EntryError = 0;
    for (int box = 0; box < NumbersPerLine; ++box) {
        const std::int32_t value = ReadNumberBox(ui_.numberBoxText(box));
        if (!IsDrawableNumber(value)) {
            // Counted from one, so that 0 can mean no error. Boxes before the bad one have already
            // replaced their EntryValues, so those are complete only after a return of 0.
            s_.EntryError = box + 1;
            break;
        }
        s_.EntryValues[static_cast<std::size_t>(box)] = value - 1;
    }

    // A skipped check still returns -1, even when every box is good, but shows no message and
    // leaves EntryFault alone.
    if (s_.SkipCheckOnce == 1) {
        s_.SkipCheckOnce = 0;
    } else if (s_.EntryError == 0) {
        s_.CurrentMember = ui_.selectedTab();
        return 0;
    } else {
        s_.EntryFault = 1;
        if (s_.MessageShown == 1) {
            s_.MessageShown = 0;
        } else {
            Message message{"Whoops!", EntryProblemText(s_.EntryError), MessageIcon::Warning,
                            MessageButtons::Ok};
            // Set before the box is up: a check run again while it shows stays silent.
            if (s_.CommandPending == 1) {
                s_.MessageShown = 1;
            }
            ui_.showMessage(message);
        }
    }

    ui_.selectTab(s_.PreviousMember);
    FocusBadEntry();
    s_.CommandPending = 0;
    return -1;
}

void MainLogic::FocusBadEntry() {
    if (s_.EntryError >= 1 && s_.EntryError <= NumbersPerLine) {
        ui_.focusNumberBox(s_.EntryError - 1);
    }
}

} // namespace poolwise
