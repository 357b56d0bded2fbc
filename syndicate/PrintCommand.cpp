/*
 * Gathers tab captions and stored number rows into a sheet and hands it to the window to print. A
 * stored entry is one less than its number, so 48 prints as 49.
 */
#include "syndicate/Cp1252.h"
#include "syndicate/MainLogic.h"

#include <algorithm>

namespace poolwise {

void MainLogic::PrintSyndicate() {
    // The cap keeps m within the member rows.
    const int members = std::min(ui_.tabCount(), MaxMembers);
    // Nothing to print, as the windows that need members open nothing.
    if (members <= 0) {
        return;
    }
    SyndicateSheet sheet;
    for (int m = 0; m < members; ++m) {
        sheet.names.push_back(cp1252::toUtf8(ui_.tabCaption(m)));
        std::vector<std::int32_t> numbers;
        for (std::int32_t value : s_.MemberNumbers[static_cast<std::size_t>(m)]) {
            numbers.push_back(NumberFor(value));
        }
        sheet.numbers.push_back(std::move(numbers));
    }
    ui_.printSyndicate(sheet);
}

} // namespace poolwise
