#pragma once
// The statement view's behaviour: a member's statement for a period, shown,
// saved as CSV and printed.

#include "ledger/Statement.h"
#include "ledger/StatementControls.h"

#include <optional>
#include <string>
#include <vector>

namespace poolwise {

class StatementViewLogic {
public:
    explicit StatementViewLogic(StatementControls& controls) : ui_(controls) {}

    // The ledger (which must outlive the view's showing), the members to
    // offer, and the member whose statement shows first, for every date.
    void open(const LedgerData& data, std::vector<std::string> members, const std::string& chosen);

    // Shows `member`'s statement from `from` to `to` (YYYY-MM-DD, either
    // empty for no limit). A date that is not one is refused, saying so,
    // and the statement shown stays; false then.
    bool Show(const std::string& member, const std::string& from, const std::string& to);

    // The statement shown, out as CSV and on paper.
    void ExportCsv();
    void Print();

    const std::optional<Statement>& shown() const { return shown_; }

private:
    StatementControls& ui_;
    const LedgerData* data_ = nullptr;
    std::vector<std::string> members_;
    std::optional<Statement> shown_;
};

// A name fit to be part of a file's name: no folder separators, no control
// characters.
std::string FileNamePart(const std::string& text);

} // namespace poolwise
