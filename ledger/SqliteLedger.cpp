// Opening the ledger: made when missing, checked before anything is read or
// written, brought up to the current schema in one transaction.

#include "ledger/SqliteLedger.h"
#include "ledger/LedgerSchema.h"
#include "ledger/SqliteLedgerSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace poolwise {
namespace {

using ledgersql::Finish;
using ledgersql::Run;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// One pragma's value, read without writing anything; empty when the file
// cannot be read as a database.
std::optional<QVariant> pragma(QSqlDatabase& db, const char* name, QString& error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) || !query.next()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    return query.value(0);
}

template <std::size_t N>
bool runAll(QSqlDatabase& db, const std::array<std::string_view, N>& statements, QString& error) {
    // Stops at the first statement that fails, leaving its error for the caller. The order
    // matters, since later statements refer to tables made by earlier ones.
    for (std::string_view sql : statements) {
        if (!Run(db, sql, {}, error)) {
            return false;
        }
    }
    return true;
}

bool setVersion(QSqlDatabase& db, int version, QString& error) {
    // A pragma takes no bound value; the number is the program's own.
    return Run(db, "PRAGMA user_version = " + std::to_string(version), {}, error);
}

// Builds a new ledger as version 1 and then takes it through the same step an old file gets, so
// new and upgraded ledgers end with the same tables. A later schema version needs its step added
// here as well as in migrate.
bool createLedger(QSqlDatabase& db, QString& error) {
    if (!db.transaction()) {
        error = db.lastError().text();
        return false;
    }
    // SQLite keeps the application id and user version in the file's header, so they belong to the
    // transaction along with the tables. The && chain stops at the first failure, and Finish is
    // told of either outcome.
    const bool made =
        Run(db, "PRAGMA application_id = " + std::to_string(LedgerApplicationId), {}, error) &&
        runAll(db, LedgerSchemaV1, error) && runAll(db, LedgerMigrationV1ToV2, error) &&
        setVersion(db, LedgerSchemaVersion, error);
    return Finish(db, made, error);
}

// Brings a ledger of version `from` up to LedgerSchemaVersion. Steps must run oldest first, each
// guarded by the version it leads to: a file at 1 passes `from < 2` and gets the first step.
bool migrate(QSqlDatabase& db, int from, QString& error) {
    if (!db.transaction()) {
        error = db.lastError().text();
        return false;
    }
    bool done = true;
    if (from < 2) {
        done = runAll(db, LedgerMigrationV1ToV2, error);
    }
    // The version is written only after the steps succeed; a file marked 2 without the new columns
    // would never be migrated again.
    done = done && setVersion(db, LedgerSchemaVersion, error);
    return Finish(db, done, error);
}

// SQLite's own signature: a file that has it and cannot be read is damaged.
bool looksLikeSqlite(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The signature is 15 characters and a closing zero byte, hence the explicit 16: without it
    // QByteArray would stop before the zero and the comparison would never match.
    const bool sqlite = file.read(16) == QByteArray("SQLite format 3", 16);
    file.close();
    return sqlite;
}

bool folderWritable(const QString& path) {
    // Asks about the parent folder, so it also works for a file that does not exist yet.
    return QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

} // namespace

SqliteLedger::SqliteLedger() {
    static std::atomic<int> next{0};
    // Qt keeps connections in one table by name, so each object takes its own: poolwise-ledger-0,
    // then poolwise-ledger-1. Sharing a name would let one ledger replace another's connection.
    connection_ = QStringLiteral("poolwise-ledger-%1").arg(next++);
}

SqliteLedger::~SqliteLedger() {
    close();
}

QSqlDatabase SqliteLedger::database() const {
    // False stops Qt from opening a closed connection merely because it was looked up.
    return QSqlDatabase::database(connection_, false);
}

bool SqliteLedger::isOpen() const {
    return QSqlDatabase::contains(connection_) && database().isOpen();
}

// Can be called repeatedly: with no connection registered it does nothing, which the destructor,
// connect and a refused open rely on.
void SqliteLedger::close() {
    if (!QSqlDatabase::contains(connection_)) {
        return;
    }
    {
        // The inner block destroys this handle before removeDatabase, which needs every
        // QSqlDatabase copy and query on the connection to be gone.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// Replaces whatever ledger was open. Even when opening fails the connection stays registered, so
// that openChecked can still read its last error.
bool SqliteLedger::connect(const QString& path, bool readOnly) {
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    path_ = path;
    readOnly_ = readOnly;
    return db.open();
}

SqliteLedger::Opened SqliteLedger::refuse(Opened opened, const QString& message,
                                          const QString& reason) {
    opened.ok = false;
    opened.message = message;
    opened.reason = reason;
    // Drops anything Load had already filled in, so a refusal never carries part of a ledger.
    opened.data = {};
    return opened;
}

SqliteLedger::Opened SqliteLedger::open(const QString& path) {
    // Noted before SQLite can create the file, because afterwards a new ledger and an old one look
    // alike. Only a file that was missing at this point may be removed after a refusal.
    const bool existed = QFileInfo::exists(path);
    // The work is in a separate method so that its own database handle is gone by the time close()
    // removes the connection.
    Opened opened = openChecked(path);
    if (!opened.ok) {
        // The connection goes before the file it may have made.
        close();
        if (!existed && QFileInfo::exists(path)) {
            QFile::remove(path);
        }
    }
    return opened;
}

// Checks run from the cheapest to the most thorough, and each refusal returns at once; open() does
// the cleaning up. Loading comes last, when the schema is known to be current.
SqliteLedger::Opened SqliteLedger::openChecked(const QString& path) {
    Opened opened;
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (exists && !info.isFile()) {
        return refuse(opened,
                      QStringLiteral("“%1” is not a Poolwise ledger, so it was left as it is.")
                          .arg(shown(path)));
    }
    if (!exists && !folderWritable(path)) {
        return refuse(opened,
                      QStringLiteral("The ledger “%1” could not be made: the folder cannot be "
                                     "written.")
                          .arg(shown(path)));
    }
    // Rolling back a change cut short needs the file and its folder writable.
    const bool writable = !exists || (info.isWritable() && folderWritable(path));
    if (!connect(path, !writable)) {
        return refuse(opened,
                      QStringLiteral("The ledger “%1” could not be opened.").arg(shown(path)),
                      database().lastError().text());
    }
    QSqlDatabase db = database();
    QString error;
    // A ledger just made goes through the same checks below as one found on disk.
    if (!exists) {
        if (!createLedger(db, error)) {
            return refuse(opened,
                          QStringLiteral("The ledger “%1” could not be made.").arg(shown(path)),
                          error);
        }
    }

    // Only reads until the file is known to be a sound ledger of a version
    // this program knows.
    const QString notALedger =
        QStringLiteral("“%1” is not a Poolwise ledger, so it was left as it is.").arg(shown(path));
    const QString damaged = QStringLiteral("The ledger “%1” is damaged, so it cannot be used. "
                                           "It was left as it is.")
                                .arg(shown(path));
    const auto application = pragma(db, "application_id", error);
    if (!application) {
        // SQLite reads the file only now, so this is where a foreign file shows itself. A text
        // file lacks the signature and is called no ledger; one with the signature that still
        // cannot be read is called damaged.
        return refuse(opened, looksLikeSqlite(path) ? damaged : notALedger, error);
    }
    // An SQLite file whose id was never set gives 0, as does an empty file, so both are refused
    // here and left untouched.
    if (application->toInt() != LedgerApplicationId) {
        return refuse(opened, notALedger);
    }
    const auto version = pragma(db, "user_version", error);
    if (!version) {
        return refuse(opened, notALedger, error);
    }
    const int fileVersion = version->toInt();
    // Checked before quick_check and migration, so a file at version 3 is refused without being
    // changed.
    if (fileVersion > LedgerSchemaVersion) {
        return refuse(opened,
                      QStringLiteral("The ledger “%1” was made by a newer version of Poolwise, "
                                     "so this version cannot use it. It was left as it is.")
                          .arg(shown(path)));
    }
    // Zero is what SQLite reports when no version was ever set, and createLedger never leaves that
    // behind.
    if (fileVersion < 1) {
        return refuse(opened, notALedger);
    }
    const auto check = pragma(db, "quick_check", error);
    // A sound file gives the single row "ok"; otherwise the first row describes a problem and
    // becomes the reason shown.
    if (!check || check->toString() != QStringLiteral("ok")) {
        return refuse(opened, damaged, check ? check->toString() : error);
    }
    if (fileVersion < LedgerSchemaVersion) {
        // The tables cannot be upgraded without writing, and Load comes after this point, so an
        // old ledger is refused here instead of opening read only.
        if (readOnly_) {
            return refuse(opened,
                          QStringLiteral("The ledger “%1” was made by an earlier version of "
                                         "Poolwise and must be brought up to date, but it cannot "
                                         "be written.")
                              .arg(shown(path)));
        }
        if (!migrate(db, fileVersion, error)) {
            return refuse(opened,
                          QStringLiteral("The ledger “%1” could not be brought up to date; it "
                                         "is as it was.")
                              .arg(shown(path)),
                          error);
        }
    }
    // Both settings last only as long as the connection, so every writable open repeats them.
    // SQLite ignores foreign_keys inside a transaction, so this must come after createLedger and
    // migrate have ended theirs. Without it, deleting a draw would leave its participants behind
    // despite ON DELETE CASCADE.
    if (!readOnly_ && (!Run(db, "PRAGMA foreign_keys = ON", {}, error) ||
                       !Run(db, "PRAGMA synchronous = FULL", {}, error))) {
        return refuse(
            opened, QStringLiteral("The ledger “%1” could not be opened.").arg(shown(path)), error);
    }
    if (!ledgersql::Load(db, opened.data, error)) {
        return refuse(opened, damaged, error);
    }
    opened.ok = true;
    opened.readOnly = readOnly_;
    // Here the message accompanies a success: ok is true and the text is only a notice.
    if (readOnly_) {
        opened.message = QStringLiteral("The ledger “%1” cannot be written, so it is open read "
                                        "only: nothing in it can be changed.")
                             .arg(shown(path));
    }
    return opened;
}

} // namespace poolwise
