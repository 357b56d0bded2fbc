// The ledger module: ledgers as SQLite files.

#include "ledger/LedgerDatabase.h"
#include "ledger/SqliteLedger.h"

namespace poolwise {
namespace {

class SqliteLedgers : public QObject, public LedgerDatabases {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID POOLWISE_LEDGER_DATABASES_IID)
    Q_INTERFACES(poolwise::LedgerDatabases)

public:
    std::unique_ptr<LedgerDatabase> makeDatabase() override {
        return std::make_unique<SqliteLedger>();
    }
};

} // namespace
} // namespace poolwise

#include "SqliteLedgerModule.moc"
