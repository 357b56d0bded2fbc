#pragma once
// Where the book commits each change before it holds it: the SQLite store in
// the program, a fake in the tests.

#include "ledger/LedgerChange.h"

#include <string>

namespace poolwise {

struct StoreFailure {
    std::string text;   // for the user
    std::string reason; // the system's or the database's reason
};

class ChangeStore {
public:
    virtual ~ChangeStore() = default;
    // Commits `change` as one transaction. True when it is on disk; else the
    // store is as it was and `failure` says why.
    virtual bool commit(const LedgerChange& change, StoreFailure& failure) = 0;
};

} // namespace poolwise
