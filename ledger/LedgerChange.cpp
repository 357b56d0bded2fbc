/*
 * Defines what each kind of change does to the ledger in memory and which change takes it back.
 * ApplyChange serves both directions, since an inverse is itself a LedgerChange. InverseOf must
 * see the data before the change is applied, because what a delete or an edit loses survives only
 * in the inverse. Both rely on ids to find entries, and inserting keeps each list in id order.
 * LedgerNames stands apart and gathers the names found in the entries.
 */
#include "ledger/LedgerChange.h"

#include <algorithm>

namespace poolwise {
namespace {

// Entries stay in id order, so an undone delete returns to its place.
template <typename Entry> void insertById(std::vector<Entry>& entries, Entry entry) {
    // A binary search, so the entries must already be in id order. With ids 1, 2 and 4, entry 3
    // goes in before 4; a new highest id goes to the end, where LedgerBook::nextId looks for it.
    auto at = std::lower_bound(entries.begin(), entries.end(), entry.id,
                               [](const Entry& e, EntryId id) { return e.id < id; });
    entries.insert(at, std::move(entry));
}

// An id that is not there changes nothing.
template <typename Entry> void eraseById(std::vector<Entry>& entries, EntryId id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

// The id must exist, as the result of the search is dereferenced directly; LedgerBook checks ids
// before it commits a change. The reference points into `entries` and lasts only until that vector
// changes.
template <typename Entry> const Entry& findById(const std::vector<Entry>& entries, EntryId id) {
    return *std::find_if(entries.begin(), entries.end(),
                         [id](const Entry& e) { return e.id == id; });
}

bool listed(const std::vector<EntryId>& ids, EntryId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Joins several lambdas into one object, from which std::visit picks the one for the type held. A
// kind of change without a lambda does not compile, so a new kind must be handled in both
// ApplyChange and InverseOf.
template <typename... F> struct Overload : F... { using F::operator()...; };
template <typename... F> Overload(F...) -> Overload<F...>;

} // namespace

void ApplyChange(LedgerData& data, const LedgerChange& change) {
    std::visit(Overload{
                   [&](const AddDraw& c) { insertById(data.draws, c.draw); },
                   [&](const RemoveDraw& c) { eraseById(data.draws, c.id); },
                   [&](const AddDraws& c) {
                       // Inserted one by one by id, so the order of the draws within the change
                       // does not matter.
                       for (const LedgerDraw& draw : c.draws) {
                           insertById(data.draws, draw);
                       }
                   },
                   [&](const RemoveDraws& c) {
                       std::erase_if(data.draws,
                                     [&c](const LedgerDraw& d) { return listed(c.ids, d.id); });
                   },
                   [&](const AddPayment& c) { insertById(data.payments, c.payment); },
                   [&](const RemovePayment& c) { eraseById(data.payments, c.id); },
                   [&](const AddPayout& c) { insertById(data.payouts, c.payout); },
                   [&](const RemovePayout& c) { eraseById(data.payouts, c.id); },
                   [&](const ChangeSettings& c) { data.settings = c.settings; },
                   [&](const SetBonus& c) {
                       for (LedgerDraw& draw : data.draws) {
                           if (draw.id == c.id) {
                               draw.bonus = c.bonus;
                               // The whole list is replaced, which is why the inverse of SetBonus
                               // carries the old list in full.
                               draw.participants = c.participants;
                           }
                       }
                   },
                   [&](const MoveEntries& c) {
                       // An entry is renamed only if it is listed and also bears the name `from`.
                       // If A's payment 3 is merged into B, who already has payment 5, only 3 is
                       // listed, so taking the merge back leaves 5 with B.
                       for (LedgerDraw& draw : data.draws) {
                           if (!listed(c.draws, draw.id)) {
                               continue;
                           }
                           for (Participant& p : draw.participants) {
                               if (p.member == c.from) {
                                   p.member = c.into;
                               }
                           }
                       }
                       for (LedgerPayment& p : data.payments) {
                           if (listed(c.payments, p.id) && p.member == c.from) {
                               p.member = c.into;
                           }
                       }
                       for (LedgerPayout& p : data.payouts) {
                           if (listed(c.payouts, p.id) && p.member == c.from) {
                               p.member = c.into;
                           }
                       }
                   },
               },
               change);
}

// The lambdas name LedgerChange as their return type because std::visit needs the same type from
// all of them, while each builds a different kind.
LedgerChange InverseOf(const LedgerData& before, const LedgerChange& change) {
    return std::visit(
        Overload{
            [](const AddDraw& c) -> LedgerChange { return RemoveDraw{c.draw.id}; },
            [&](const RemoveDraw& c) -> LedgerChange {
                // Copies the whole draw, its id, stake and participants included, so that putting
                // it back restores it exactly and in its old place.
                return AddDraw{findById(before.draws, c.id)};
            },
            [](const AddDraws& c) -> LedgerChange {
                RemoveDraws inverse;
                for (const LedgerDraw& draw : c.draws) {
                    // Ids are enough here: taking back an addition needs nothing of the draws'
                    // content.
                    inverse.ids.push_back(draw.id);
                }
                return inverse;
            },
            [&](const RemoveDraws& c) -> LedgerChange {
                AddDraws inverse;
                for (EntryId id : c.ids) {
                    inverse.draws.push_back(findById(before.draws, id));
                }
                return inverse;
            },
            [](const AddPayment& c) -> LedgerChange { return RemovePayment{c.payment.id}; },
            [&](const RemovePayment& c) -> LedgerChange {
                return AddPayment{findById(before.payments, c.id)};
            },
            [](const AddPayout& c) -> LedgerChange { return RemovePayout{c.payout.id}; },
            [&](const RemovePayout& c) -> LedgerChange {
                return AddPayout{findById(before.payouts, c.id)};
            },
            [&](const ChangeSettings&) -> LedgerChange { return ChangeSettings{before.settings}; },
            [&](const SetBonus& c) -> LedgerChange {
                const LedgerDraw& draw = findById(before.draws, c.id);
                // Holds the earlier bonus, 0 if it was not known, with the results that went with
                // it.
                return SetBonus{c.id, draw.bonus, draw.participants};
            },
            [](const MoveEntries& c) -> LedgerChange {
                // The same ids with the names exchanged. This restores the entries only if no
                // listed draw had both names before, which LedgerBook::merge makes sure of.
                return MoveEntries{c.into, c.from, c.draws, c.payments, c.payouts};
            },
        },
        change);
}

std::vector<std::string> LedgerNames(const LedgerData& data) {
    std::vector<std::string> names;
    for (const LedgerDraw& draw : data.draws) {
        for (const Participant& p : draw.participants) {
            names.push_back(p.member);
        }
    }
    for (const LedgerPayment& p : data.payments) {
        names.push_back(p.member);
    }
    for (const LedgerPayout& p : data.payouts) {
        names.push_back(p.member);
    }
    // unique removes only neighbouring duplicates, so the names are sorted first: B, A, B becomes
    // A, B, B and then A, B. The order is by bytes, which puts capitals before small letters.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace poolwise
