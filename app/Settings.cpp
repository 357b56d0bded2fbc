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
    // Enough for the "=" as far into the file as it may be, then a value of
    // PATH_MAX bytes, which is refused, or a shorter one and its CR LF.
    constexpr std::size_t limit = MaxSettingsPreamble + PATH_MAX + 1;
    std::string text(limit, '\0');
    {
        std::ifstream file(settingsPath, std::ios::binary);
        if (!file) {
            return;
        }
        // istream::read turns a read error (a directory, a failing disk) into
        // the bad state instead of an exception.
        file.read(text.data(), static_cast<std::streamsize>(limit));
        if (file.bad()) {
            return; // as a file that cannot be opened
        }
        text.resize(static_cast<std::size_t>(file.gcount()));
    }
    // An "=" further in would come with a value cut short by the limit.
    if (text.find('=') >= MaxSettingsPreamble) {
        return;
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
