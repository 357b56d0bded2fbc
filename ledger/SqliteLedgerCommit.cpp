// Each change to the ledger as one transaction.

#include "ledger/SqliteLedger.h"
#include "ledger/SqliteLedgerSql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <set>

namespace poolwise {
namespace {

using ledgersql::Finish;
using ledgersql::Run;
using ledgersql::Text;

// Joins the lambdas given to it into one callable, from which std::visit picks by the type the
// change holds. runChange() gives it no catch-all, so a new kind of change needs its own lambda
// there before the code compiles.
template <typename... F> struct Overload : F... { using F::operator()...; };
template <typename... F> Overload(F...) -> Overload<F...>;

// Runs before a row that names the member is written. OR IGNORE makes a name already in the table
// a success, so callers need not look first.
bool knowMember(QSqlDatabase& db, const std::string& name, QString& error) {
    return Run(db, "INSERT OR IGNORE INTO members (name) VALUES (?)", {Text(name)}, error);
}

// Writes draws with its statements prepared once, so that an import of
// hundreds of draws does not prepare tens of thousands of them.
class DrawWriter {
public:
    explicit DrawWriter(QSqlDatabase& db) : draw_(db), participant_(db), member_(db) {}

    // The draw's own row goes in before its participants, and the first failure stops the rest.
    // Rows already written are left for the caller's transaction to undo.
    bool write(const LedgerDraw& d, QString& error) {
        if (!prepared_ && !prepare(error)) {
            return false;
        }
        // exec() binds by place, so these eleven values must keep the order of the column list in
        // prepare(). The share rule goes in as its number, which ruleOf() turns back on loading.
        const QVariantList drawValues{QVariant::fromValue<qint64>(d.id),
                                      Text(d.date),
                                      d.numbers[0],
                                      d.numbers[1],
                                      d.numbers[2],
                                      d.numbers[3],
                                      d.numbers[4],
                                      d.numbers[5],
                                      d.bonus,
                                      QVariant::fromValue<qint64>(d.stakePerLine),
                                      static_cast<int>(d.shareRule)};
        return exec(draw_, drawValues, error) && writeParticipants(d.id, d.participants, error);
    }

    // A draw's participants, in their order.
    bool writeParticipants(EntryId draw, const std::vector<Participant>& participants,
                           QString& error) {
        // Checked here as well as in write(), because setBonus() comes straight to this method
        // with a new writer.
        if (!prepared_ && !prepare(error)) {
            return false;
        }
        // Load() sorts by this number to give the participants back in order; three of them get 0,
        // 1 and 2.
        int position = 0;
        for (const Participant& p : participants) {
            // insert().second is true only when this writer first meets the name, so a member in
            // 300 draws of one import costs one insert into members, not 300.
            if (known_.insert(p.member).second && !exec(member_, {Text(p.member)}, error)) {
                return false;
            }
            if (!exec(participant_,
                      {QVariant::fromValue<qint64>(draw), position++, Text(p.member), p.tier,
                       QVariant::fromValue<qint64>(p.prize)},
                      error)) {
                return false;
            }
        }
        return true;
    }

private:
    bool prepare(QString& error) {
        prepared_ =
            prepareOne(draw_,
                       "INSERT INTO draws (id, date, n1, n2, n3, n4, n5, n6, bonus, stake_pence, "
                       "share_rule) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       error) &&
            prepareOne(participant_,
                       "INSERT INTO participants (draw_id, position, member, tier, prize_pence)"
                       " VALUES (?, ?, ?, ?, ?)",
                       error) &&
            prepareOne(member_, "INSERT OR IGNORE INTO members (name) VALUES (?)", error);
        return prepared_;
    }
    static bool prepareOne(QSqlQuery& query, const char* sql, QString& error) {
        if (!query.prepare(QString::fromLatin1(sql))) {
            error = query.lastError().text();
            return false;
        }
        return true;
    }
    // Places count from 0. Each call binds every place again, replacing the values left from the
    // row before.
    static bool exec(QSqlQuery& query, const QVariantList& values, QString& error) {
        for (qsizetype i = 0; i < values.size(); ++i) {
            query.bindValue(static_cast<int>(i), values.at(i));
        }
        if (!query.exec()) {
            error = query.lastError().text();
            return false;
        }
        return true;
    }

    QSqlQuery draw_;
    QSqlQuery participant_;
    QSqlQuery member_;
    // Names this writer has put into members. The set must not outlive the transaction: after a
    // rollback it would skip names the table no longer holds.
    std::set<std::string> known_;
    bool prepared_ = false;
};

// The old participants go before the new ones are written, or the draw would hold both lists. The
// new rows count their positions from 0 again.
bool setBonus(QSqlDatabase& db, const SetBonus& c, QString& error) {
    const QVariant id = QVariant::fromValue<qint64>(c.id);
    return Run(db, "UPDATE draws SET bonus = ? WHERE id = ?", {c.bonus, id}, error) &&
           Run(db, "DELETE FROM participants WHERE draw_id = ?", {id}, error) &&
           DrawWriter(db).writeParticipants(c.id, c.participants, error);
}

bool moveEntries(QSqlDatabase& db, const MoveEntries& m, QString& error) {
    if (!knowMember(db, m.into, error)) {
        return false;
    }
    for (EntryId id : m.draws) {
        // A draw has a row for each participant, so the old name is needed to pick the one to
        // change; without it, everyone in the draw would become m.into.
        if (!Run(db, "UPDATE participants SET member = ? WHERE draw_id = ? AND member = ?",
                 {Text(m.into), QVariant::fromValue<qint64>(id), Text(m.from)}, error)) {
            return false;
        }
    }
    for (EntryId id : m.payments) {
        // A payment names one member, so its id alone picks the row; m.from is not compared here
        // or for payouts.
        if (!Run(db, "UPDATE payments SET member = ? WHERE id = ?",
                 {Text(m.into), QVariant::fromValue<qint64>(id)}, error)) {
            return false;
        }
    }
    for (EntryId id : m.payouts) {
        if (!Run(db, "UPDATE payouts SET member = ? WHERE id = ?",
                 {Text(m.into), QVariant::fromValue<qint64>(id)}, error)) {
            return false;
        }
    }
    return true;
}

// Expects commit() to have begun the transaction and leaves ending it to Finish(). False means
// some statements may have run and must be rolled back.
bool runChange(QSqlDatabase& db, const LedgerChange& change, QString& error) {
    return std::visit(
        Overload{
            [&](const AddDraw& c) { return DrawWriter(db).write(c.draw, error); },
            [&](const RemoveDraw& c) {
                // Load() refuses a participant whose draw is gone, so the draw's participant rows
                // must not outlive it.
                return Run(db, "DELETE FROM draws WHERE id = ?",
                           {QVariant::fromValue<qint64>(c.id)}, error);
            },
            [&](const AddDraws& c) {
                DrawWriter writer(db);
                // Stops at the first draw that fails, so `error` keeps that draw's reason. An
                // empty list counts as done.
                return std::all_of(c.draws.begin(), c.draws.end(),
                                   [&](const LedgerDraw& d) { return writer.write(d, error); });
            },
            [&](const RemoveDraws& c) {
                return std::all_of(c.ids.begin(), c.ids.end(), [&](EntryId id) {
                    return Run(db, "DELETE FROM draws WHERE id = ?",
                               {QVariant::fromValue<qint64>(id)}, error);
                });
            },
            [&](const AddPayment& c) {
                const LedgerPayment& p = c.payment;
                return knowMember(db, p.member, error) &&
                       Run(db,
                           "INSERT INTO payments (id, member, date, amount_pence, note)"
                           " VALUES (?, ?, ?, ?, ?)",
                           {QVariant::fromValue<qint64>(p.id), Text(p.member), Text(p.date),
                            QVariant::fromValue<qint64>(p.amount), Text(p.note)},
                           error);
            },
            [&](const RemovePayment& c) {
                return Run(db, "DELETE FROM payments WHERE id = ?",
                           {QVariant::fromValue<qint64>(c.id)}, error);
            },
            [&](const AddPayout& c) {
                const LedgerPayout& p = c.payout;
                return knowMember(db, p.member, error) &&
                       Run(db,
                           "INSERT INTO payouts (id, member, date, amount_pence)"
                           " VALUES (?, ?, ?, ?)",
                           {QVariant::fromValue<qint64>(p.id), Text(p.member), Text(p.date),
                            QVariant::fromValue<qint64>(p.amount)},
                           error);
            },
            [&](const RemovePayout& c) {
                return Run(db, "DELETE FROM payouts WHERE id = ?",
                           {QVariant::fromValue<qint64>(c.id)}, error);
            },
            [&](const ChangeSettings& c) {
                // The settings are the row with id 1, the same one Load() reads; this changes it
                // and never adds it.
                return Run(db, "UPDATE settings SET stake_pence = ?, share_rule = ? WHERE id = 1",
                           {QVariant::fromValue<qint64>(c.settings.stakePerLine),
                            static_cast<int>(c.settings.shareRule)},
                           error);
            },
            [&](const SetBonus& c) { return setBonus(db, c, error); },
            [&](const MoveEntries& c) { return moveEntries(db, c, error); },
        },
        change);
}

} // namespace

bool SqliteLedger::commit(const LedgerChange& change, StoreFailure& failure) {
    const std::string notWritten = "The change could not be written to the ledger; "
                                   "the ledger is as it was before it.";
    // A closed ledger gets the same answer as a read-only one, before a transaction is tried.
    if (!isOpen() || readOnly_) {
        failure = {"The ledger is read only: nothing can be changed.", {}};
        return false;
    }
    QSqlDatabase db = database();
    // No transaction has begun if this fails, so there is nothing to roll back and Finish() is not
    // called.
    if (!db.transaction()) {
        failure = {notWritten, db.lastError().text().toStdString()};
        return false;
    }
    QString error;
    // runChange() has returned before Finish() starts, and both use the same `error`, so a failed
    // statement's reason reaches Finish() and is kept.
    if (!Finish(db, runChange(db, change, error), error)) {
        failure = {notWritten, error.toStdString()};
        return false;
    }
    return true;
}

} // namespace poolwise
