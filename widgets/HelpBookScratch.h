#pragma once
// Where the help book's working copies live: a folder of this run's own in
// the session's runtime folder ($XDG_RUNTIME_DIR), else in the user's cache
// folder. Its name carries the process id, so that a folder left by a run
// that crashed is known and removed by the next.

#include <QString>

namespace poolwise::help {

// The template for this run's QTemporaryDir (ending in XXXXXX). Removes, on
// the way, every such folder whose process has ended.
QString ScratchFolderTemplate();

} // namespace poolwise::help
