#include "syndicate/Folders.h"
#include "syndicate/Format.h"
#include "syndicate/MainLogic.h"
#include "syndicate/SyndicateFile.h"

#include <filesystem>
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
constexpr const char* SaveFailureDetail = "%s could not be written: %s.";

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
    // The old file is replaced only once every byte of the new one is written.
    std::string reason;
    if (!ui_.replaceFile(*path, WriteSyndicateFile(names, s_.MemberNumbers), reason)) {
        Message failed = CannotSaveMessage;
        failed.detail = Format(SaveFailureDetail, *path, reason); // so the user can act on it
        ui_.showMessage(failed);
        return;
    }
    s_.Dirty = 0;
    s_.OpenFile = *path;
    ui_.setCaption(Format(FileCaption, *path));
}

void MainLogic::Load() {
    if (s_.Dirty == 1) {
        const MessageAnswer answer = ui_.showMessage(LoadQuestion);
        if (answer == MessageAnswer::Yes) {
            s_.SaveCancelled = 0;
            Save();
            if (s_.SaveCancelled == 1) {
                s_.SaveCancelled = 0;
                return;
            }
        } else if (answer != MessageAnswer::No) {
            return;
        }
    }

    if (IsWritableDirectory(s_.DataDir)) {
        std::error_code ignored;
        std::filesystem::current_path(s_.DataDir, ignored);
    }
    const std::optional<std::string> path = ui_.askOpenPath(FileDialogFolder(s_));
    if (!path) {
        return;
    }
    LoadFile(*path);
}

void MainLogic::LoadFile(const std::string& path) {
    // The whole file is read and checked before the syndicate is touched.
    const FileBytes file = ui_.readWholeFile(path);
    if (file.outcome != ReadOutcome::Ok) {
        ui_.showMessage(CannotOpenMessage);
        return;
    }
    std::optional<Syndicate> loaded = ReadSyndicateFile(file.bytes);
    if (!loaded) {
        ui_.showMessage(NotSyndicateMessage);
        return;
    }

    New();
    if (s_.Dirty == 1) { // New's question was answered No
        return;
    }
    s_.OpenFile = path;
    ui_.setCaption(Format(FileCaption, path));
    for (const std::string& name : loaded->names) {
        ui_.appendTab(name);
    }
    s_.MemberNumbers = loaded->numbers;
    ShowMemberNumbers(0);
    s_.MemberCount = ui_.tabCount();
    if (s_.MemberCount == 0) {
        return;
    }
    ShowMemberStatus();
    s_.Dirty = 0;
}

void MainLogic::Quit() {
    if (s_.Dirty == 1) {
        const MessageAnswer answer = ui_.showMessage(QuitQuestion);
        if (answer == MessageAnswer::Yes) {
            Save();
            if (s_.Dirty == 1) {
                return;
            }
        } else if (answer != MessageAnswer::No) {
            return;
        }
    }
    ui_.closeAllHelp();
    ui_.postQuit();
}

} // namespace poolwise
