#pragma once
// The folder of the file last chosen in a Load or Save dialog, kept between
// runs in the user's state folder ($XDG_STATE_HOME, else ~/.local/state) as
// poolwise/last-folder: the path and a line end.

#include <string>

namespace poolwise {

// The folder remembered by an earlier run; empty when none is.
std::string ReadLastFolder();

// Remembers `folder` for the next run. A folder that cannot be remembered is
// only not offered next time, so a failure is not reported.
void RememberLastFolder(const std::string& folder);

} // namespace poolwise
