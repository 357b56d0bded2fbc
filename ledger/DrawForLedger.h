#pragma once
// A draw checked for the ledger by the draw check's own rules: who took part,
// the tier each line reached and its prize in pence.

#include "ledger/LedgerData.h"
#include "syndicate/SharedState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace poolwise {

struct CheckedDraw;

struct PlayingLine {
    std::string member;  // UTF-8
    NumberRow numbers{}; // the numbers themselves, 1..49
};

// The participants of a draw of `numbers` and `bonus` (1..49; a bonus of 0
// is not yet known and matches nothing), prizes from the prize table in
// pounds.
std::vector<Participant> CheckDrawForLedger(const NumberRow& numbers, std::int32_t bonus,
                                            const std::vector<PlayingLine>& lines,
                                            const std::array<std::uint32_t, PrizeTiers>& payout);

// `draw`'s participants once its bonus (1..49) is known. The ledger keeps
// members' results, not their lines: only a line that matched five numbers
// can gain by the bonus, and its sixth number is taken from the member's
// line in the syndicate now, if that line still matches those five. Members
// matching five whose line is not found keep their result and are named in
// `unchecked`.
std::vector<Participant> ParticipantsWithBonus(const LedgerDraw& draw, std::int32_t bonus,
                                               const std::vector<PlayingLine>& lines,
                                               const std::array<std::uint32_t, PrizeTiers>& payout,
                                               std::vector<std::string>& unchecked);

// The draw the draw window checked, as a ledger draw (no id or date yet).
LedgerDraw LedgerDrawFromCheck(const CheckedDraw& checked);

// The syndicate's members now, with their lines, from the main window's snapshot.
std::vector<PlayingLine> SyndicateLines(const MainState& main);

} // namespace poolwise
