#pragma once
// The ledger's SQLite file beside the syndicate file (club.pwdf ->
// club.pwledger). Each change is one transaction, committed at once. A file
// that is not a ledger, is damaged or is newer than this program is refused
// and never written; a ledger that cannot be written opens read only.

#include "ledger/ChangeStore.h"
#include "ledger/LedgerData.h"

#include <QString>

class QSqlDatabase;

namespace poolwise {

class LedgerStore : public ChangeStore {
public:
    LedgerStore();
    ~LedgerStore() override;
    LedgerStore(const LedgerStore&) = delete;
    LedgerStore& operator=(const LedgerStore&) = delete;

    // The ledger's path for a syndicate file's path.
    static QString PathFor(const QString& syndicatePath);

    struct Opened {
        bool ok = false;
        bool readOnly = false;
        QString message; // a refusal, or the read-only notice
        QString reason;  // the database's own words, when it gave any
        LedgerData data;
    };
    // Opens the ledger at `path`, making an empty one when there is none.
    Opened open(const QString& path);
    void close();
    bool isOpen() const;
    bool readOnly() const { return readOnly_; }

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
