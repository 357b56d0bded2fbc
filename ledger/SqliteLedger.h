#pragma once
// The ledger as an SQLite file, through Qt SQL. Each change is one
// transaction, committed at once. A file that is not a ledger, is damaged or
// is newer than this program is refused and never written; a ledger that
// cannot be written opens read only.

#include "ledger/LedgerDatabase.h"

#include <QString>

class QSqlDatabase;

namespace poolwise {

class SqliteLedger : public LedgerDatabase {
public:
    SqliteLedger();
    ~SqliteLedger() override;
    SqliteLedger(const SqliteLedger&) = delete;
    SqliteLedger& operator=(const SqliteLedger&) = delete;

    Opened open(const QString& path) override;
    void close() override;
    bool isOpen() const override;
    bool readOnly() const override { return readOnly_; }

    bool commit(const LedgerChange& change, StoreFailure& failure) override;

private:
    QSqlDatabase database() const;
    bool connect(const QString& path, bool readOnly);
    Opened openChecked(const QString& path);
    Opened refuse(Opened opened, const QString& message, const QString& reason = {});

    QString connection_;
    QString path_;
    bool readOnly_ = false;
};

} // namespace poolwise
