#pragma once
// The settings file poolwise.ini names the data directory: the text after the
// first "=" in the file, to the end of that line.

#include "syndicate/SharedState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace poolwise {

inline constexpr const char* SettingsFileName = "poolwise.ini";
inline constexpr const char* HelpFileName = "poolwise.qch";

// The data directory named by a settings text, or nothing when it holds no
// "=" or names what no file system could hold: a path of PATH_MAX bytes or
// more, or one with a NUL. Only the line end (LF or CR LF) is removed.
std::optional<std::string> DataDirFromSettings(std::string_view text);

// The settings file is small: its "=" comes within the first
// MaxSettingsPreamble bytes, or it names no data directory. Reading never
// goes past the longest value a path can be after that.
inline constexpr std::size_t MaxSettingsPreamble = std::size_t{64} * 1024;

// Reads the settings file at `settingsPath` (empty: none found) into the
// data and help paths, and makes the data directory the current directory
// when the user can write there. A file that cannot be read, or names no data
// directory, leaves both paths empty. At most MaxSettingsPreamble + PATH_MAX
// + 1 bytes are read, however large the file.
void ReadSettings(MainState& state, const std::string& settingsPath);

} // namespace poolwise
