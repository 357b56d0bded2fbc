#pragma once
// Where the file dialogs start, and which folders the program may make its
// current directory. An installed program's data directory is not the user's.

#include "syndicate/SharedState.h"

#include <string>

namespace poolwise {

// True for an existing directory this user may create files in.
bool IsWritableDirectory(const std::string& path);

// The Load and Save dialogs' first folder: the open file's folder; else the
// data directory when the user can write there; else the documents folder.
std::string FileDialogFolder(const MainState& state);

} // namespace poolwise
