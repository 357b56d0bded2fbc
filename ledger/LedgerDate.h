#pragma once
// The ledger's dates are written YYYY-MM-DD, so that they sort as text.

#include <string>

namespace poolwise {

// True when `date` has that form: four, two and two digits between dashes.
bool IsLedgerDate(const std::string& date);

} // namespace poolwise
