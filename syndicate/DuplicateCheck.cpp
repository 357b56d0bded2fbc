/*
 * Searches the stored rows of the tabbed members for a number used twice in one row. The first
 * find is reported, its member is brought up for correction and -1 is returned; 0 means no row
 * repeats a number. Either way CurrentMember is first set to the selected tab.
 */
#include "syndicate/Cp1252.h"
#include "syndicate/Format.h"
#include "syndicate/MainLogic.h"

namespace poolwise {

int MainLogic::FindDuplicateNumbers() {
    s_.CurrentMember = ui_.selectedTab();
    const int count = ui_.tabCount();
    for (int member = 0; member < count && member < MaxMembers; ++member) {
        const NumberRow& row = s_.MemberNumbers[static_cast<std::size_t>(member)];
        for (std::size_t i = 0; i < row.size(); ++i) {
            for (std::size_t j = 0; j < row.size(); ++j) {
                // Values are compared across positions, so a row still all zeros counts as a
                // duplicate.
                if (i == j || row[i] != row[j]) {
                    continue;
                }
                const std::string name = cp1252::toUtf8(ui_.tabCaption(member));
                // Rows hold numbers from zero, so a stored 6 is reported as 7; the panel is
                // counted from one likewise.
                ui_.showMessage({"Whoops!",
                                 Format("Duplicate number (%d) found on panel %d (%s)\n"
                                        "Let's sort this out before we continue!",
                                        static_cast<std::int64_t>(row[i]) + 1, member + 1, name),
                                 MessageIcon::Warning, MessageButtons::Ok});
                ui_.selectTab(member);
                ShowMemberNumbers(member);
                ShowMemberStatus();
                return -1;
            }
        }
    }
    return 0;
}

} // namespace poolwise
