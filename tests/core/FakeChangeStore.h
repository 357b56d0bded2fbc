#pragma once
// A stand-in for the ledger's store: keeps what was committed, and fails a
// commit when told to, as a full disk would.

#include "ledger/ChangeStore.h"
#include "ledger/LedgerChange.h"

#include <vector>

namespace poolwise::testing {

class FakeChangeStore : public ChangeStore {
public:
    LedgerData committed; // what the store would give back on reopening
    int commits = 0;
    bool failNext = false;

    bool commit(const LedgerChange& change, StoreFailure& failure) override {
        if (failNext) {
            failNext = false;
            failure = {"The ledger could not be changed.", "No space left on device"};
            return false;
        }
        ApplyChange(committed, change);
        ++commits;
        return true;
    }
};

} // namespace poolwise::testing
