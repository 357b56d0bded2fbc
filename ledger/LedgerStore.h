#pragma once
// The ledger's file beside the syndicate file (club.pwdf -> club.pwledger),
// read and written by the ledger module (LedgerDatabase.h), which is loaded
// when a ledger is first opened.

#include "ledger/LedgerDatabase.h"

#include <QString>
#include <memory>

namespace poolwise {

class LedgerStore : public ChangeStore {
public:
    using Opened = LedgerOpened;

    LedgerStore();
    ~LedgerStore() override;
    LedgerStore(const LedgerStore&) = delete;
    LedgerStore& operator=(const LedgerStore&) = delete;

    // The ledger's path for a syndicate file's path.
    static QString PathFor(const QString& syndicatePath);

    // Opens the ledger at `path`, making an empty one when there is none. A
    // ledger module that cannot be loaded is a refusal with its reason.
    Opened open(const QString& path);
    void close();
    bool isOpen() const;
    bool readOnly() const;

    bool commit(const LedgerChange& change, StoreFailure& failure) override;

private:
    std::unique_ptr<LedgerDatabase> database_; // made on the first open
};

} // namespace poolwise
