#pragma once
// What the ledger window's logic needs of the ledger window. The Qt window
// implements it with its widgets and dialogs; core tests with a fake.
//
// Every text crossing here is UTF-8.

#include "ledger/LedgerData.h"
#include "ledger/LedgerReport.h"
#include "syndicate/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace poolwise {

struct DrawRow {
    EntryId id = 0;
    std::string date;
    std::string numbers; // "1 2 3 4 5 6 + 7"
    std::string players; // how many took part
    std::string stakes;
    std::string winnings;
};

struct MemberRow {
    std::string name;
    std::string paid;
    std::string stakes;
    std::string winnings;
    std::string paidOut;
    std::string balance; // "£2.00", or "£3.00 owing"
    bool owing = false;
    bool former = false; // in the ledger, no longer in the syndicate
};

struct EntryRow {
    enum class Kind { Payment, Payout };
    Kind kind = Kind::Payment;
    EntryId id = 0;
    std::string date;
    std::string member;
    std::string amount;
    std::string note;
};

// What the organiser fills in for a new draw.
struct DrawForm {
    std::string date;                 // YYYY-MM-DD
    NumberRow numbers{};              // 1..49
    std::int32_t bonus = 0;           // 0 when not yet known
    std::vector<std::string> members; // offered, in order
    std::vector<bool> playing;        // ticked, one for each member
};

// A payment or a payout as the organiser typed it.
struct MoneyForm {
    std::string member;
    std::string date;
    std::string amount; // as typed
    std::string note;
};

// A results file the organiser chose to import.
struct ImportFile {
    std::string name;   // as the organiser knows it, for messages
    std::string text;   // its whole contents
    std::string reason; // why it could not be read; empty when it was
};

// The row the organiser has chosen, in whichever table last held the focus.
struct LedgerSelection {
    enum class Table { None, Draws, Members, Entries };
    Table table = Table::None;
    EntryId id = 0; // a draw or an entry
    EntryRow::Kind kind = EntryRow::Kind::Payment;
    std::string member; // a member's row
};

class LedgerControls {
public:
    virtual ~LedgerControls() = default;

    virtual void showDraws(const std::vector<DrawRow>& rows) = 0;
    virtual void showMembers(const std::vector<MemberRow>& rows) = 0;
    virtual void showEntries(const std::vector<EntryRow>& rows) = 0;
    virtual void setKittyText(const std::string& text) = 0;
    virtual void showSettings(const LedgerSettings& settings) = 0;
    // Whether changes can be made and whether there is one to undo.
    virtual void enableCommands(bool writable, bool canUndo) = 0;

    virtual LedgerSelection selection() const = 0;
    virtual MessageAnswer showMessage(const Message& message) = 0;

    // The dialogs: empty when cancelled.
    virtual std::optional<DrawForm> askDraw(const DrawForm& proposed) = 0;
    virtual std::optional<MoneyForm> askMoney(bool payout, const std::vector<std::string>& members,
                                              const MoneyForm& proposed) = 0;
    virtual std::optional<std::string> askDrawDate(const std::string& proposed) = 0;
    // The bonus of the draw described by `draw` ("2026-03-07: 1 2 3 4 5 6").
    virtual std::optional<std::int32_t> askBonus(const std::string& draw) = 0;
    virtual std::optional<std::string> askMergeTarget(const std::string& former,
                                                      const std::vector<std::string>& members) = 0;

    // Asks for a results file and reads it whole; empty when cancelled. (A
    // window that offers no import, as a benchmark's, keeps the default.)
    virtual std::optional<ImportFile> askImportFile() { return std::nullopt; }

    // Progress through a long task of `steps` steps, with a Cancel button:
    // begun, told how many steps are done (false once the organiser has
    // cancelled), ended. By default shown nowhere and never cancelled.
    virtual void beginProgress(const std::string& label, int steps) {
        (void)label;
        (void)steps;
    }
    virtual bool advanceProgress(int done) {
        (void)done;
        return true;
    }
    virtual void endProgress() {}

    // Opens the statement view on `members` (UTF-8), `chosen` shown first.
    virtual void showStatementView(const std::vector<std::string>& members,
                                   const std::string& chosen) {
        (void)members;
        (void)chosen;
    }
    // Asks where to save, proposing a name ending in `nameEnding`, and writes
    // `bytes` there through the one writer, saying so when it fails. True
    // when written.
    virtual bool saveFile(const std::string& title, const std::string& nameEnding,
                          const std::string& bytes) {
        (void)title;
        (void)nameEnding;
        (void)bytes;
        return false;
    }
    // The print dialog, then the report.
    virtual void print(const Report& report) { (void)report; }

    // Today's date, YYYY-MM-DD.
    virtual std::string today() const = 0;
};

} // namespace poolwise
