#pragma once
// Every change the organiser can make to the ledger, as data: the store
// commits one as one transaction, the book applies it to what it holds, and
// its inverse is what Undo commits.

#include "ledger/LedgerData.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace poolwise {

struct AddDraw {
    LedgerDraw draw;
};
struct RemoveDraw {
    EntryId id = 0;
};
// Many draws at once (an import): one transaction, one step of Undo.
struct AddDraws {
    std::vector<LedgerDraw> draws;
};
struct RemoveDraws {
    std::vector<EntryId> ids;
};
struct AddPayment {
    LedgerPayment payment;
};
struct RemovePayment {
    EntryId id = 0;
};
struct AddPayout {
    LedgerPayout payout;
};
struct RemovePayout {
    EntryId id = 0;
};
struct ChangeSettings {
    LedgerSettings settings;
};
// A draw's bonus, learnt after the draw was recorded, and its members'
// results and prizes with it.
struct SetBonus {
    EntryId id = 0;
    std::int32_t bonus = 0;
    std::vector<Participant> participants;
};
// The named entries of `from` become `into`'s: a merge, and its undoing.
struct MoveEntries {
    std::string from;
    std::string into;
    std::vector<EntryId> draws;
    std::vector<EntryId> payments;
    std::vector<EntryId> payouts;
};

using LedgerChange =
    std::variant<AddDraw, RemoveDraw, AddDraws, RemoveDraws, AddPayment, RemovePayment, AddPayout,
                 RemovePayout, ChangeSettings, SetBonus, MoveEntries>;

// Applies `change` to `data`. The change must fit the data (the book checks
// that first): an id to remove exists, an id to add does not.
void ApplyChange(LedgerData& data, const LedgerChange& change);

// The change that undoes `change` once it is applied to `before`.
LedgerChange InverseOf(const LedgerData& before, const LedgerChange& change);

} // namespace poolwise
