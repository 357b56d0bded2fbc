/*
 * Validates the seven number boxes when the user leaves one. ComboBox2Change notes a move to Help,
 * then CheckDrawEntries reads the texts through readBoxes and records the outcome in entry_, which
 * Help reads later. Only when all seven pass are the typed numbers turned into chosen items.
 */
#include "draw_check/DrawWindowLogic.h"
#include "syndicate/EntryText.h"
#include "syndicate/Messages.h"

namespace poolwise {

void DrawWindowLogic::set_combos() {
    for (int box = 0; box < DrawBoxes; ++box) {
        ui_.setChosenItem(box, 0);
    }
}

void DrawWindowLogic::ComboBox2Change() {
    if (ui_.helpHasFocus()) {
        entry_.DrawSkipCheckOnce = 1;
    }
    if (CheckDrawEntries() == 0) {
        entry_.DrawEntryFault = 0;
        chooseItemsFromTexts();
    }
}

int DrawWindowLogic::readBoxes(BoxValues& values) const {
    for (int box = 0; box < DrawBoxes; ++box) {
        const std::int32_t value = ReadNumberBox(ui_.boxText(box));
        if (!IsDrawableNumber(value)) {
            // Failing boxes are counted from 1, which leaves 0 to mean that all passed.
            return box + 1;
        }
        values[static_cast<std::size_t>(box)] = value;
    }
    return 0;
}

int DrawWindowLogic::CheckDrawEntries() {
    BoxValues values{};
    entry_.DrawEntryError = readBoxes(values);

    // A failure on the way to Help uses up the skip and stays silent; DrawEntryFault keeps its
    // earlier value.
    if (entry_.DrawSkipCheckOnce == 1 && entry_.DrawEntryError != 0) {
        entry_.DrawSkipCheckOnce = 0;
        return -1;
    }
    if (entry_.DrawEntryError == 0) {
        return 0;
    }
    entry_.DrawSkipCheckOnce = 0;
    const std::string text = entry_.DrawEntryError == BonusBox + 1
                                 ? std::string(BonusProblemText)
                                 : EntryProblemText(entry_.DrawEntryError);
    entry_.DrawEntryFault = 1;
    ui_.showMessage({"Whoops!", text, MessageIcon::Warning, MessageButtons::Ok});
    FocusBadDrawEntry();
    return -1;
}

void DrawWindowLogic::FocusBadDrawEntry() {
    // With an error of 0 there is no box to focus.
    if (entry_.DrawEntryError >= 1 && entry_.DrawEntryError <= DrawBoxes) {
        ui_.focusBox(entry_.DrawEntryError - 1);
    }
}

void DrawWindowLogic::chooseItemsFromTexts() {
    BoxValues values{};
    if (readBoxes(values) != 0) {
        return;
    }
    for (int box = 0; box < DrawBoxes; ++box) {
        // Items count from 0, so the text 7 becomes item 6.
        const int item = values[static_cast<std::size_t>(box)] - 1;
        // A box already on that item keeps its text and cursor untouched.
        if (ui_.chosenItem(box) != item) {
            ui_.setChosenItem(box, item);
        }
    }
}

} // namespace poolwise
