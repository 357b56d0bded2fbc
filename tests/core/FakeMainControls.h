/*
 * Models the main window closely enough for its logic to run without one: the tab strip, number
 * boxes, name and status controls hold state that later calls read back, while messages, dialogs,
 * help and other windows are logged or counted. The tab calls keep the selection either -1 or a
 * valid index, provided the tests that write the fields directly do the same. Setting a field
 * raises no event, so a test that changes the selection must call the logic's handlers itself.
 * Message and window calls can run a callback before they return, which lets a test act while one
 * is open.
 */
#pragma once
// A stand-in for the main window: records what the logic does to its
// controls and answers message boxes and file dialogs from a script.

#include "syndicate/MainControls.h"
#include "syndicate/SharedState.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace poolwise::testing {

class FakeMainControls : public MainControls {
public:
    // The tab strip.
    std::vector<std::string> tabs;
    // Index into tabs, or -1 when there are none.
    int selected = -1;
    bool stripVisible = false;

    // Number boxes, as the user sees them.
    std::array<std::string, NumbersPerLine> boxes{"1", "1", "1", "1", "1", "1"};
    int focusedBox = -1; // -1: the focus is elsewhere
    // Returned by focusOwner(). Tests set it to place the focus; in this class only focusNumberBox
    // changes it.
    FocusOwner focus = FocusOwner::Other;

    std::string nameBox;
    bool nameVisible = false;
    std::string status = "No entries";
    bool statusVisible = false;
    std::string caption = "Poolwise - Untitled";

    // Message boxes: every one shown, answered from `answers` (Ok when empty).
    std::vector<Message> messages;
    // Taken from the front, one for each message box, so the order must match the order in which
    // the boxes appear.
    std::deque<MessageAnswer> answers;
    // Runs while a message box is up, as a modal loop may deliver events.
    std::function<void(const Message&)> whileMessageShown;

    // File dialogs: each answer is a path, or empty for Cancel.
    std::deque<std::optional<std::string>> savePaths;
    std::deque<std::optional<std::string>> openPaths;
    // Counts every request, including those answered with Cancel because no path was queued.
    int saveDialogs = 0;
    int openDialogs = 0;
    std::string lastInitialDir; // the open dialog's first folder
    std::string lastSaveFolder; // the save dialog's start: a folder, or a file to propose

    std::vector<int> helpTopics;
    int helpClosed = 0;
    int aboutShown = 0;
    int drawShown = 0;
    int simulationShown = 0;
    int ledgerShown = 0;
    int quitPosted = 0;
    std::vector<SyndicateSheet> printed;
    // Shared by the about, draw, ledger and simulation windows; it runs after the count goes up
    // and before the call returns, as if the window were still open.
    std::function<void()> whileWindowShown;

    // Helpers for tests.
    void setBoxes(const std::array<std::string, NumbersPerLine>& texts) { boxes = texts; }

    int tabCount() const override { return static_cast<int>(tabs.size()); }
    // Uses at(), so a bad index throws instead of reading past the strip.
    std::string tabCaption(int index) const override {
        return tabs.at(static_cast<std::size_t>(index));
    }
    // Only the first tab becomes selected by being added; later ones leave the selection alone.
    void appendTab(const std::string& name) override {
        tabs.push_back(name);
        if (tabs.size() == 1) {
            selected = 0;
        }
    }
    // An index equal to the tab count appends. The selected index does not shift when a tab goes
    // in before it, so it then refers to a different member.
    void insertTab(int index, const std::string& name) override {
        tabs.insert(tabs.begin() + index, name);
        if (tabs.size() == 1) {
            selected = 0;
        }
    }
    // The index must name an existing tab; it is not checked. Removing the last of three tabs
    // while it is selected moves the selection from 2 to 1, and putting a tab back at 2 does not
    // restore it. MainLogic::Sort replaces tabs this way and selects tab 0 afterwards.
    void removeTab(int index) override {
        tabs.erase(tabs.begin() + index);
        // As a tab strip does: the selection stays in range.
        if (tabs.empty()) {
            selected = -1;
        } else if (selected >= static_cast<int>(tabs.size())) {
            selected = static_cast<int>(tabs.size()) - 1;
        }
    }
    void clearTabs() override {
        tabs.clear();
        selected = -1;
    }
    int selectedTab() const override { return selected; }
    // An index out of range is ignored and the old selection stays.
    void selectTab(int index) override {
        if (index >= 0 && index < tabCount()) {
            selected = index;
        }
    }
    void setTabStripVisible(bool visible) override { stripVisible = visible; }

    std::string numberBoxText(int box) const override {
        return boxes.at(static_cast<std::size_t>(box));
    }
    // Items count from 0 and numbers from 1, so item 0 shows "1" and item HighestNumber - 1 shows
    // the highest number. Any other index, such as -1, empties the box.
    void selectNumberItem(int box, int itemIndex) override {
        boxes.at(static_cast<std::size_t>(box)) =
            itemIndex >= 0 && itemIndex < HighestNumber ? std::to_string(itemIndex + 1) : "";
    }
    // Does nothing while the strip is hidden, so a test can see that focus was asked for too
    // early.
    void focusNumberBox(int box) override {
        if (stripVisible) {
            focusedBox = box;
            focus = FocusOwner::Other;
        }
    }
    FocusOwner focusOwner() const override { return focus; }

    std::string nameBoxText() const override { return nameBox; }
    void setNameBoxText(const std::string& name) override { nameBox = name; }
    void setNameControlsVisible(bool visible) override { nameVisible = visible; }
    void setStatusText(const std::string& text) override { status = text; }
    void setStatusVisible(bool visible) override { statusVisible = visible; }
    void setCaption(const std::string& text) override { caption = text; }

    // The callback runs before the answer is taken, so it may still queue the reply to this very
    // box. If it causes another message box, that inner one takes the front answer first.
    MessageAnswer showMessage(const Message& message) override {
        messages.push_back(message);
        if (whileMessageShown) {
            whileMessageShown(message);
        }
        if (answers.empty()) {
            return MessageAnswer::Ok;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The start value is recorded even when the dialog is cancelled. An empty queue counts as
    // Cancel.
    std::optional<std::string> askSavePath(const std::string& start) override {
        ++saveDialogs;
        lastSaveFolder = start;
        if (savePaths.empty()) {
            return std::nullopt;
        }
        auto path = savePaths.front();
        savePaths.pop_front();
        return path;
    }
    std::optional<std::string> askOpenPath(const std::string& folder) override {
        ++openDialogs;
        lastInitialDir = folder;
        if (openPaths.empty()) {
            return std::nullopt;
        }
        auto path = openPaths.front();
        openPaths.pop_front();
        return path;
    }

    void showHelpTopic(int topic) override { helpTopics.push_back(topic); }
    void closeAllHelp() override { ++helpClosed; }
    void showAboutBox() override {
        ++aboutShown;
        if (whileWindowShown) {
            whileWindowShown();
        }
    }
    void showDrawWindow() override {
        ++drawShown;
        if (whileWindowShown) {
            whileWindowShown();
        }
    }
    void showLedgerWindow() override {
        ++ledgerShown;
        if (whileWindowShown) {
            whileWindowShown();
        }
    }
    void showSimulationWindow() override {
        ++simulationShown;
        if (whileWindowShown) {
            whileWindowShown();
        }
    }
    // Only keeps the sheet, so a test can inspect what would have been printed.
    void printSyndicate(const SyndicateSheet& sheet) override { printed.push_back(sheet); }
    void postQuit() override { ++quitPosted; }
};

} // namespace poolwise::testing
