#pragma once
// Where the file dialogs start, and which folders the program may make its
// current directory. The program's data directory (where the help book
// lives) is not the user's: no dialog starts there of itself.

#include "syndicate/SharedState.h"

#include <string>

namespace poolwise {

// True for an existing directory this user may create files in.
bool IsWritableDirectory(const std::string& path);

// The Load dialog's first folder: the open file's folder; else the folder
// the user last chose in a dialog (remembered between runs) unless that is
// the data directory; else the documents folder (home when there is none).
std::string FileDialogFolder(const MainState& state);

// Where the Save dialog starts: the open file itself, so that its folder is
// shown and its name proposed, while that folder exists; else the Load
// dialog's first folder.
std::string SaveDialogStart(const MainState& state);

} // namespace poolwise
