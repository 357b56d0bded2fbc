#pragma once
// What the main window's logic needs of the main window. The Qt window
// implements it with its widgets; core tests implement it with a fake.
//
// Member names (tab captions, the name box) are Windows-1252 bytes, the form
// they are filed in. Every other text (messages, captions, paths) is UTF-8.

#include "syndicate/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace poolwise {

enum class FocusOwner { Other, ContentsButton, AboutButton };

// The syndicate as a printed sheet shows it, members in tab order.
struct SyndicateSheet {
    std::vector<std::string> names;                 // UTF-8
    std::vector<std::vector<std::int32_t>> numbers; // six each, 1..49 or NoNumber
};

class MainControls {
public:
    virtual ~MainControls() = default;

    // The tab strip: one tab per member. Selections made here raise no events.
    virtual int tabCount() const = 0;
    virtual std::string tabCaption(int index) const = 0;
    virtual void appendTab(const std::string& caption) = 0;
    virtual void insertTab(int index, const std::string& caption) = 0;
    virtual void removeTab(int index) = 0;
    virtual void clearTabs() = 0;
    virtual int selectedTab() const = 0;   // -1 when there are no tabs
    virtual void selectTab(int index) = 0; // an index naming no tab changes nothing
    virtual void setTabStripVisible(bool visible) = 0;

    // The six number boxes, box 0 to 5. An item index outside 0..48 empties the box.
    virtual std::string numberBoxText(int box) const = 0;
    virtual void selectNumberItem(int box, int itemIndex) = 0;
    virtual void focusNumberBox(int box) = 0; // does nothing while the box cannot take focus
    virtual FocusOwner focusOwner() const = 0;

    // Name box Edit1 with its label Label4, and the status line Label2.
    virtual std::string nameBoxText() const = 0;
    virtual void setNameBoxText(const std::string& name) = 0;
    virtual void setNameControlsVisible(bool visible) = 0;
    virtual void setStatusText(const std::string& text) = 0;
    virtual void setStatusVisible(bool visible) = 0;
    virtual void setCaption(const std::string& caption) = 0;

    virtual MessageAnswer showMessage(const Message& message) = 0;

    // File dialogs starting in `folder`; empty when the user cancels. The
    // Save dialog may be given a file instead: its folder, its name proposed.
    virtual std::optional<std::string> askSavePath(const std::string& start) = 0;
    virtual std::optional<std::string> askOpenPath(const std::string& folder) = 0;

    virtual void showHelpTopic(int topic) = 0;
    virtual void closeAllHelp() = 0;
    virtual void showAboutBox() = 0;         // modal, centred
    virtual void showDrawWindow() = 0;       // modal, centred
    virtual void showSimulationWindow() = 0; // modal, centred
    virtual void showLedgerWindow() = 0;     // modal, centred
    virtual void postQuit() = 0;             // ends the event loop with exit code 0
    // Prints the sheet through the desktop's print dialog.
    virtual void printSyndicate(const SyndicateSheet& /*sheet*/) {}
};

} // namespace poolwise
