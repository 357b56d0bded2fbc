// The members between the shared state and the window: the tab captions and
// their count copied for the other windows, a member's row shown in the boxes.

#include "syndicate/MainLogic.h"

namespace poolwise {

void MainLogic::SnapshotMembers() {
    s_.MemberCount = ui_.tabCount();
    // Names are kept whole: a slot is as long as its name.
    for (int i = 0; i < s_.MemberCount && i < NumberRows; ++i) {
        s_.MemberNames[static_cast<std::size_t>(i)] = ui_.tabCaption(i);
    }
}

void MainLogic::ShowMemberNumbers(int row) {
    if (row < 0 || row >= NumberRows) {
        return;
    }
    const NumberRow& numbers = s_.MemberNumbers[static_cast<std::size_t>(row)];
    for (int box = 0; box < NumbersPerLine; ++box) {
        const std::int32_t number = NumberFor(numbers[static_cast<std::size_t>(box)]);
        ui_.selectNumberItem(box, number == NoNumber ? -1 : number - 1);
    }
}

} // namespace poolwise
