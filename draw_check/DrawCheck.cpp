/*
 * Checks every member's line against the draw chosen in the boxes and shows the winners.
 * Button2Click first turns typed texts into chosen items, copies the draw into the shared lottery
 * record and has IsSoundDraw judge it; a bad draw ends there with a message. Otherwise TierOfLine
 * rates each member, the prizes add up in TotalWinnings, and the finished check replaces the one
 * that lastCheck returns.
 */
#include "draw_check/DrawWindowLogic.h"
#include "draw_check/LineCheck.h"
#include "syndicate/Cp1252.h"
#include "syndicate/Format.h"

#include <algorithm>
#include <optional>

namespace poolwise {
namespace {

using Tier = LineTier;

std::string lineFor(Tier tier, const std::string& name, std::uint32_t prize) {
    switch (tier) {
    case TierThree:
        // Shows the prize it adds, which the simulation window may have changed.
        return Format("%s has a 3 number match, winning £%d", name, prize);
    case TierFour:
        return Format("%s has a 4 number match, winning £?", name);
    case TierFive:
        return Format("%s has a 5 number match, winning £?", name);
    case TierFiveAndBonus:
        return Format("%s has a 5 number + bonus match, winning £?", name);
    case TierSix:
        return Format("%s has a 6 number match, winning £?", name);
    }
    return {};
}

} // namespace

// A total of 100 is still shown as an amount; from 101 the text asks for a check instead.
std::string TotalWinningsText(std::uint64_t total) {
    if (total > 100) {
        return "Check this weeks payouts!!";
    }
    return Format("Total winnings = £%d", total);
}

void DrawWindowLogic::ShowDrawProblem() {
    ui_.showMessage({"Whoops",
                     "There was a problem with the numbers.\n"
                     "The most likely cause is at least one number is duplicated.\n"
                     "Please check your entries, then try again.",
                     MessageIcon::Warning, MessageButtons::Ok});
}

void DrawWindowLogic::Button2Click() {
    // The boxes' texts are what the user sees: a valid number typed rather
    // than chosen is checked as that number.
    chooseItemsFromTexts();

    // The shared total and draw change even when the draw is then refused; the shown results and
    // checked_ do not.
    lottery_.TotalWinnings = 0;
    DrawRecord& draw = lottery_.Record;
    for (int box = 0; box < NumbersPerLine; ++box) {
        draw.Drawn[static_cast<std::size_t>(box)] = ui_.chosenItem(box);
    }
    draw.Bonus = ui_.chosenItem(BonusBox);
    if (!IsSoundDraw(draw.Drawn, draw.Bonus)) {
        // The last good result stays on view while the user corrects the numbers.
        ShowDrawProblem();
        return;
    }

    ui_.clearResults();
    // Built aside and stored only at the end, so lastCheck never gives a half-filled check.
    CheckedDraw checked;
    for (std::size_t i = 0; i < NumbersPerLine; ++i) {
        checked.drawn[i] = NumberFor(draw.Drawn[i]);
    }
    checked.bonus = NumberFor(draw.Bonus);
    // Keeps the index within the member arrays whatever the count holds.
    const int members = std::clamp(main_.MemberCount, 0, MaxMembers);
    for (int member = 0; member < members; ++member) {
        const auto m = static_cast<std::size_t>(member);
        const std::optional<Tier> tier = TierOfLine(main_.MemberNumbers[m], draw.Drawn, draw.Bonus);
        // Members without a win are kept too, with tier -1 and prize 0, but get no result line.
        CheckedDraw::Member& kept = checked.members.emplace_back();
        kept.name = cp1252::toUtf8(main_.MemberNames[m]);
        for (std::size_t i = 0; i < NumbersPerLine; ++i) {
            kept.numbers[i] = NumberFor(main_.MemberNumbers[m][i]);
        }
        if (!tier) {
            continue;
        }
        const std::uint32_t prize = draw.Payout[*tier];
        kept.tier = static_cast<int>(*tier);
        kept.prize = prize;
        lottery_.TotalWinnings += prize;
        const std::string line = lineFor(*tier, kept.name, prize);
        // The message comes before the member's line is appended, once for each such member.
        if (*tier == TierFiveAndBonus || *tier == TierSix) {
            ui_.showMessage({"Check this weeks payouts", "This is possibly a big win!",
                             MessageIcon::Warning, MessageButtons::Ok});
        }
        ui_.appendResult(line);
    }
    ui_.setTotalText(TotalWinningsText(lottery_.TotalWinnings));
    checked_ = std::move(checked);
}

} // namespace poolwise
