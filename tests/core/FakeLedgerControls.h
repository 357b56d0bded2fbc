/*
 * Records what ledger logic sends to its window and plays back scripted replies. A test fills the
 * answer queues and the selection first, runs the logic, then reads the recorded fields. Dialog
 * replies go through next(), which takes them from the front, so a queue must be filled in the
 * order the dialogs will be asked. Nothing here resets the records between steps; a test that
 * wants a fresh start clears them itself.
 */
#pragma once
// A stand-in for the ledger window: keeps what it was told to show, answers
// message boxes and dialogs from scripts.

#include "ledger/LedgerControls.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace poolwise::testing {

class FakeLedgerControls : public LedgerControls {
public:
    std::vector<DrawRow> draws;
    std::vector<MemberRow> members;
    std::vector<EntryRow> entries;
    std::string kitty;
    LedgerSettings settings;
    // The last pair given to enableCommands; both start false, as before any call.
    bool writable = false;
    bool canUndo = false;
    // Set by the test, since nothing in this class changes it; selection() hands it back as it
    // stands.
    LedgerSelection chosen;
    // What today() returns, so results that depend on the day do not vary with the clock. A test
    // may assign another.
    std::string date = "2026-03-07";

    std::vector<Message> messages;
    std::deque<MessageAnswer> answers; // Ok when none is left
    // Each dialog's answers in turn; an empty optional cancels.
    std::deque<std::optional<DrawForm>> drawForms;
    std::deque<std::optional<MoneyForm>> moneyForms;
    std::deque<std::optional<std::string>> drawDates;
    std::deque<std::optional<std::string>> mergeTargets;
    std::deque<std::optional<std::int32_t>> bonuses;
    // The draw passed to each askBonus call, in order, whether or not an answer was queued.
    std::vector<std::string> bonusDrawsShown;
    std::deque<std::optional<ImportFile>> importFiles;
    // Progress: each step told, and the step at which Cancel is pressed.
    std::vector<int> progressSteps;
    int progressTotal = -1; // -1 while no progress was begun
    bool progressEnded = false;
    // Negative means Cancel is never pressed.
    int cancelAtStep = -1;
    // The statement view opened, files saved and reports printed.
    std::vector<std::string> statementMembers;
    std::string statementChosen;
    int statementViews = 0;
    struct Saved {
        std::string title;
        std::string nameEnding;
        std::string bytes;
    };
    std::vector<Saved> saved;
    std::vector<Report> printed;
    // The form each askDraw call was opened with, kept apart from the scripted form it returns.
    std::vector<DrawForm> drawsProposed;
    std::vector<std::vector<std::string>> moneyMembersOffered;

    void showDraws(const std::vector<DrawRow>& rows) override { draws = rows; }
    void showMembers(const std::vector<MemberRow>& rows) override { members = rows; }
    void showEntries(const std::vector<EntryRow>& rows) override { entries = rows; }
    void setKittyText(const std::string& text) override { kitty = text; }
    void showSettings(const LedgerSettings& s) override { settings = s; }
    void enableCommands(bool w, bool u) override {
        writable = w;
        canUndo = u;
    }
    LedgerSelection selection() const override { return chosen; }
    // The message is recorded before an answer is taken, so messages also holds those that fell
    // back to Ok.
    MessageAnswer showMessage(const Message& message) override {
        messages.push_back(message);
        if (answers.empty()) {
            return MessageAnswer::Ok;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<DrawForm> askDraw(const DrawForm& proposed) override {
        drawsProposed.push_back(proposed);
        return next(drawForms);
    }
    // Only the offered members are kept; the flag and the proposed form are ignored, so a test
    // cannot check them here.
    std::optional<MoneyForm> askMoney(bool, const std::vector<std::string>& offered,
                                      const MoneyForm&) override {
        moneyMembersOffered.push_back(offered);
        return next(moneyForms);
    }
    std::optional<std::string> askDrawDate(const std::string&) override { return next(drawDates); }
    std::optional<std::int32_t> askBonus(const std::string& draw) override {
        bonusDrawsShown.push_back(draw);
        return next(bonuses);
    }
    std::optional<std::string> askMergeTarget(const std::string&,
                                              const std::vector<std::string>&) override {
        return next(mergeTargets);
    }
    std::optional<ImportFile> askImportFile() override { return next(importFiles); }
    // Resets the total and the end flag but not progressSteps, so the steps of a second run follow
    // those of the first.
    void beginProgress(const std::string&, int steps) override {
        progressTotal = steps;
        progressEnded = false;
    }
    // Returns false to ask the caller to stop. With cancelAtStep at 2, steps 0 and 1 return true,
    // and 2 and every later step return false. The refused step is recorded too.
    bool advanceProgress(int done) override {
        progressSteps.push_back(done);
        return cancelAtStep < 0 || done < cancelAtStep;
    }
    void endProgress() override { progressEnded = true; }
    void showStatementView(const std::vector<std::string>& offered,
                           const std::string& first) override {
        statementMembers = offered;
        statementChosen = first;
        ++statementViews;
    }
    // Every save succeeds; there is no script for a refused or cancelled one.
    bool saveFile(const std::string& title, const std::string& nameEnding,
                  const std::string& bytes) override {
        saved.push_back({title, nameEnding, bytes});
        return true;
    }
    void print(const Report& report) override { printed.push_back(report); }
    std::string today() const override { return date; }

private:
    // An exhausted script and a queued empty optional both return nullopt, so an unexpected dialog
    // looks like a cancelled one. A test can tell them apart by what is left in the queue.
    template <typename T> static std::optional<T> next(std::deque<std::optional<T>>& script) {
        if (script.empty()) {
            return std::nullopt;
        }
        std::optional<T> answer = script.front();
        script.pop_front();
        return answer;
    }
};

} // namespace poolwise::testing
