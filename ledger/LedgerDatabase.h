#pragma once
// The ledger module's interface, loaded when a ledger is first opened (see
// widgets/Module.h): the module alone links Qt SQL, so that starting the
// program does not load it.

#include "ledger/ChangeStore.h"
#include "ledger/LedgerData.h"

#include <QObject>
#include <QString>
#include <memory>

namespace poolwise {

inline constexpr char LedgerDatabaseModule[] = "poolwise-ledger";

struct LedgerOpened {
    bool ok = false;
    bool readOnly = false;
    QString message; // a refusal, or the read-only notice
    QString reason;  // the database's own words, when it gave any
    LedgerData data;
};

// One ledger file at a time.
class LedgerDatabase : public ChangeStore {
public:
    using Opened = LedgerOpened;

    // Opens the ledger at `path`, making an empty one when there is none.
    virtual Opened open(const QString& path) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool readOnly() const = 0;
};

class LedgerDatabases {
public:
    virtual ~LedgerDatabases() = default;
    // A database with no ledger open yet.
    virtual std::unique_ptr<LedgerDatabase> makeDatabase() = 0;

protected:
    LedgerDatabases() = default;
    LedgerDatabases(const LedgerDatabases&) = default;
    LedgerDatabases& operator=(const LedgerDatabases&) = default;
};

} // namespace poolwise

// The version after the slash changes whenever the interface does.
#define POOLWISE_LEDGER_DATABASES_IID "org.poolwise.LedgerDatabases/1"
Q_DECLARE_INTERFACE(poolwise::LedgerDatabases, POOLWISE_LEDGER_DATABASES_IID)
