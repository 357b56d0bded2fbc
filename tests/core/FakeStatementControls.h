/*
 * Holds the latest statement shown and a growing log of messages, saves and prints. Each
 * showMembers or showStatement call overwrites the one before it, so a test checks the fields
 * after the step it cares about.
 */
#pragma once
// A stand-in for the statement view: keeps what it was told to show, what
// was saved and printed, and answers message boxes with OK.

#include "ledger/StatementControls.h"

#include <string>
#include <vector>

namespace poolwise::testing {

class FakeStatementControls : public StatementControls {
public:
    std::vector<std::string> members;
    std::string chosen;
    TextTable table;
    std::string period;
    std::string closing;
    // Counts showStatement calls, which reveals a redraw even when the new statement equals the
    // old.
    int shown = 0;
    std::vector<Message> messages;
    struct Saved {
        std::string title;
        std::string nameEnding;
        std::string bytes;
    };
    std::vector<Saved> saved;
    std::vector<Report> printed;

    void showMembers(const std::vector<std::string>& names, const std::string& c) override {
        members = names;
        chosen = c;
    }
    void showStatement(const TextTable& t, const std::string& p, const std::string& c) override {
        table = t;
        period = p;
        closing = c;
        ++shown;
    }
    MessageAnswer showMessage(const Message& message) override {
        messages.push_back(message);
        return MessageAnswer::Ok;
    }
    // Always reports success, so the caller's handling of a failed save is not exercised here.
    bool saveFile(const std::string& title, const std::string& nameEnding,
                  const std::string& bytes) override {
        saved.push_back({title, nameEnding, bytes});
        return true;
    }
    void print(const Report& report) override { printed.push_back(report); }
    // A fixed day keeps output that includes the current date the same on every run.
    std::string today() const override { return "2026-12-16"; }
};

} // namespace poolwise::testing
