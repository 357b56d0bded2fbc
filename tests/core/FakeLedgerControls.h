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
    bool writable = false;
    bool canUndo = false;
    LedgerSelection chosen;
    std::string date = "2026-03-07";

    std::vector<Message> messages;
    std::deque<MessageAnswer> answers; // Ok when none is left
    // Each dialog's answers in turn; an empty optional cancels.
    std::deque<std::optional<DrawForm>> drawForms;
    std::deque<std::optional<MoneyForm>> moneyForms;
    std::deque<std::optional<std::string>> drawDates;
    std::deque<std::optional<std::string>> mergeTargets;
    std::deque<std::optional<std::int32_t>> bonuses;
    std::vector<std::string> bonusDrawsShown;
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
    std::string today() const override { return date; }

private:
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
