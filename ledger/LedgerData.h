#pragma once
// What the ledger holds: the draws the syndicate played, with who took part
// and what each won, the payments members made and the winnings paid out to
// them, and the settings for the next draw. Members are known by name
// (UTF-8); amounts are whole pence.

#include "ledger/Money.h"
#include "syndicate/SharedState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace poolwise {

using EntryId = std::int64_t;

enum class ShareRule : int {
    Equal = 0,    // the winnings shared equally among the draw's members
    ToWinner = 1, // each prize to the member whose line won it
};

struct LedgerSettings {
    Pence stakePerLine = 100;
    ShareRule shareRule = ShareRule::Equal;
    friend bool operator==(const LedgerSettings&, const LedgerSettings&) = default;
};

struct Participant {
    std::string member;
    int tier = -1; // 0..4 as in the prize table; -1 for no prize
    Pence prize = 0;
    friend bool operator==(const Participant&, const Participant&) = default;
};

struct LedgerDraw {
    EntryId id = 0;
    std::string date;                       // YYYY-MM-DD
    NumberRow numbers{};                    // the numbers themselves, 1..49
    std::int32_t bonus = 0;                 // 1..49; 0 while not known
    Pence stakePerLine = 0;                 // the setting when the draw was recorded
    ShareRule shareRule = ShareRule::Equal; // likewise
    // One for each line played: a member with two lines appears twice.
    std::vector<Participant> participants;
    friend bool operator==(const LedgerDraw&, const LedgerDraw&) = default;
};

struct LedgerPayment {
    EntryId id = 0;
    std::string member;
    std::string date;
    Pence amount = 0;
    std::string note;
    friend bool operator==(const LedgerPayment&, const LedgerPayment&) = default;
};

struct LedgerPayout {
    EntryId id = 0;
    std::string member;
    std::string date;
    Pence amount = 0;
    friend bool operator==(const LedgerPayout&, const LedgerPayout&) = default;
};

// Entries of each kind in the order they were made (by id).
struct LedgerData {
    LedgerSettings settings;
    std::vector<LedgerDraw> draws;
    std::vector<LedgerPayment> payments;
    std::vector<LedgerPayout> payouts;
    friend bool operator==(const LedgerData&, const LedgerData&) = default;
};

// Every name the ledger's entries hold, sorted.
std::vector<std::string> LedgerNames(const LedgerData& data);

} // namespace poolwise
