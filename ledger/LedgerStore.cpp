/*
 * Passes every call on to one database object that the first open gets from the ledger module and
 * that later opens reuse; until then the store counts as closed and refuses commits.
 */
#include "ledger/LedgerStore.h"

#include "widgets/Module.h"

#include <QDir>
#include <QFileInfo>

namespace poolwise {

LedgerStore::LedgerStore() = default;

LedgerStore::~LedgerStore() = default;

QString LedgerStore::PathFor(const QString& syndicatePath) {
    const QFileInfo info(syndicatePath);
    // Only the last suffix is replaced: club.2026.pwdf gives club.2026.pwledger in the same
    // folder.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pwledger"));
}

LedgerStore::Opened LedgerStore::open(const QString& path) {
    if (!database_) {
        QString failure;
        // A failed load leaves database_ null, so the next open tries the module again. The
        // refusal needs no ok = false, as that is the default.
        auto* databases = ModuleInterface<LedgerDatabases>(LedgerDatabaseModule, &failure);
        if (!databases) {
            Opened refused;
            refused.message = QStringLiteral("The ledger “%1” could not be opened.")
                                  .arg(QDir::toNativeSeparators(path));
            refused.reason = failure;
            return refused;
        }
        database_ = databases->makeDatabase();
    }
    return database_->open(path);
}

void LedgerStore::close() {
    if (database_) {
        database_->close();
    }
}

bool LedgerStore::isOpen() const {
    return database_ && database_->isOpen();
}

bool LedgerStore::readOnly() const {
    return database_ && database_->readOnly();
}

bool LedgerStore::commit(const LedgerChange& change, StoreFailure& failure) {
    if (!database_) {
        failure = {"The ledger is read only: nothing can be changed.", {}};
        return false;
    }
    return database_->commit(change, failure);
}

} // namespace poolwise
