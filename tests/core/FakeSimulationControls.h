/*
 * Keeps the simulation window's texts in plain arrays and lists that a test sets and reads
 * directly. Input flows from edits through editText to the logic; results come back as lines,
 * labels and tips. Edit and label indices go through at(), so a wrong one throws.
 */
#pragma once
// A stand-in for the simulation window: holds the edits' texts, the list's
// lines and the labels as the user would see them, and records messages.

#include "simulation/SimulationControls.h"
#include "simulation/SimulationLogic.h"

#include <array>
#include <string>
#include <vector>

namespace poolwise::testing {

class FakeSimulationControls : public SimulationControls {
public:
    std::array<std::string, SettingEdits> edits{};
    std::vector<std::string> lines;
    // Starts with the texts in StartTotalLabels, so a test can tell an untouched label from one
    // the logic has set.
    std::array<std::string, TotalLabels> labels{StartTotalLabels[0], StartTotalLabels[1],
                                                StartTotalLabels[2], StartTotalLabels[3],
                                                StartTotalLabels[4], StartTotalLabels[5]};
    std::array<std::string, TotalLabels> tips{};
    std::vector<Message> messages;
    std::vector<std::string> errors; // the application error box, without its full stop
    std::vector<int> helpTopics;
    int cancels = 0;

    std::string editText(int edit) const override {
        return edits.at(static_cast<std::size_t>(edit));
    }
    void setEditText(int edit, const std::string& text) override {
        edits.at(static_cast<std::size_t>(edit)) = text;
    }
    // Replaces the whole list, so lines from an earlier run do not linger. Each line is stored as
    // its own string and remains readable after the ResultLines object is gone.
    void showResultLines(const ResultLines& shown) override {
        lines.clear();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            lines.emplace_back(shown.line(i));
        }
    }
    void clearResultLines() override { lines.clear(); }
    void setTotalLabel(int label, const std::string& text) override {
        labels.at(static_cast<std::size_t>(label)) = text;
    }
    void setTotalTip(int label, const std::string& text) override {
        tips.at(static_cast<std::size_t>(label)) = text;
    }
    MessageAnswer showMessage(const Message& message) override {
        messages.push_back(message);
        // The answer is fixed, so a path that depends on any other reply cannot be reached through
        // this class.
        return MessageAnswer::Ok;
    }
    void showApplicationError(const std::string& text) override { errors.push_back(text); }
    void showHelpTopic(int topic) override { helpTopics.push_back(topic); }
    // Only counts; the object stays usable after the close.
    void closeWithCancel() override { ++cancels; }
};

} // namespace poolwise::testing
