#pragma once
// The ledger file's tables. The file says it is a ledger by its application
// id and says its schema by its user version; each later version has a step
// that brings the one before it up to date, in one transaction.

#include <array>
#include <cstdint>
#include <string_view>

namespace poolwise {

// "PWLG"
inline constexpr std::int32_t LedgerApplicationId = 0x50574C47;
inline constexpr int LedgerSchemaVersion = 2;

// The first version: equal shares only, payments without a note.
inline constexpr std::array<std::string_view, 7> LedgerSchemaV1{
    "CREATE TABLE settings (id INTEGER PRIMARY KEY CHECK (id = 1),"
    " stake_pence INTEGER NOT NULL CHECK (stake_pence >= 0))",
    "INSERT INTO settings (id, stake_pence) VALUES (1, 100)",
    "CREATE TABLE members (name TEXT PRIMARY KEY NOT NULL)",
    "CREATE TABLE draws (id INTEGER PRIMARY KEY, date TEXT NOT NULL,"
    " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL,"
    " n4 INTEGER NOT NULL, n5 INTEGER NOT NULL, n6 INTEGER NOT NULL,"
    " bonus INTEGER NOT NULL, stake_pence INTEGER NOT NULL)",
    "CREATE TABLE participants (draw_id INTEGER NOT NULL REFERENCES draws (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, member TEXT NOT NULL REFERENCES members (name),"
    " tier INTEGER NOT NULL, prize_pence INTEGER NOT NULL,"
    " PRIMARY KEY (draw_id, position))",
    "CREATE TABLE payments (id INTEGER PRIMARY KEY, member TEXT NOT NULL REFERENCES members (name),"
    " date TEXT NOT NULL, amount_pence INTEGER NOT NULL)",
    "CREATE TABLE payouts (id INTEGER PRIMARY KEY, member TEXT NOT NULL REFERENCES members (name),"
    " date TEXT NOT NULL, amount_pence INTEGER NOT NULL)",
};

// Version 1 to 2: the share rule (for the settings and each draw) and a
// payment's note.
inline constexpr std::array<std::string_view, 4> LedgerMigrationV1ToV2{
    "ALTER TABLE settings ADD COLUMN share_rule INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE draws ADD COLUMN share_rule INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE payments ADD COLUMN note TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX participants_member ON participants (member)",
};

} // namespace poolwise
