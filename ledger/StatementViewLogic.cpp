/*
 * Checks what the window asks for, builds the statement and hands it back through the controls as
 * text, CSV or a report. open() must come first, as it supplies the ledger that Show() reads;
 * export and print then use the last statement built, not the dates typed since.
 */
#include "ledger/StatementViewLogic.h"

#include "ledger/LedgerCsv.h"
#include "ledger/LedgerDate.h"
#include "syndicate/Messages.h"

#include <algorithm>

namespace poolwise {

std::string FileNamePart(const std::string& text) {
    std::string part;
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are kept. "A/B" becomes "A-B".
        const auto byte = static_cast<unsigned char>(c);
        part += c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F ? '-' : c;
    }
    return part;
}

void StatementViewLogic::open(const LedgerData& data, std::vector<std::string> members,
                              const std::string& chosen) {
    data_ = &data;
    members_ = std::move(members);
    shown_.reset();
    // With no choice given the first member is shown; with no members either, the name stays
    // empty.
    const std::string first = chosen.empty() && !members_.empty() ? members_.front() : chosen;
    ui_.showMembers(members_, first);
    Show(first, {}, {});
}

bool StatementViewLogic::Show(const std::string& member, const std::string& from,
                              const std::string& to) {
    if (!data_) {
        return false;
    }
    for (const std::string* date : {&from, &to}) {
        if (!date->empty() && !IsLedgerDate(*date)) {
            ui_.showMessage({LedgerTitleText,
                             "\"" + *date +
                                 "\" is not a date; type one such as 2026-12-16, or "
                                 "leave the box empty for no limit.",
                             MessageIcon::Warning, MessageButtons::Ok});
            return false;
        }
    }
    // Text order is date order for YYYY-MM-DD. Equal dates pass, giving a period of one day.
    if (!from.empty() && !to.empty() && to < from) {
        ui_.showMessage({LedgerTitleText, "The period ends before it begins.", MessageIcon::Warning,
                         MessageButtons::Ok});
        return false;
    }
    // Reached after every check, so a refusal leaves the former statement in place.
    shown_ = MemberStatement(*data_, member, from, to);
    ui_.showStatement(StatementTable(*shown_), StatementPeriodText(*shown_),
                      StatementClosingText(*shown_));
    return true;
}

void StatementViewLogic::ExportCsv() {
    if (shown_) {
        ui_.saveFile("Export Statement", "statement " + FileNamePart(shown_->member) + ".csv",
                     StatementCsv(*shown_));
    }
}

void StatementViewLogic::Print() {
    if (shown_) {
        ui_.print(StatementReport(*shown_, ui_.today()));
    }
}

} // namespace poolwise
