/*
 * Picks where a file dialog starts and tests whether a folder can take new files, reading the
 * shared state without changing it. A file-system lookup that fails counts as a no instead of
 * throwing.
 */
#include "syndicate/Folders.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace poolwise {
namespace {

bool isDirectory(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// Compares the directories themselves, not their spelling, so a symbolic link to the data
// directory still matches it.
bool sameDirectory(const std::string& a, const std::string& b) {
    std::error_code error;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error);
}

// A bare file name has an empty parent path, so it gives an empty result too.
std::string openFileFolder(const MainState& state) {
    if (state.OpenFile.empty()) {
        return {};
    }
    std::string folder = std::filesystem::path(state.OpenFile).parent_path().string();
    return isDirectory(folder) ? folder : std::string();
}

} // namespace

bool IsWritableDirectory(const std::string& path) {
    // access() asks the system, so ownership, groups and read-only mounts count.
    return isDirectory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string FileDialogFolder(const MainState& state) {
    if (std::string folder = openFileFolder(state); !folder.empty()) {
        return folder;
    }
    if (isDirectory(state.LastFolder) && !sameDirectory(state.LastFolder, state.DataDir)) {
        return state.LastFolder;
    }
    return state.DocumentsDir;
}

std::string SaveDialogStart(const MainState& state) {
    if (!openFileFolder(state).empty()) {
        return state.OpenFile;
    }
    return FileDialogFolder(state);
}

} // namespace poolwise
