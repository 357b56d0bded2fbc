/*
 * Carries out the user's actions on the ledger. Each action checks its input, fills in what the
 * entry still lacks and hands a LedgerChange to commit, which writes it to the store, applies it
 * to the entries in memory and keeps its inverse. undo sends the latest inverse down the same
 * path, store first. A refusal or a store failure leaves both the entries and the undo list as
 * they were.
 */
#include "ledger/LedgerBook.h"

#include <algorithm>

namespace poolwise {
namespace {

template <typename Entry> bool hasId(const std::vector<Entry>& entries, EntryId id) {
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
}

StoreFailure refusal(std::string text) {
    return {std::move(text), {}};
}

} // namespace

LedgerBook::Outcome LedgerBook::commit(const LedgerChange& change) {
    if (!store_) {
        return refusal("The ledger is read only: nothing can be changed.");
    }
    // Taken before the change is applied, because the inverse of a delete or an edit is copied
    // from the entries as they still stand.
    LedgerChange inverse = InverseOf(data_, change);
    StoreFailure failure;
    // The store goes first: if it fails, memory has not moved, and the two still agree.
    if (!store_->commit(change, failure)) {
        return failure;
    }
    ApplyChange(data_, change);
    undo_.push_back(std::move(inverse));
    return std::nullopt;
}

LedgerBook::Outcome LedgerBook::recordDraw(LedgerDraw draw) {
    // One more than the last entry's id, which relies on the entries being in id order. The id of
    // a deleted last draw can be used again; as undo runs latest first, the newer draw leaves
    // before the older one returns.
    draw.id = nextId(data_.draws);
    // Copied into the draw, so a later change of settings does not alter the draws already
    // recorded.
    draw.stakePerLine = data_.settings.stakePerLine;
    draw.shareRule = data_.settings.shareRule;
    return commit(AddDraw{std::move(draw)});
}

LedgerBook::Outcome LedgerBook::recordDraws(std::vector<LedgerDraw> draws) {
    // Returns before commit, so that Undo gains no step that does nothing.
    if (draws.empty()) {
        return std::nullopt;
    }
    // Asked for once, as data_ does not change until the commit: after a last id of 7, three draws
    // take 8, 9 and 10.
    EntryId id = nextId(data_.draws);
    for (LedgerDraw& draw : draws) {
        draw.id = id++;
        draw.stakePerLine = data_.settings.stakePerLine;
        draw.shareRule = data_.settings.shareRule;
    }
    return commit(AddDraws{std::move(draws)});
}

LedgerBook::Outcome LedgerBook::recordPayment(LedgerPayment payment) {
    if (payment.amount <= 0) {
        return refusal("A payment must be more than £0.00.");
    }
    payment.id = nextId(data_.payments);
    return commit(AddPayment{std::move(payment)});
}

LedgerBook::Outcome LedgerBook::recordPayout(LedgerPayout payout) {
    if (payout.amount <= 0) {
        return refusal("A payout must be more than £0.00.");
    }
    payout.id = nextId(data_.payouts);
    return commit(AddPayout{std::move(payout)});
}

LedgerBook::Outcome LedgerBook::deleteDraw(EntryId id) {
    // InverseOf needs the entry to exist in order to copy it, so an unknown id must be refused
    // here. The other deletes check for the same reason.
    if (!hasId(data_.draws, id)) {
        return refusal("That draw is no longer in the ledger.");
    }
    return commit(RemoveDraw{id});
}

LedgerBook::Outcome LedgerBook::deletePayment(EntryId id) {
    if (!hasId(data_.payments, id)) {
        return refusal("That payment is no longer in the ledger.");
    }
    return commit(RemovePayment{id});
}

LedgerBook::Outcome LedgerBook::deletePayout(EntryId id) {
    if (!hasId(data_.payouts, id)) {
        return refusal("That payout is no longer in the ledger.");
    }
    return commit(RemovePayout{id});
}

LedgerBook::Outcome LedgerBook::changeSettings(const LedgerSettings& settings) {
    if (settings.stakePerLine < 0 || settings.stakePerLine > MaxEnteredPence) {
        return refusal("The stake per line must be between £0.00 and £100,000,000.00.");
    }
    // Unchanged settings count as success, without a write or an undo step.
    if (settings == data_.settings) {
        return std::nullopt;
    }
    return commit(ChangeSettings{settings});
}

LedgerBook::Outcome LedgerBook::setBonus(EntryId id, std::int32_t bonus,
                                         std::vector<Participant> participants) {
    const auto draw = std::find_if(data_.draws.begin(), data_.draws.end(),
                                   [id](const LedgerDraw& d) { return d.id == id; });
    if (draw == data_.draws.end()) {
        return refusal("That draw is no longer in the ledger.");
    }
    // A bonus of 0 means not yet known. Undo can still bring the 0 back, since it does not pass
    // through this check.
    if (draw->bonus != 0) {
        return refusal("The bonus of the draw of " + draw->date + " is already known.");
    }
    // The new list replaces the old one whole, so it must hold one result for each participant of
    // the draw.
    if (participants.size() != draw->participants.size()) {
        return refusal("The draw's members have changed.");
    }
    return commit(SetBonus{id, bonus, std::move(participants)});
}

LedgerBook::Outcome LedgerBook::merge(const std::string& from, const std::string& into) {
    if (from == into) {
        return refusal("A member cannot be merged into themselves.");
    }
    MoveEntries move{from, into, {}, {}, {}};
    for (const LedgerDraw& draw : data_.draws) {
        bool hasFrom = false;
        bool hasInto = false;
        for (const Participant& p : draw.participants) {
            hasFrom = hasFrom || p.member == from;
            hasInto = hasInto || p.member == into;
        }
        // Merged, the draw would list one member twice, and the inverse, which goes by name, could
        // not tell the two apart again.
        if (hasFrom && hasInto) {
            std::string why = from;
            why.append(" and ").append(into).append(" both took part in the draw of ");
            why.append(draw.date).append(", so they cannot be merged.");
            return refusal(why);
        }
        if (hasFrom) {
            // The ids of `from`'s entries are kept so that Undo moves back just these and leaves
            // the entries `into` already had.
            move.draws.push_back(draw.id);
        }
    }
    for (const LedgerPayment& p : data_.payments) {
        if (p.member == from) {
            move.payments.push_back(p.id);
        }
    }
    for (const LedgerPayout& p : data_.payouts) {
        if (p.member == from) {
            move.payouts.push_back(p.id);
        }
    }
    if (move.draws.empty() && move.payments.empty() && move.payouts.empty()) {
        return refusal(from + " has no entries in the ledger.");
    }
    return commit(move);
}

LedgerBook::Outcome LedgerBook::undo() {
    if (undo_.empty()) {
        return refusal("There is nothing to undo.");
    }
    if (!store_) {
        return refusal("The ledger is read only: nothing can be changed.");
    }
    StoreFailure failure;
    // On failure the step stays on the list and can be tried again.
    if (!store_->commit(undo_.back(), failure)) {
        return failure;
    }
    ApplyChange(data_, undo_.back());
    // No inverse of the undo is kept, so there is no redo. The step is removed last because both
    // calls above read it in place.
    undo_.pop_back();
    return std::nullopt;
}

// Compares text, so `date` must be written as the ledger writes it: 2026-12-16, not 16/12/2026.
bool LedgerBook::hasDrawOn(const std::string& date) const {
    return std::any_of(data_.draws.begin(), data_.draws.end(),
                       [&date](const LedgerDraw& d) { return d.date == date; });
}

} // namespace poolwise
