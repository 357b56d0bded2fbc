/*
 * Turns lines and draws into the participants a ledger draw holds. TierOfLine judges each line,
 * and the tier it gives picks the prize from a table in pounds, which becomes pence here.
 * CheckDrawForLedger does this for a whole draw, while ParticipantsWithBonus revises stored
 * results once a bonus is known. The other two functions convert the draw window's result and the
 * main window's snapshot into these types.
 */
#include "ledger/DrawForLedger.h"

#include "draw_check/DrawWindowLogic.h"
#include "draw_check/LineCheck.h"
#include "syndicate/Cp1252.h"

#include <algorithm>

namespace poolwise {

std::vector<Participant> CheckDrawForLedger(const NumberRow& numbers, std::int32_t bonus,
                                            const std::vector<PlayingLine>& lines,
                                            const std::array<std::uint32_t, PrizeTiers>& payout) {
    std::vector<Participant> participants;
    participants.reserve(lines.size());
    // A line that reaches no tier still gives a participant, since a member pays the stake for
    // taking part. A payout of 40 in the table becomes a prize of 4000 pence.
    for (const PlayingLine& line : lines) {
        Participant& p = participants.emplace_back();
        p.member = line.member;
        if (const auto tier = TierOfLine(line.numbers, numbers, bonus)) {
            p.tier = static_cast<int>(*tier);
            p.prize = static_cast<Pence>(payout[*tier]) * 100;
        }
    }
    return participants;
}

std::vector<Participant> ParticipantsWithBonus(const LedgerDraw& draw, std::int32_t bonus,
                                               const std::vector<PlayingLine>& lines,
                                               const std::array<std::uint32_t, PrizeTiers>& payout,
                                               std::vector<std::string>& unchecked) {
    // Works on a copy, so the number and order of participants stay as in `draw`, which
    // LedgerBook::setBonus relies on.
    std::vector<Participant> participants = draw.participants;
    for (Participant& p : participants) {
        if (p.tier != static_cast<int>(TierFive)) {
            continue;
        }
        // The bonus of 0 judges the line by the six drawn numbers alone. A line changed since the
        // draw so that it no longer matches five is passed over.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const PlayingLine& l) {
            return l.member == p.member && TierOfLine(l.numbers, draw.numbers, 0) == TierFive;
        });
        if (line == lines.end()) {
            // Added to what the caller's list already holds; the list is not cleared first.
            unchecked.push_back(p.member);
        } else if (TierOfLine(line->numbers, draw.numbers, bonus) == TierFiveAndBonus) {
            p.tier = static_cast<int>(TierFiveAndBonus);
            p.prize = static_cast<Pence>(payout[TierFiveAndBonus]) * 100;
        }
    }
    return participants;
}

LedgerDraw LedgerDrawFromCheck(const CheckedDraw& checked) {
    LedgerDraw draw;
    draw.numbers = checked.drawn;
    draw.bonus = checked.bonus;
    for (const CheckedDraw::Member& member : checked.members) {
        draw.participants.push_back(
            {member.name, member.tier, static_cast<Pence>(member.prize) * 100});
    }
    return draw;
}

std::vector<PlayingLine> SyndicateLines(const MainState& main) {
    std::vector<PlayingLine> lines;
    // Keeps the index within the member arrays whatever count the snapshot holds.
    const int members = std::clamp(main.MemberCount, 0, MaxMembers);
    for (int member = 0; member < members; ++member) {
        const auto m = static_cast<std::size_t>(member);
        PlayingLine& line = lines.emplace_back();
        line.member = cp1252::toUtf8(main.MemberNames[m]);
        for (std::size_t i = 0; i < NumbersPerLine; ++i) {
            // The snapshot counts numbers from 0, so 0 becomes 1 and 48 becomes 49.
            line.numbers[i] = main.MemberNumbers[m][i] + 1;
        }
    }
    return lines;
}

} // namespace poolwise
