#include "draw_check/DrawWindowLogic.h"
#include "syndicate/Cp1252.h"
#include "syndicate/Format.h"

#include <algorithm>
#include <optional>

namespace poolwise {
namespace {

// Tiers in the order of the prize table.
enum Tier : std::size_t { Three, Four, Five, FiveAndBonus, Six };

bool holds(const NumberRow& row, std::int32_t number) {
    return std::find(row.begin(), row.end(), number) != row.end();
}

// Every pair of equal numbers counts once; the bonus takes no part.
int countMatches(const NumberRow& line, const NumberRow& drawn) {
    int matches = 0;
    for (std::int32_t mine : line) {
        matches += static_cast<int>(std::count(drawn.begin(), drawn.end(), mine));
    }
    return matches;
}

std::optional<Tier> tierFor(const NumberRow& line, const DrawRecord& draw) {
    switch (countMatches(line, draw.Drawn)) {
    case 3:
        return Three;
    case 4:
        return Four;
    case 5:
        return holds(line, draw.Bonus) ? FiveAndBonus : Five;
    case 6:
        return Six;
    default:
        return std::nullopt;
    }
}

std::string lineFor(Tier tier, const std::string& name, std::uint32_t prize) {
    switch (tier) {
    case Three:
        // Shows the prize it adds, which the simulation window may have changed.
        return Format("%s has a 3 number match, winning £%d", name, prize);
    case Four:
        return Format("%s has a 4 number match, winning £?", name);
    case Five:
        return Format("%s has a 5 number match, winning £?", name);
    case FiveAndBonus:
        return Format("%s has a 5 number + bonus match, winning £?", name);
    case Six:
        return Format("%s has a 6 number match, winning £?", name);
    }
    return {};
}

// Seven numbers from the list, none missing and none repeated: the bonus
// may not repeat a main number either.
bool isSoundDraw(const DrawRecord& draw) {
    std::array<std::int32_t, DrawBoxes> all{};
    std::copy(draw.Drawn.begin(), draw.Drawn.end(), all.begin());
    all[BonusBox] = draw.Bonus;
    if (std::find(all.begin(), all.end(), -1) != all.end()) {
        return false;
    }
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) == all.end();
}

} // namespace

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

    lottery_.TotalWinnings = 0;
    DrawRecord& draw = lottery_.Record;
    for (int box = 0; box < NumbersPerLine; ++box) {
        draw.Drawn[static_cast<std::size_t>(box)] = ui_.chosenItem(box);
    }
    draw.Bonus = ui_.chosenItem(BonusBox);
    if (!isSoundDraw(draw)) {
        // The last good result stays on view while the user corrects the numbers.
        ShowDrawProblem();
        return;
    }

    ui_.clearResults();
    CheckedDraw checked;
    for (std::size_t i = 0; i < NumbersPerLine; ++i) {
        checked.drawn[i] = NumberFor(draw.Drawn[i]);
    }
    checked.bonus = NumberFor(draw.Bonus);
    const int members = std::clamp(main_.MemberCount, 0, MaxMembers);
    for (int member = 0; member < members; ++member) {
        const auto m = static_cast<std::size_t>(member);
        const std::optional<Tier> tier = tierFor(main_.MemberNumbers[m], draw);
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
        if (*tier == FiveAndBonus || *tier == Six) {
            ui_.showMessage({"Check this weeks payouts", "This is possibly a big win!",
                             MessageIcon::Warning, MessageButtons::Ok});
        }
        ui_.appendResult(line);
    }
    ui_.setTotalText(TotalWinningsText(lottery_.TotalWinnings));
    checked_ = std::move(checked);
}

} // namespace poolwise
