#include "app/Settings.h"

#include "syndicate/Folders.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace poolwise {

std::optional<std::string> DataDirFromSettings(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(equals + 1);
    const std::size_t lineEnd = rest.find('\n');
    if (lineEnd != std::string_view::npos) {
        rest = rest.substr(0, lineEnd);
        if (!rest.empty() && rest.back() == '\r') {
            rest.remove_suffix(1);
        }
    }
    // No file system holds such a directory; taking it would only cost the
    // help window its time laying it out, or name another directory (the
    // part before a NUL).
    if (rest.size() >= PATH_MAX || rest.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(rest);
}

void ReadSettings(MainState& state, const std::string& settingsPath) {
    if (settingsPath.empty()) {
        return;
    }
    std::string text;
    {
        std::ifstream file(settingsPath, std::ios::binary);
        if (!file) {
            return;
        }
        // istream::read turns a read error (a directory, a failing disk) into
        // the bad state instead of an exception.
        std::string chunk(4096, '\0');
        while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) ||
               file.gcount() > 0) {
            text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
        }
        if (file.bad()) {
            return; // as a file that cannot be opened
        }
    }
    const std::optional<std::string> dataDir = DataDirFromSettings(text);
    if (!dataDir) {
        return;
    }
    // An installed data directory is not the user's: only a folder the user
    // can write becomes the current directory.
    if (IsWritableDirectory(*dataDir)) {
        std::error_code ignored;
        std::filesystem::current_path(*dataDir, ignored);
    }
    state.DataDir = *dataDir;
    state.HelpPath = *dataDir + "/" + HelpFileName;
}

} // namespace poolwise
