#pragma once
// What the statement view's logic needs of its window. The Qt view
// implements it with its widgets; core tests with a fake. UTF-8 throughout.

#include "ledger/LedgerReport.h"
#include "syndicate/Message.h"

#include <string>
#include <vector>

namespace poolwise {

class StatementControls {
public:
    virtual ~StatementControls() = default;

    // The members to choose from, and the one chosen.
    virtual void showMembers(const std::vector<std::string>& names, const std::string& chosen) = 0;
    virtual void showStatement(const TextTable& table, const std::string& period,
                               const std::string& closing) = 0;
    virtual MessageAnswer showMessage(const Message& message) = 0;

    // Asks where to save, proposing a name ending in `nameEnding`, and writes
    // `bytes` there through the one writer, saying so when it fails. True
    // when written.
    virtual bool saveFile(const std::string& title, const std::string& nameEnding,
                          const std::string& bytes) = 0;
    // The print dialog, then the report.
    virtual void print(const Report& report) = 0;

    // Today's date, YYYY-MM-DD.
    virtual std::string today() const = 0;
};

} // namespace poolwise
