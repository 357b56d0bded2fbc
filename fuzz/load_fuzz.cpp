// Load on a window showing a changed two-member syndicate, judged by a
// reading of the file format of this target's own that shares no code with
// the program's reader. A refused file must leave every state field and
// control as it was, with the refusal said; an accepted file must be shown as
// it is written, and saving it must give back its bytes up to the table's end.

#include "FakeMainControls.h"
#include "FakeSyndicateStore.h"
#include "syndicate/MainLogic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using poolwise::MainLogic;
using poolwise::MainState;
using poolwise::MessageAnswer;
using poolwise::testing::FakeMainControls;
using poolwise::testing::FakeSyndicateStore;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The format as it is written down: four signature words 18, 12, 19, 59; a
// member count from 0 to 50; that many names, each at most 254 bytes and
// ended by 0x0D; a table of 51 rows of six words. Words are little-endian.
constexpr std::size_t Rows = 51;
constexpr std::size_t Columns = 6;
constexpr std::size_t TableLength = Rows * Columns * 4;
constexpr std::size_t LongestFile = 16 + 4 + 50 * (254 + 1) + TableLength;

using Table = std::array<std::array<std::int32_t, Columns>, Rows>;

struct FileContents {
    std::vector<std::string> names;
    Table table{};
    std::size_t end = 0; // where the table ends
};

std::int32_t wordAt(const std::uint8_t* data, std::size_t at) {
    const std::uint32_t bits = std::uint32_t{data[at]} | std::uint32_t{data[at + 1]} << 8 |
                               std::uint32_t{data[at + 2]} << 16 |
                               std::uint32_t{data[at + 3]} << 24;
    return static_cast<std::int32_t>(bits);
}

std::optional<FileContents> readFormat(const std::uint8_t* data, std::size_t size) {
    static constexpr std::int32_t signature[] = {18, 12, 19, 59};
    if (size < 20) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (wordAt(data, 4 * i) != signature[i]) {
            return std::nullopt;
        }
    }
    const std::int32_t count = wordAt(data, 16);
    if (count < 0 || count > 50) {
        return std::nullopt;
    }
    FileContents file;
    std::size_t at = 20;
    for (std::int32_t member = 0; member < count; ++member) {
        std::string name;
        for (;;) {
            if (at == size) {
                return std::nullopt;
            }
            const char byte = static_cast<char>(data[at++]);
            if (byte == '\r') {
                break;
            }
            name.push_back(byte);
            if (name.size() > 254) {
                return std::nullopt;
            }
        }
        file.names.push_back(name);
    }
    if (size - at < TableLength) {
        return std::nullopt;
    }
    for (std::size_t row = 0; row < Rows; ++row) {
        for (std::size_t k = 0; k < Columns; ++k) {
            file.table[row][k] = wordAt(data, at + 24 * row + 4 * k);
        }
    }
    file.end = at + TableLength;
    return file;
}

bool hasRepeat(const std::array<std::int32_t, Columns>& row) {
    for (std::size_t i = 0; i < Columns; ++i) {
        for (std::size_t j = i + 1; j < Columns; ++j) {
            if (row[i] == row[j]) {
                return true;
            }
        }
    }
    return false;
}

// What a number box shows for a table entry: the number, or nothing.
std::string shown(std::int32_t entry) {
    return entry >= 0 && entry <= 48 ? std::to_string(entry + 1) : std::string();
}

bool sameState(const MainState& a, const MainState& b) {
    return a.MemberNumbers == b.MemberNumbers && a.MemberNames == b.MemberNames &&
           a.MemberCount == b.MemberCount && a.CurrentMember == b.CurrentMember &&
           a.PreviousMember == b.PreviousMember && a.Dirty == b.Dirty &&
           a.EntryError == b.EntryError && a.EntryValues == b.EntryValues &&
           a.SkipCheckOnce == b.SkipCheckOnce && a.MessageShown == b.MessageShown &&
           a.EntryFault == b.EntryFault && a.CommandPending == b.CommandPending &&
           a.SaveCancelled == b.SaveCancelled && a.DataDir == b.DataDir &&
           a.HelpPath == b.HelpPath && a.DocumentsDir == b.DocumentsDir && a.OpenFile == b.OpenFile;
}

bool sameControls(const FakeMainControls& a, const FakeMainControls& b) {
    return a.tabs == b.tabs && a.selected == b.selected && a.stripVisible == b.stripVisible &&
           a.boxes == b.boxes && a.focusedBox == b.focusedBox && a.focus == b.focus &&
           a.nameBox == b.nameBox && a.nameVisible == b.nameVisible && a.status == b.status &&
           a.statusVisible == b.statusVisible && a.caption == b.caption &&
           a.helpTopics == b.helpTopics && a.helpClosed == b.helpClosed &&
           a.quitPosted == b.quitPosted && a.saveDialogs == b.saveDialogs;
}

// Two members after editing, the second on show, with a spare row and the
// entry-check state in use.
void showChangedSyndicate(MainState& state, FakeMainControls& ui) {
    ui.tabs = {"Ann", "B\xE9"
                      "a"};
    ui.selected = 1;
    ui.stripVisible = true;
    ui.nameVisible = true;
    ui.nameBox = "B\xE9"
                 "a";
    ui.status = "2 of 2 entries.";
    ui.statusVisible = true;
    ui.caption = "Poolwise - /old/place.pwdf";
    ui.boxes = {"7", "8", "9", "10", "11", "12"};
    state.MemberNumbers[0] = {0, 1, 2, 3, 4, 5};
    state.MemberNumbers[1] = {6, 7, 8, 9, 10, 11};
    state.MemberNumbers[50] = {40, 41, 42, 43, 44, 45};
    state.MemberNames[0] = "Ann";
    state.MemberCount = 2;
    state.CurrentMember = 1;
    state.PreviousMember = 0;
    state.EntryValues = {6, 7, 8, 9, 10, 11};
    state.SaveCancelled = 1;
    state.Dirty = 1;
}

const char* const InputPath = "/fuzz/input.pwdf";
const char* const OutputPath = "/fuzz/output.pwdf";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MainState state;
    FakeMainControls ui;
    FakeSyndicateStore store;
    MainLogic logic(state, ui, store);
    showChangedSyndicate(state, ui);
    const MainState stateBefore = state;
    const FakeMainControls controlsBefore = ui;

    store.files[InputPath].assign(reinterpret_cast<const char*>(data), size);
    ui.answers = {MessageAnswer::No, MessageAnswer::Yes}; // don't save first; discard the changes
    ui.openPaths.push_back(InputPath);
    logic.Load();

    // However long the file, no more is read than the longest well-formed one.
    require(store.limits.size() == 1 && store.limits[0] == LongestFile);
    require(!ui.messages.empty() && ui.messages[0].title == "Warning");

    const std::optional<FileContents> file = readFormat(data, size);
    if (!file) {
        require(ui.messages.size() == 2);
        require(ui.messages[1].text == "This is not a Poolwise file.");
        require(ui.messages[1].title == "Ouch!");
        ui.messages.clear();
        ui.answers.clear();
        ui.openPaths.clear();
        require(sameState(state, stateBefore));
        require(sameControls(ui, controlsBefore));
        return 0;
    }

    // New's question, then nothing more.
    require(ui.messages.size() == 2);
    require(ui.messages[1].title == "Warning");
    const auto count = static_cast<std::int32_t>(file->names.size());
    require(ui.tabs == file->names);
    require(state.MemberNumbers == file->table);
    require(state.MemberCount == count);
    require(state.Dirty == 0);
    require(ui.caption == std::string("Poolwise - ") + InputPath);
    require(ui.stripVisible == (count > 0));
    if (count > 0) {
        require(ui.selected == 0 && state.CurrentMember == 0);
        require(ui.nameBox == file->names[0]);
        require(ui.status == "1 of " + std::to_string(count) + " entries.");
    } else {
        require(ui.selected == -1);
        require(ui.status == "No entries");
    }
    for (std::size_t box = 0; box < Columns; ++box) {
        require(ui.boxes[box] == shown(file->table[0][box]));
    }

    // Saved again, the file is what was read, unless a member's line repeats
    // a number, which saving refuses.
    bool repeats = false;
    for (std::int32_t member = 0; member < count; ++member) {
        repeats = repeats || hasRepeat(file->table[static_cast<std::size_t>(member)]);
    }
    ui.messages.clear();
    state.Dirty = 1;
    ui.savePaths.push_back(OutputPath);
    logic.Save();
    if (repeats) {
        require(ui.messages.size() == 1 && ui.messages[0].title == "Whoops!");
        require(store.files.count(OutputPath) == 0);
        require(state.Dirty == 1);
    } else {
        require(ui.messages.empty());
        require(store.files[OutputPath] ==
                std::string(reinterpret_cast<const char*>(data), file->end));
        require(state.Dirty == 0);
    }
    return 0;
}
