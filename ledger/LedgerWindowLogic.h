#pragma once
// The ledger window's behaviour: its tables and kitty line drawn from the
// book, and each command asked for, checked and committed through the book.

#include "ledger/Balances.h"
#include "ledger/DrawForLedger.h"
#include "ledger/LedgerBook.h"
#include "ledger/LedgerControls.h"
#include "syndicate/Messages.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace poolwise {

struct CheckedDraw;

class LedgerWindowLogic {
public:
    explicit LedgerWindowLogic(LedgerControls& controls) : ui_(controls) {}

    // The ledger the window shows from now on; `store` null when read only.
    void setBook(LedgerData data, ChangeStore* store);
    void closeBook() { book_.reset(); }
    bool hasBook() const { return book_.has_value(); }
    const LedgerBook* book() const { return book_ ? &*book_ : nullptr; }

    // The syndicate's members now (UTF-8) with their lines, and the prize
    // table in pounds, as the draw check has them.
    void setSyndicate(std::vector<PlayingLine> lines,
                      const std::array<std::uint32_t, PrizeTiers>& payout);

    // Redraws the tables and the kitty line.
    void refresh();

    void AddDraw();
    void RecordPayment();
    void RecordPayout();
    void Delete();
    void Undo();
    void MergeInto();
    // Fills in the bonus of the chosen draw, recorded without one.
    void SetBonus();
    void ChangeSettings(const std::string& stakeText, ShareRule rule);
    // Past draws from a results file, checked for every member now and
    // recorded all at once, or not at all.
    void ImportDraws();
    // The statement view, on the member chosen in the members' table (else
    // the first).
    void ShowStatement();
    // The whole ledger as one CSV file; the summary on paper.
    void ExportLedger();
    void PrintSummary();
    // The draw the draw window checked. True when recorded.
    bool RecordChecked(const CheckedDraw& checked);

private:
    bool recordOnDate(LedgerDraw draw);
    void money(bool payout);
    void report(const LedgerBook::Outcome& outcome);
    std::vector<std::string> currentNames() const;
    // The syndicate's members, then the ledger's former members.
    std::vector<std::string> everyName() const;
    bool isCurrent(const std::string& name) const;
    MessageAnswer warn(const std::string& text, MessageButtons buttons = MessageButtons::Ok);

    LedgerControls& ui_;
    std::optional<LedgerBook> book_;
    std::vector<PlayingLine> lines_;
    std::array<std::uint32_t, PrizeTiers> payout_{};
};

inline constexpr const char* LedgerTitle = LedgerTitleText;

// An import of more rows than this shows its progress, with Cancel.
inline constexpr std::size_t ImportProgressRows = 300;

} // namespace poolwise
