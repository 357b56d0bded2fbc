#pragma once
// The main window's behaviour as operations on the shared state and on the
// window's controls. Each handler of the window forwards to one of these.

#include "syndicate/MainControls.h"
#include "syndicate/SharedState.h"
#include "syndicate/SyndicateFile.h"
#include "syndicate/SyndicateStore.h"
#include "syndicate/WindowConstants.h"

#include <optional>
#include <string>

namespace poolwise {

class MainLogic {
public:
    MainLogic(MainState& state, MainControls& controls, SyndicateStore& store)
        : s_(state), ui_(controls), store_(store) {}

    // The members between the shared state and the controls: the names and
    // count copied for the other windows, a member's numbers into the boxes.
    void SnapshotMembers();
    void ShowMemberNumbers(int row);

    // Entry checking.
    int CheckEntries();
    void FocusBadEntry();

    // Member tabs.
    void changed(); // the member switch
    void change();  // the tab strip's selection is about to move
    void ComboBox1Change();
    void Add();
    void Rename();
    void Delete();
    void ShowMemberStatus();
    int FindDuplicateNumbers();
    void Sort();

    // File commands.
    void New();
    void Load();
    void LoadFile(const std::string& path); // Load once a file is chosen; also the command line's
    void Save();
    void Quit();
    void PrintSyndicate(); // the members and their numbers on one sheet

    // Command routing: the guarded menu commands, the openers, help.
    enum class Command { New, Load, Save, Quit, Add, Delete, Rename, Print };
    void RunGuarded(Command command);
    enum class Window { Draw, Simulation, Ledger };
    void OpenWindow(Window window);
    void OpenAbout();
    void Contents(bool fromButton);

private:
    // The steps every menu command and window opener takes first: the entry
    // check, then the checked numbers into the member the boxes show.
    bool passEntryCheckForCommand();
    void runCommand(Command command);
    void commitEntryValuesToShownMember(int shownMember);

    // The steps of the file commands.
    enum class SaveFirst { NoChanges, Declined, Cancelled, Saved, NotSaved, SaveDialogCancelled };
    SaveFirst askToSaveFirst(const Message& question);
    std::optional<std::string> chooseFileToOpen();
    std::optional<Syndicate> readChosenFile(const std::string& path);
    void showLoaded(const std::string& path, const Syndicate& loaded);

    MainState& s_;
    MainControls& ui_;
    SyndicateStore& store_;
};

} // namespace poolwise
