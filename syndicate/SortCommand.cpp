#include "syndicate/MainLogic.h"
#include "syndicate/SurnameSort.h"

#include <string>
#include <vector>

namespace poolwise {

void MainLogic::Sort() {
    const int count = ui_.tabCount();
    if (count == 0) {
        return;
    }
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int tab = 0; tab < count; ++tab) {
        names.push_back(ui_.tabCaption(tab));
    }
    if (SortBySurname(names, s_.MemberNumbers)) {
        // Rewrite only the tabs whose caption moved; the strip keeps its count.
        for (int tab = 0; tab < count; ++tab) {
            const std::string& name = names[static_cast<std::size_t>(tab)];
            if (ui_.tabCaption(tab) != name) {
                ui_.removeTab(tab);
                ui_.insertTab(tab, name);
            }
        }
        // A new order is a change to the syndicate: Quit must not lose it.
        s_.Dirty = 1;
    }
    ui_.selectTab(0);
    ShowMemberNumbers(0);
    s_.MemberCount = count;
    ShowMemberStatus();
}

} // namespace poolwise
