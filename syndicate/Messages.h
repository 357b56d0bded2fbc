#pragma once
// Message texts used by more than one window.

#include <string>

namespace poolwise {

// The entry-problem text naming box number `entry`.
std::string EntryProblemText(int entry);

inline constexpr const char* BonusProblemText =
    "There was a problem with the bonus number. Possible reasons are:-\n\n"
    "1 - A number less than 0 or more than 49 has been entered\n"
    "2 - An entry other than a number has been entered eg. a letter!\n\n"
    "Please correct it to continue.\n\n"
    "If you need help, please use the help menu pull-down at the top, or the Help button.";

inline constexpr const char* HelpMissingMainText =
    "There was a problem trying to open the help system.\n"
    "Try re-installing Poolwise to correct this problem.";
inline constexpr const char* HelpMissingOtherText =
    "There was a problem trying to open the help system.\n"
    "Try re-installing Pool-Wise to correct this problem.";
inline constexpr const char* HelpMissingTitle = "Whoops";

// The ledger lives beside the syndicate file, so an Untitled syndicate has none.
inline constexpr const char* LedgerTitleText = "Syndicate Ledger";
inline constexpr const char* LedgerNeedsSavingText =
    "The syndicate must be saved before it can have a ledger.\n"
    "Save it with File > Save, then open the ledger.";

} // namespace poolwise
