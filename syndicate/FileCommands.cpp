#include "syndicate/Folders.h"
#include "syndicate/Format.h"
#include "syndicate/MainLogic.h"
#include "syndicate/SyndicateFile.h"
#include "syndicate/SyndicateStore.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace poolwise {
namespace {

constexpr const char* FileCaption = "Poolwise - %s";
constexpr const char* NoEntriesText = "No entries";

const Message NewQuestion{"Warning",
                          "The file has not been saved since the last change.\n\ncontinue?",
                          MessageIcon::Warning, MessageButtons::YesNo};
const Message LoadQuestion{"Warning", "The present details have not been saved.\n\nSave first?",
                           MessageIcon::Warning, MessageButtons::YesNoCancel};
const Message QuitQuestion{
    "Warning", "The file has not been saved since the last change.\n\nSave data bafore quitting?",
    MessageIcon::Warning, MessageButtons::YesNoCancel};
const Message CannotOpenMessage{"Error", "There was an unforseen problem opening the file.",
                                MessageIcon::Warning, MessageButtons::Ok};
const Message NotSyndicateMessage{"Ouch!", "This is not a Poolwise file.", MessageIcon::Error,
                                  MessageButtons::Ok};
const Message CannotSaveMessage{"Error", "There was an unforseen problem saving the file.",
                                MessageIcon::Warning, MessageButtons::Ok};
// Beneath it, what the user needs to act: which file, and what the system said.
constexpr const char* CannotSaveDetail = "File: %s\nReason: %s";
constexpr const char* CannotOpenDetail = CannotSaveDetail;
// The file ends each name with a carriage return: a name holding one would
// split into two and shift every number after it.
constexpr const char* NameHoldsCrReason =
    "The name of member %d (\"%s\") holds a carriage return, which the file cannot hold.";

// The first name holding a carriage return, if any.
std::optional<std::size_t> nameWithCarriageReturn(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].find('\r') != std::string::npos) {
            return i;
        }
    }
    return std::nullopt;
}

// The name as one line, for a message.
std::string oneLine(std::string name) {
    for (char& c : name) {
        if (c == '\r' || c == '\n' || c == '\t') {
            c = ' ';
        }
    }
    return name;
}

} // namespace

void MainLogic::New() {
    // A box closed without an answer discards nothing.
    if (s_.Dirty == 1 && ui_.showMessage(NewQuestion) != MessageAnswer::Yes) {
        return;
    }
    ui_.clearTabs();
    for (int row = 0; row < MaxMembers; ++row) { // row 50, the spare, keeps its values
        s_.MemberNumbers[static_cast<std::size_t>(row)] = NumberRow{};
    }
    for (int box = 0; box < NumbersPerLine; ++box) {
        ui_.selectNumberItem(box, 0);
    }
    s_.Dirty = 0;
    s_.OpenFile.clear();
    ui_.setCaption(UntitledCaption);
    ui_.setStatusText(NoEntriesText);
    ui_.setNameControlsVisible(false);
    ui_.setTabStripVisible(false);
}

void MainLogic::Save() {
    if (s_.Dirty != 1) {
        return;
    }
    if (FindDuplicateNumbers() == -1) {
        return;
    }
    const std::optional<std::string> path = ui_.askSavePath(FileDialogFolder(s_));
    if (!path) {
        s_.SaveCancelled = 1;
        return;
    }
    std::vector<std::string> names;
    const int count = ui_.tabCount();
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        names.push_back(ui_.tabCaption(i));
    }
    if (const std::optional<std::size_t> bad = nameWithCarriageReturn(names)) {
        Message message = CannotSaveMessage;
        message.detail =
            Format(CannotSaveDetail, *path,
                   Format(NameHoldsCrReason, static_cast<int>(*bad) + 1, oneLine(names[*bad])));
        ui_.showMessage(message);
        return;
    }
    // The old file is replaced only once every byte of the new one is written.
    const WriteResult result =
        store_.replaceFile(*path, WriteSyndicateFile(names, s_.MemberNumbers));
    if (!result.written) {
        Message message = CannotSaveMessage;
        message.detail = Format(CannotSaveDetail, *path, result.reason);
        ui_.showMessage(message);
        return;
    }
    s_.Dirty = 0;
    s_.OpenFile = *path;
    ui_.setCaption(Format(FileCaption, *path));
}

// With unsaved changes, asks `question` and on Yes runs Save. Load and Quit
// each decide from the outcome whether to go on.
MainLogic::SaveFirst MainLogic::askToSaveFirst(const Message& question) {
    if (s_.Dirty != 1) {
        return SaveFirst::NoChanges;
    }
    const MessageAnswer answer = ui_.showMessage(question);
    if (answer == MessageAnswer::No) {
        return SaveFirst::Declined;
    }
    if (answer != MessageAnswer::Yes) {
        return SaveFirst::Cancelled;
    }
    s_.SaveCancelled = 0;
    Save();
    if (s_.SaveCancelled == 1) {
        return SaveFirst::SaveDialogCancelled;
    }
    return s_.Dirty == 1 ? SaveFirst::NotSaved : SaveFirst::Saved;
}

std::optional<std::string> MainLogic::chooseFileToOpen() {
    // Only a folder the user can write becomes the current one.
    if (IsWritableDirectory(s_.DataDir)) {
        std::error_code ignored;
        std::filesystem::current_path(s_.DataDir, ignored);
    }
    return ui_.askOpenPath(FileDialogFolder(s_));
}

// The whole file is read and checked before the syndicate is touched; a
// refusal has shown its message.
std::optional<Syndicate> MainLogic::readChosenFile(const std::string& path) {
    // No well-formed file is longer, so a huge file or an endless device
    // costs no more than a good one.
    const FileBytes file = store_.readFile(path, MaxFileBytes);
    if (file.outcome == ReadOutcome::CannotOpen) {
        Message message = CannotOpenMessage;
        message.detail = Format(CannotOpenDetail, path, file.reason);
        ui_.showMessage(message);
        return std::nullopt;
    }
    std::optional<Syndicate> loaded;
    if (file.outcome == ReadOutcome::Ok) {
        loaded = ReadSyndicateFile(file.bytes);
    }
    if (!loaded) {
        ui_.showMessage(NotSyndicateMessage);
    }
    return loaded;
}

void MainLogic::showLoaded(const std::string& path, const Syndicate& loaded) {
    s_.OpenFile = path;
    ui_.setCaption(Format(FileCaption, path));
    for (const std::string& name : loaded.names) {
        ui_.appendTab(name);
    }
    s_.MemberNumbers = loaded.numbers;
    ShowMemberNumbers(0);
    s_.MemberCount = ui_.tabCount();
    if (s_.MemberCount == 0) {
        return;
    }
    ShowMemberStatus();
    s_.Dirty = 0;
}

void MainLogic::Load() {
    const SaveFirst saved = askToSaveFirst(LoadQuestion);
    if (saved == SaveFirst::Cancelled) {
        return;
    }
    if (saved == SaveFirst::SaveDialogCancelled) {
        s_.SaveCancelled = 0;
        return;
    }
    const std::optional<std::string> path = chooseFileToOpen();
    if (!path) {
        return;
    }
    LoadFile(*path);
}

void MainLogic::LoadFile(const std::string& path) {
    const std::optional<Syndicate> loaded = readChosenFile(path);
    if (!loaded) {
        return;
    }
    New();
    if (s_.Dirty == 1) { // New's question was answered No
        return;
    }
    showLoaded(path, *loaded);
}

void MainLogic::Quit() {
    const SaveFirst saved = askToSaveFirst(QuitQuestion);
    if (saved == SaveFirst::Cancelled || saved == SaveFirst::NotSaved ||
        saved == SaveFirst::SaveDialogCancelled) {
        return;
    }
    ui_.closeAllHelp();
    ui_.postQuit();
}

} // namespace poolwise
