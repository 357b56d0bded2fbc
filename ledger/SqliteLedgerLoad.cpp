// Reading the ledger back: every entry in the order it was made.

#include "ledger/SqliteLedgerSql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <unordered_map>

namespace poolwise::ledgersql {
namespace {

// A NULL column comes back as an empty string.
std::string utf8(const QVariant& value) {
    return value.toString().toStdString();
}

// Each call puts a fresh query in place of the last, so Load() can use one variable for all its
// reads. Forward only has to be set before exec(); it spares keeping rows already passed, and
// callers may then only step on with next().
bool select(QSqlDatabase& db, QSqlQuery& query, const char* sql, QString& error) {
    query = QSqlQuery(db);
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(sql))) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

// Any value but 1 reads as Equal, NULL included. The commit side stores the enum's own number, so
// ToWinner has to stay 1 for a rule to survive being saved and loaded.
ShareRule ruleOf(const QVariant& value) {
    return value.toInt() == 1 ? ShareRule::ToWinner : ShareRule::Equal;
}

} // namespace

QVariant Text(const std::string& utf8Text) {
    return QString::fromStdString(utf8Text);
}

bool Run(QSqlDatabase& db, std::string_view sql, std::initializer_list<QVariant> values,
         QString& error) {
    QSqlQuery query(db);
    // The size is passed along because a string_view need not end in a zero byte.
    if (!query.prepare(QString::fromUtf8(sql.data(), static_cast<qsizetype>(sql.size())))) {
        error = query.lastError().text();
        return false;
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

bool Finish(QSqlDatabase& db, bool done, QString& error) {
    // When a statement has failed, `done` is false and the commit is not even tried.
    if (done && db.commit()) {
        return true;
    }
    // Empty here when the commit itself failed. The database's reason is read before the rollback,
    // which could replace it.
    if (error.isEmpty()) {
        error = db.lastError().text();
    }
    db.rollback();
    return false;
}

bool Load(QSqlDatabase& db, LedgerData& data, QString& error) {
    // Starts from nothing, so no old entries mix with the new. After a failure `data` may hold
    // part of the ledger and is not to be used.
    data = {};
    QSqlQuery query(db);
    if (!select(db, query, "SELECT stake_pence, share_rule FROM settings WHERE id = 1", error)) {
        return false;
    }
    // Without a settings row the defaults of LedgerData stand.
    if (query.next()) {
        data.settings.stakePerLine = query.value(0).toLongLong();
        data.settings.shareRule = ruleOf(query.value(1));
    }
    if (!select(db, query,
                "SELECT id, date, n1, n2, n3, n4, n5, n6, bonus, stake_pence, share_rule"
                " FROM draws ORDER BY id",
                error)) {
        return false;
    }
    // Maps a draw's id to its index in data.draws. An index stays good while the vector grows,
    // where a pointer could be left dangling.
    std::unordered_map<EntryId, std::size_t> drawAt;
    while (query.next()) {
        LedgerDraw& draw = data.draws.emplace_back();
        draw.id = query.value(0).toLongLong();
        draw.date = utf8(query.value(1));
        // n1 to n6 are columns 2 to 7, which puts the bonus at column 8.
        for (int i = 0; i < NumbersPerLine; ++i) {
            draw.numbers[static_cast<std::size_t>(i)] = query.value(2 + i).toInt();
        }
        draw.bonus = query.value(8).toInt();
        draw.stakePerLine = query.value(9).toLongLong();
        draw.shareRule = ruleOf(query.value(10));
        drawAt[draw.id] = data.draws.size() - 1;
    }
    if (!select(db, query,
                "SELECT draw_id, member, tier, prize_pence FROM participants"
                " ORDER BY draw_id, position",
                error)) {
        return false;
    }
    while (query.next()) {
        auto at = drawAt.find(query.value(0).toLongLong());
        // Fails the whole load rather than dropping the row, so a share of a draw is never lost
        // silently.
        if (at == drawAt.end()) {
            error = QStringLiteral("A participant belongs to no draw.");
            return false;
        }
        data.draws[at->second].participants.push_back(
            {utf8(query.value(1)), query.value(2).toInt(), query.value(3).toLongLong()});
    }
    if (!select(db, query, "SELECT id, member, date, amount_pence, note FROM payments ORDER BY id",
                error)) {
        return false;
    }
    while (query.next()) {
        // The values fill the payment's fields in order, so the column order of the SELECT above
        // must match them.
        data.payments.push_back({query.value(0).toLongLong(), utf8(query.value(1)),
                                 utf8(query.value(2)), query.value(3).toLongLong(),
                                 utf8(query.value(4))});
    }
    if (!select(db, query, "SELECT id, member, date, amount_pence FROM payouts ORDER BY id",
                error)) {
        return false;
    }
    while (query.next()) {
        data.payouts.push_back({query.value(0).toLongLong(), utf8(query.value(1)),
                                utf8(query.value(2)), query.value(3).toLongLong()});
    }
    return true;
}

} // namespace poolwise::ledgersql
