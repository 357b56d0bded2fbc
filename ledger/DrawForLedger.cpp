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
    const int members = std::clamp(main.MemberCount, 0, MaxMembers);
    for (int member = 0; member < members; ++member) {
        const auto m = static_cast<std::size_t>(member);
        PlayingLine& line = lines.emplace_back();
        line.member = cp1252::toUtf8(main.MemberNames[m]);
        for (std::size_t i = 0; i < NumbersPerLine; ++i) {
            line.numbers[i] = main.MemberNumbers[m][i] + 1;
        }
    }
    return lines;
}

} // namespace poolwise
