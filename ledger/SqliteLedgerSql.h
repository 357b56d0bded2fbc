#pragma once
// What the SQLite ledger's parts share: running a statement with bound values,
// ending a transaction, and reading the entries back.

#include "ledger/LedgerData.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <string_view>

namespace poolwise::ledgersql {

// Prepares `sql`, binds `values` in order and runs it; false on failure,
// with the reason in `error`.
bool Run(QSqlDatabase& db, std::string_view sql, std::initializer_list<QVariant> values,
         QString& error);

// Ends the open transaction: commits it if `done`, else (or if the commit
// fails) rolls it back. False unless committed; `error` keeps the reason
// already given, or takes the database's.
bool Finish(QSqlDatabase& db, bool done, QString& error);

// Reads every entry of a ledger at the current schema version.
bool Load(QSqlDatabase& db, LedgerData& data, QString& error);

QVariant Text(const std::string& utf8);

} // namespace poolwise::ledgersql
