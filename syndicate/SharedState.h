#pragma once
// The program-wide state shared by the main window, the draw window and the
// simulation window. One instance of each record lives for the whole run;
// tests make fresh ones.

#include <array>
#include <cstdint>
#include <string>

namespace poolwise {

inline constexpr int MaxMembers = 50;
inline constexpr int NumberRows = 51; // row 50 is the spare that Delete shifts into row 49
inline constexpr int NumbersPerLine = 6;
inline constexpr int HighestNumber = 49;

using NumberRow = std::array<std::int32_t, NumbersPerLine>;

// A number shown or printed for a table entry that stands for none.
inline constexpr std::int32_t NoNumber = 0;

// The number a table entry stands for, 1..49, or NoNumber. A loaded file may
// hold any word in its table; an entry outside 0..48 is shown as no number,
// as the number boxes show it, and takes part in no arithmetic.
constexpr std::int32_t NumberFor(std::int32_t entry) {
    return entry >= 0 && entry < HighestNumber ? entry + 1 : NoNumber;
}
using NumberTable = std::array<NumberRow, NumberRows>;

// Owned by the main window. Names are Windows-1252 bytes.
struct MainState {
    NumberTable MemberNumbers{};                       // number minus one, 0..48
    std::array<std::string, NumberRows> MemberNames{}; // snapshot for the other windows
    std::int32_t MemberCount = 0;
    std::int32_t CurrentMember = 0;
    std::int32_t PreviousMember = 0;
    std::int32_t Dirty = 0;

    // Entry-check protocol.
    // 0 when the last entry check found all six boxes valid, else the first
    // failing box, 1 to 6.
    std::int32_t EntryError = 0;
    // The boxes' numbers (minus one) as the last entry check read them.
    NumberRow EntryValues{};
    // A box was left for Contents or About: the next check fails silently.
    std::int32_t SkipCheckOnce = 0;
    // A command's check has shown its message: the next failing check stays silent.
    std::int32_t MessageShown = 0;
    // A box failed and no passing check of a command or member switch has
    // followed since; help then opens the entry-error topic.
    std::int32_t EntryFault = 0;
    // A command, a window opener or a tab change is about to run the check.
    std::int32_t CommandPending = 0;

    std::int32_t SaveCancelled = 0;

    // Paths found at start-up; any length.
    std::string DataDir;
    std::string HelpPath;
    std::string DocumentsDir; // the user's documents folder, or home when there is none
    std::string LastFolder;   // the folder of the file last chosen in a dialog, kept between runs

    // The file the caption names (last loaded or saved); empty while untitled.
    std::string OpenFile;
};

// The four words that open every syndicate file. Never changed by reading.
inline constexpr std::array<std::int32_t, 4> FileSignature{18, 12, 19, 59};

inline constexpr int PrizeTiers = 5;

// Shared by the draw window and the simulation window.
struct DrawRecord {
    std::int32_t Weeks = 52;
    NumberRow Drawn{0, 1, 2, 3, 4, 5};
    std::int32_t Bonus = 6;
    std::array<std::int32_t, PrizeTiers> MatchTally{};
    std::array<std::uint32_t, PrizeTiers> Payout{10, 80, 2000, 120000, 1500000};
};

struct LotteryState {
    DrawRecord Record;
    // Running total of prizes in pounds; 64 bits so that any prize table sums truly.
    std::uint64_t TotalWinnings = 0;
};

} // namespace poolwise
