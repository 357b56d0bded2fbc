/*
 * Checks a date's shape only: the length comes first so that indexing is valid, and 2026-13-45
 * passes.
 */
#include "ledger/LedgerDate.h"

namespace poolwise {

bool IsLedgerDate(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') {
        return false;
    }
    for (std::size_t i : {0U, 1U, 2U, 3U, 5U, 6U, 8U, 9U}) {
        if (date[i] < '0' || date[i] > '9') {
            return false;
        }
    }
    return true;
}

} // namespace poolwise
