/*
 * Keeps the ledger window's tables and commands in step with one LedgerBook, talking to the screen
 * through ui_ alone. Ledger changes follow one path: the user's choice or typed form is checked,
 * asked for again while unsound where a form allows it, and handed to the book, whose outcome ends
 * in a refresh. Without a book, set by setBook, the commands do nothing. The lines and prize table
 * from setSyndicate are shared state too: they decide who is a current member, the order of names
 * and how new draws are checked.
 */
#include "ledger/LedgerWindowLogic.h"

#include "ledger/DrawCsv.h"
#include "ledger/DrawImport.h"
#include "ledger/LedgerCsv.h"
#include "ledger/LedgerDate.h"
#include "ledger/LedgerReport.h"
#include "ledger/Money.h"

#include <algorithm>

namespace poolwise {
namespace {

// A bonus of 0 means not yet known and is left out, so the text is "3 9 17 20 31 44" without one
// and "3 9 17 20 31 44 + 8" with it. The draws table and the questions about a draw use the same
// text.
std::string numbersText(const LedgerDraw& draw) {
    std::string text;
    for (std::int32_t n : draw.numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(n);
    }
    if (draw.bonus > 0) {
        text += " + " + std::to_string(draw.bonus);
    }
    return text;
}

// Six different numbers from 1 to 49, and a bonus that is none of them (or
// not yet known).
bool soundNumbers(const NumberRow& numbers, std::int32_t bonus) {
    std::vector<std::int32_t> all(numbers.begin(), numbers.end());
    // An unknown bonus stays out of the list, since its 0 would fail the range test below.
    if (bonus != 0) {
        all.push_back(bonus);
    }
    for (std::int32_t n : all) {
        if (n < 1 || n > HighestNumber) {
            return false;
        }
    }
    // adjacent_find compares neighbours only, so equal numbers must first be sorted side by side.
    // With 3 9 17 20 31 44 and bonus 17, the sorted list holds 17 17 and the row is refused.
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) == all.end();
}

} // namespace

void LedgerWindowLogic::setBook(LedgerData data, ChangeStore* store) {
    // Replaces any book held before. Nothing is redrawn here, so the window shows the new ledger
    // only after a refresh.
    book_.emplace(std::move(data), store);
}

void LedgerWindowLogic::setSyndicate(std::vector<PlayingLine> lines,
                                     const std::array<std::uint32_t, PrizeTiers>& payout) {
    lines_ = std::move(lines);
    payout_ = payout;
}

std::vector<std::string> LedgerWindowLogic::currentNames() const {
    std::vector<std::string> names;
    for (const PlayingLine& line : lines_) {
        names.push_back(line.member);
    }
    return names;
}

// Current members come first in syndicate order, and a ledger name is added only when it is not
// among them, so nobody is listed in both groups. The first name is the default choice in money
// and ShowStatement.
std::vector<std::string> LedgerWindowLogic::everyName() const {
    std::vector<std::string> names = currentNames();
    if (book_) {
        for (const std::string& name : LedgerNames(book_->data())) {
            if (!isCurrent(name)) {
                names.push_back(name);
            }
        }
    }
    return names;
}

// Names are compared exactly, so "Ann" and "ann" count as two people, one of whom may then appear
// as a former member.
bool LedgerWindowLogic::isCurrent(const std::string& name) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&name](const PlayingLine& l) { return l.member == name; });
}

MessageAnswer LedgerWindowLogic::warn(const std::string& text, MessageButtons buttons) {
    return ui_.showMessage({LedgerTitle, text, MessageIcon::Warning, buttons});
}

// An outcome that holds a value is a failure and an empty one is success. The refresh runs in both
// cases, so the window shows the book as it stands even after a change that failed.
void LedgerWindowLogic::report(const LedgerBook::Outcome& outcome) {
    if (outcome) {
        ui_.showMessage({LedgerTitle, outcome->text, MessageIcon::Warning, MessageButtons::Ok,
                         outcome->reason.empty() ? std::string() : "Reason: " + outcome->reason});
    }
    refresh();
}

// Rebuilds every table from the book instead of patching rows, so a command need not know which
// rows its change touched. Without a book the controls keep what they last showed.
void LedgerWindowLogic::refresh() {
    if (!book_) {
        return;
    }
    const LedgerData& data = book_->data();
    const LedgerTotals totals = ComputeTotals(data);

    std::vector<DrawRow> draws;
    draws.reserve(data.draws.size());
    for (const LedgerDraw& draw : data.draws) {
        const DrawMoney money = MoneyOfDraw(draw);
        draws.push_back({draw.id, draw.date, numbersText(draw),
                         std::to_string(draw.participants.size()), FormatPence(money.stakes),
                         FormatPence(money.winnings)});
    }
    ui_.showDraws(draws);

    // The syndicate's members in its order, then former members.
    std::vector<MemberRow> members;
    auto rowOf = [](const MemberMoney& m, bool former) {
        return MemberRow{m.name,
                         FormatPence(m.paid),
                         FormatPence(m.stakes),
                         FormatPence(m.winnings),
                         FormatPence(m.paidOut),
                         BalanceText(m.balance()),
                         m.balance() < 0,
                         former};
    };
    for (const PlayingLine& line : lines_) {
        // A member with nothing in the ledger yet is missing from the totals, but still gets a
        // row, made from the name alone.
        auto found = std::find_if(totals.members.begin(), totals.members.end(),
                                  [&line](const MemberMoney& m) { return m.name == line.member; });
        members.push_back(
            rowOf(found != totals.members.end() ? *found : MemberMoney{line.member}, false));
    }
    for (const MemberMoney& m : totals.members) {
        if (!isCurrent(m.name)) {
            members.push_back(rowOf(m, true));
        }
    }
    ui_.showMembers(members);

    std::vector<EntryRow> entries;
    for (const LedgerPayment& p : data.payments) {
        entries.push_back(
            {EntryRow::Kind::Payment, p.id, p.date, p.member, FormatPence(p.amount), p.note});
    }
    for (const LedgerPayout& p : data.payouts) {
        entries.push_back(
            {EntryRow::Kind::Payout, p.id, p.date, p.member, FormatPence(p.amount), {}});
    }
    // Dates are year-first text, so comparing them as strings puts them in time order. The stable
    // sort keeps entries of one day as they were added above: payments before payouts, each in the
    // book's order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const EntryRow& a, const EntryRow& b) { return a.date < b.date; });
    ui_.showEntries(entries);

    ui_.setKittyText("Kitty " + FormatPence(totals.kitty()) + " = members' balances " +
                     FormatPence(totals.sumOfBalances()) + " + pence left over from shares " +
                     FormatPence(totals.leftover));
    ui_.showSettings(data.settings);
    // Asked anew at each refresh, so the Undo command follows what the book can take back after
    // each change.
    ui_.enableCommands(!book_->readOnly(), book_->canUndo());
}

// Needs a book, which both callers check first. The result is false when the user declines a
// second draw on the date as well as when the book fails to record it; only the failure brings a
// message.
bool LedgerWindowLogic::recordOnDate(LedgerDraw draw) {
    if (book_->hasDrawOn(draw.date) &&
        warn("A draw on " + draw.date + " is already in the ledger.\nRecord a second one?",
             MessageButtons::YesNo) != MessageAnswer::Yes) {
        return false;
    }
    const LedgerBook::Outcome outcome = book_->recordDraw(std::move(draw));
    report(outcome);
    return !outcome;
}

void LedgerWindowLogic::AddDraw() {
    if (!book_) {
        return;
    }
    DrawForm proposed;
    proposed.date = ui_.today();
    proposed.numbers = {1, 2, 3, 4, 5, 6};
    proposed.members = currentNames();
    // Everyone starts as playing; the user clears those who sat the draw out.
    proposed.playing.assign(proposed.members.size(), true);
    std::optional<DrawForm> form = ui_.askDraw(proposed);
    // A rejected form is shown again as the user filled it in, so one mistake does not cost the
    // rest of the typing. Cancelling leaves form empty and ends the loop.
    while (form) {
        if (!IsLedgerDate(form->date)) {
            warn("The date must be a date (YYYY-MM-DD).");
        } else if (!soundNumbers(form->numbers, form->bonus)) {
            warn("The six numbers must be different numbers from 1 to 49, and the bonus, if "
                 "known, another of them.");
        } else {
            break;
        }
        form = ui_.askDraw(*form);
    }
    if (!form) {
        return;
    }
    std::vector<PlayingLine> playing;
    // Ticks match lines by position, which works because the proposed names were taken from lines_
    // in order. With three members and ticks yes, no, yes, the first and third lines are checked.
    // Reordering the names in the form would credit the wrong people.
    for (std::size_t i = 0; i < lines_.size() && i < form->playing.size(); ++i) {
        if (form->playing[i]) {
            playing.push_back(lines_[i]);
        }
    }
    LedgerDraw draw;
    draw.date = form->date;
    draw.numbers = form->numbers;
    draw.bonus = form->bonus;
    draw.participants = CheckDrawForLedger(form->numbers, form->bonus, playing, payout_);
    recordOnDate(std::move(draw));
}

// Asks only for the date, since the numbers and results come from the check already made. False
// means nothing was recorded: no book, the date question cancelled, or a refusal in recordOnDate.
bool LedgerWindowLogic::RecordChecked(const CheckedDraw& checked) {
    if (!book_) {
        return false;
    }
    std::optional<std::string> date = ui_.askDrawDate(ui_.today());
    while (date && !IsLedgerDate(*date)) {
        warn("The date must be a date (YYYY-MM-DD).");
        date = ui_.askDrawDate(*date);
    }
    if (!date) {
        return false;
    }
    LedgerDraw draw = LedgerDrawFromCheck(checked);
    draw.date = *date;
    return recordOnDate(std::move(draw));
}

// One dialogue serves both directions. The amount is positive either way, and only the book method
// called at the end tells a payment from a payout.
void LedgerWindowLogic::money(bool payout) {
    if (!book_) {
        return;
    }
    const std::vector<std::string> names = everyName();
    if (names.empty()) {
        warn("The syndicate has no members to record it for.");
        return;
    }
    MoneyForm proposed{names.front(), ui_.today(), {}, {}};
    const LedgerSelection chosen = ui_.selection();
    // A row chosen in the members' table replaces the first name as the proposal; a selection in
    // another table has no say.
    if (chosen.table == LedgerSelection::Table::Members && !chosen.member.empty()) {
        proposed.member = chosen.member;
    }
    std::optional<MoneyForm> form = ui_.askMoney(payout, names, proposed);
    std::optional<Pence> amount;
    while (form) {
        // Parsed afresh on each round. When the loop ends with a form still present, amount holds
        // a value above zero, which the dereferences below rely on.
        amount = ParsePence(form->amount);
        if (!IsLedgerDate(form->date)) {
            warn("The date must be a date (YYYY-MM-DD).");
        } else if (std::find(names.begin(), names.end(), form->member) == names.end()) {
            warn("Choose a member from the list.");
        } else if (!amount || *amount == 0) {
            warn("\"" + form->amount + "\" is not an amount of money; type one such as 12.50.");
        } else {
            break;
        }
        form = ui_.askMoney(payout, names, *form);
    }
    if (!form) {
        return;
    }
    if (payout) {
        // A payout carries no note, so whatever the form holds in that field is dropped.
        report(book_->recordPayout({0, form->member, form->date, *amount}));
    } else {
        report(book_->recordPayment({0, form->member, form->date, *amount, form->note}));
    }
}

void LedgerWindowLogic::RecordPayment() {
    money(false);
}

void LedgerWindowLogic::RecordPayout() {
    money(true);
}

// Only a draw, payment or payout can be deleted. A break in the switch leads to the closing
// advice, which covers no selection and a draw id the book does not hold; the other branches
// return on their own.
void LedgerWindowLogic::Delete() {
    if (!book_) {
        return;
    }
    const LedgerSelection chosen = ui_.selection();
    const LedgerData& data = book_->data();
    switch (chosen.table) {
    case LedgerSelection::Table::Draws: {
        auto draw = std::find_if(data.draws.begin(), data.draws.end(),
                                 [&chosen](const LedgerDraw& d) { return d.id == chosen.id; });
        if (draw == data.draws.end()) {
            break;
        }
        if (warn("Delete the draw of " + draw->date + " (" + numbersText(*draw) +
                     ") from the ledger?",
                 MessageButtons::YesNo) == MessageAnswer::Yes) {
            report(book_->deleteDraw(chosen.id));
        }
        return;
    }
    case LedgerSelection::Table::Entries: {
        // Payments and payouts share one table, so the row's kind decides which of the two delete
        // methods gets the id.
        const bool payout = chosen.kind == EntryRow::Kind::Payout;
        if (warn(payout ? "Delete this payout from the ledger?"
                        : "Delete this payment from the ledger?",
                 MessageButtons::YesNo) == MessageAnswer::Yes) {
            report(payout ? book_->deletePayout(chosen.id) : book_->deletePayment(chosen.id));
        }
        return;
    }
    case LedgerSelection::Table::Members:
        warn("Members are added and deleted in the main window; the ledger keeps a former "
             "member's history. Use Merge Into… to join it to a member.");
        return;
    case LedgerSelection::Table::None:
        break;
    }
    warn("Choose a draw, a payment or a payout to delete.");
}

void LedgerWindowLogic::SetBonus() {
    if (!book_) {
        return;
    }
    const LedgerSelection chosen = ui_.selection();
    const LedgerData& data = book_->data();
    // The table is tested together with the id, so that the id of a chosen payment is not taken
    // for a draw with the same number.
    const auto draw = std::find_if(data.draws.begin(), data.draws.end(), [&](const LedgerDraw& d) {
        return chosen.table == LedgerSelection::Table::Draws && d.id == chosen.id;
    });
    if (draw == data.draws.end()) {
        warn("Choose the draw whose bonus is now known.");
        return;
    }
    if (draw->bonus != 0) {
        warn("The bonus of the draw of " + draw->date + " is already known.");
        return;
    }
    const std::string asked = draw->date + ": " + numbersText(*draw);
    std::optional<std::int32_t> bonus = ui_.askBonus(asked);
    // soundNumbers lets 0 pass as "not yet known", so it is refused separately. For a draw of 3 9
    // 17 20 31 44, a bonus of 9 is asked for again and 8 is accepted.
    while (bonus && (*bonus == 0 || !soundNumbers(draw->numbers, *bonus))) {
        warn("The bonus must be a number from 1 to 49 that is not one of the six.");
        bonus = ui_.askBonus(asked);
    }
    if (!bonus) {
        return;
    }
    std::vector<std::string> unchecked;
    std::vector<Participant> participants =
        ParticipantsWithBonus(*draw, *bonus, lines_, payout_, unchecked);
    // Copied before the change, because draw points into the book's own data, which setBonus
    // alters, and the message below still needs the date.
    const std::string date = draw->date;
    const LedgerBook::Outcome outcome = book_->setBonus(draw->id, *bonus, std::move(participants));
    report(outcome);
    // These names are told only once the bonus is recorded; after a failure, report has already
    // said what happened.
    if (!outcome && !unchecked.empty()) {
        std::string names;
        for (const std::string& name : unchecked) {
            names += (names.empty() ? "" : ", ") + name;
        }
        warn("The bonus of the draw of " + date + " is recorded. " + names +
             " matched five numbers, but the line is no longer in the syndicate, so the result "
             "stays five numbers.");
    }
}

void LedgerWindowLogic::Undo() {
    if (book_ && book_->canUndo()) {
        report(book_->undo());
    }
}

void LedgerWindowLogic::MergeInto() {
    if (!book_) {
        return;
    }
    const LedgerSelection chosen = ui_.selection();
    // Only a former member can be merged away, and only current members are offered as the target.
    if (chosen.table != LedgerSelection::Table::Members || chosen.member.empty() ||
        isCurrent(chosen.member)) {
        warn("Choose a former member to merge into a member of the syndicate.");
        return;
    }
    const std::vector<std::string> names = currentNames();
    if (names.empty()) {
        warn("The syndicate has no members to merge into.");
        return;
    }
    const std::optional<std::string> into = ui_.askMergeTarget(chosen.member, names);
    if (!into) {
        return;
    }
    report(book_->merge(chosen.member, *into));
}

void LedgerWindowLogic::ChangeSettings(const std::string& stakeText, ShareRule rule) {
    if (!book_) {
        return;
    }
    const std::optional<Pence> stake = ParsePence(stakeText);
    if (!stake) {
        warn("\"" + stakeText + "\" is not an amount of money; type one such as 1.00.");
        // Puts the stored stake and share rule back in the controls, in place of the text that
        // could not be read. A stake of zero is accepted here, unlike an amount in money.
        refresh();
        return;
    }
    report(book_->changeSettings({*stake, rule}));
}

void LedgerWindowLogic::ImportDraws() {
    if (!book_) {
        return;
    }
    const std::optional<ImportFile> file = ui_.askImportFile();
    if (!file) {
        return;
    }
    if (!file->reason.empty()) {
        ui_.showMessage({LedgerTitle, "\u201c" + file->name + "\u201d could not be read.",
                         MessageIcon::Warning, MessageButtons::Ok, "Reason: " + file->reason});
        return;
    }
    const DrawCsvResult read = ReadDrawCsv(file->text);
    // One bad line refuses the whole file, before any draw is checked or recorded.
    if (!read.ok()) {
        warn("Line " + std::to_string(read.errorLine) + " of \u201c" + file->name +
             "\u201d: " + read.error + "\nNothing was imported.");
        return;
    }
    // Every member of the syndicate now takes part in each draw imported.
    ImportPlan plan;
    // 300 draws are checked without a progress box, 301 with one.
    if (read.draws.size() > ImportProgressRows) {
        const int steps = static_cast<int>(read.draws.size());
        ui_.beginProgress("Checking " + std::to_string(steps) + " draws\u2026", steps);
        plan = PlanImport(read.draws, book_->data(), lines_, payout_, [this](std::size_t done) {
            return ui_.advanceProgress(static_cast<int>(done));
        });
        // The last step is the recording itself, which cannot be cut short.
        const bool cancelled = plan.cancelled || !ui_.advanceProgress(steps);
        // Closed before the cancelled test, so the box goes away on both paths. A cancelled import
        // leaves the ledger as it was, since the plan has not reached the book yet.
        ui_.endProgress();
        if (cancelled) {
            return;
        }
    } else {
        plan = PlanImport(read.draws, book_->data(), lines_, payout_);
    }
    const LedgerBook::Outcome outcome = book_->recordDraws(plan.draws);
    if (outcome) {
        report(outcome);
        return;
    }
    // Comes before the summary, so the new draws are already in the tables while the user reads
    // it.
    refresh();
    ui_.showMessage(
        {LedgerTitle, ImportSummary(plan), MessageIcon::Information, MessageButtons::Ok});
}

void LedgerWindowLogic::ShowStatement() {
    if (!book_) {
        return;
    }
    const std::vector<std::string> names = everyName();
    if (names.empty()) {
        warn("The ledger has no members yet, so there is no statement to show.");
        return;
    }
    const LedgerSelection chosen = ui_.selection();
    // The chosen name counts only if it is in the list offered; otherwise the statement opens on
    // the first name.
    const bool member = chosen.table == LedgerSelection::Table::Members &&
                        std::find(names.begin(), names.end(), chosen.member) != names.end();
    ui_.showStatementView(names, member ? chosen.member : names.front());
}

void LedgerWindowLogic::ExportLedger() {
    if (book_) {
        // Reads the book without changing it, so it works on a read-only ledger too. The second
        // text is only the ending of the proposed file name.
        ui_.saveFile("Export Ledger", "ledger.csv", LedgerCsv(book_->data()));
    }
}

void LedgerWindowLogic::PrintSummary() {
    if (book_) {
        ui_.print(SummaryReport(book_->data(), currentNames(), ui_.today()));
    }
}

} // namespace poolwise
