#include "syndicate/Folders.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace poolwise {

bool IsWritableDirectory(const std::string& path) {
    std::error_code error;
    // access() asks the system, so ownership, groups and read-only mounts count.
    return !path.empty() && std::filesystem::is_directory(path, error) &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string FileDialogFolder(const MainState& state) {
    if (!state.OpenFile.empty()) {
        const std::string folder = std::filesystem::path(state.OpenFile).parent_path().string();
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) {
            return folder;
        }
    }
    if (IsWritableDirectory(state.DataDir)) {
        return state.DataDir;
    }
    return state.DocumentsDir;
}

} // namespace poolwise
