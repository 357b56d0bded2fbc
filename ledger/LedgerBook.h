#pragma once
// The ledger as the window works on it: the entries, each change committed to
// the store before it is held, and Undo of the changes made since the ledger
// was opened, latest first.

#include "ledger/ChangeStore.h"
#include "ledger/LedgerChange.h"
#include "ledger/LedgerData.h"

#include <optional>
#include <string>
#include <vector>

namespace poolwise {

class LedgerBook {
public:
    // `store` may be null: a ledger that cannot be written is read only.
    LedgerBook(LedgerData data, ChangeStore* store) : data_(std::move(data)), store_(store) {}

    const LedgerData& data() const { return data_; }
    bool readOnly() const { return store_ == nullptr; }

    // Each returns empty when committed, else what went wrong; the book then
    // holds what it held.
    using Outcome = std::optional<StoreFailure>;

    // The draw takes the next id and the settings' stake and share rule.
    Outcome recordDraw(LedgerDraw draw);
    // All of `draws` or none, as one change (one step of Undo); each takes
    // the next id and the settings, as recordDraw does. None is no change.
    Outcome recordDraws(std::vector<LedgerDraw> draws);
    Outcome recordPayment(LedgerPayment payment);
    Outcome recordPayout(LedgerPayout payout);
    Outcome deleteDraw(EntryId id);
    Outcome deletePayment(EntryId id);
    Outcome deletePayout(EntryId id);
    Outcome changeSettings(const LedgerSettings& settings);
    // The bonus of a draw recorded without one, with the results it gives.
    Outcome setBonus(EntryId id, std::int32_t bonus, std::vector<Participant> participants);
    // `from`'s entries become `into`'s. Refused when both took part in one draw.
    Outcome merge(const std::string& from, const std::string& into);

    bool canUndo() const { return !undo_.empty(); }
    Outcome undo();

    // True when a draw is recorded on `date`.
    bool hasDrawOn(const std::string& date) const;

private:
    Outcome commit(const LedgerChange& change);
    template <typename Entry> EntryId nextId(const std::vector<Entry>& entries) const {
        return entries.empty() ? 1 : entries.back().id + 1;
    }

    LedgerData data_;
    ChangeStore* store_;
    std::vector<LedgerChange> undo_;
};

} // namespace poolwise
