/*
 * Carries out Cancel and Help. Help needs a help path; after a failed entry check it opens the
 * entry-error topic and returns the focus to the bad box.
 */
#include "draw_check/DrawWindowLogic.h"
#include "syndicate/Messages.h"
#include "syndicate/WindowConstants.h"

namespace poolwise {

void DrawWindowLogic::Button1Click() {
    ui_.closeWindow();
}

void DrawWindowLogic::Button3Click() {
    if (main_.HelpPath.empty()) {
        ui_.showMessage(
            {HelpMissingTitle, HelpMissingOtherText, MessageIcon::Warning, MessageButtons::Ok});
        return;
    }
    if (entry_.DrawEntryFault == 1) {
        ui_.showHelpTopic(TopicEntryError);
        FocusBadDrawEntry();
        return;
    }
    ui_.showHelpTopic(TopicDrawWindow);
}

} // namespace poolwise
