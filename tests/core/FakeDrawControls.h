#pragma once
// A stand-in for the draw window: seven number boxes with their texts and
// chosen items, the result list, the total label, and message boxes answered
// with OK.

#include "draw_check/DrawControls.h"
#include "syndicate/SharedState.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace poolwise::testing {

class FakeDrawControls : public DrawControls {
public:
    std::array<std::string, DrawBoxes> texts{};
    std::array<int, DrawBoxes> chosen{-1, -1, -1, -1, -1, -1, -1};
    int focusedBox = -1; // -1: the focus is on a control other than a box
    bool helpFocused = false;

    std::vector<std::string> results;
    std::string total = "Total winnings N/A";

    std::vector<Message> messages;
    // Runs while a message box is up, as a modal loop may deliver events.
    std::function<void(const Message&)> whileMessageShown;
    std::vector<int> helpTopics;
    int closed = 0;

    // The user types into a box: the text changes and no item is chosen.
    void type(int box, const std::string& text) {
        texts.at(static_cast<std::size_t>(box)) = text;
        chosen.at(static_cast<std::size_t>(box)) = -1;
    }
    // The user chooses a number (1..49) from a box's list.
    void pick(int box, int number) { setChosenItem(box, number - 1); }
    void pickDraw(const std::array<int, DrawBoxes>& numbers) {
        for (int box = 0; box < DrawBoxes; ++box) {
            pick(box, numbers.at(static_cast<std::size_t>(box)));
        }
    }
    // The focus moves to another control; where to is up to the test.
    void focusHelp() {
        focusedBox = -1;
        helpFocused = true;
    }
    void focusOther() {
        focusedBox = -1;
        helpFocused = false;
    }

    std::string boxText(int box) const override { return texts.at(static_cast<std::size_t>(box)); }
    int chosenItem(int box) const override { return chosen.at(static_cast<std::size_t>(box)); }
    void setChosenItem(int box, int item) override {
        chosen.at(static_cast<std::size_t>(box)) = item;
        texts.at(static_cast<std::size_t>(box)) = std::to_string(item + 1);
    }
    void focusBox(int box) override {
        focusedBox = box;
        helpFocused = false;
    }
    bool helpHasFocus() const override { return helpFocused; }
    void clearResults() override { results.clear(); }
    void appendResult(const std::string& line) override { results.push_back(line); }
    void setTotalText(const std::string& text) override { total = text; }
    MessageAnswer showMessage(const Message& message) override {
        messages.push_back(message);
        if (whileMessageShown) {
            whileMessageShown(message);
        }
        return MessageAnswer::Ok;
    }
    void showHelpTopic(int topic) override { helpTopics.push_back(topic); }
    void closeWindow() override { ++closed; }
};

} // namespace poolwise::testing
