// The ledger's SQLite store with real files: every entry given back on
// reopening, a change cut short by a kill or a full disk leaving the ledger as
// it was, files that are not sound ledgers refused and left unchanged, and a
// schema of the first version brought up to date.

#include "ledger/LedgerBook.h"
#include "ledger/LedgerSchema.h"
#include "ledger/LedgerStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

using namespace poolwise;

namespace {

// An unreadable file, a folder and an empty file all give an empty array, so a caller comparing
// bytes before and after learns nothing from this alone about a path that cannot be opened as a
// file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing alone creates the file or cuts an old one to nothing. With no bytes to
// write, 0 equals the size, so the result is true and a file of zero length is left.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const bool done = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    file.close();
    return done;
}

// Members 3, 10, 17 and so on win, so 50 players give 7 winners and fewer than 4 give none. The id
// is left alone, as the book numbers draws when it records them. The ë makes each name longer in
// UTF-8 than in characters.
LedgerDraw bigDraw(const QString& date, int players) {
    LedgerDraw draw;
    draw.date = date.toStdString();
    draw.numbers = {4, 8, 15, 16, 23, 42};
    draw.bonus = 7;
    for (int i = 0; i < players; ++i) {
        const bool won = i % 7 == 3;
        draw.participants.push_back(
            {"Member " + std::to_string(i) + " Zoë", won ? 0 : -1, won ? 1000 : 0});
    }
    return draw;
}

// Runs raw SQL on a file through a connection of its own.
bool runSql(const QString& path, const QStringList& statements) {
    bool done = true;
    {
        // The connection and its queries live in this inner block because Qt wants them gone
        // before removeDatabase; otherwise it warns that the connection is still in use. The name
        // "raw" is then free for the next call.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        done = db.open();
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            // After the first failure the && skips the remaining statements, so later SQL does not
            // run on a half-prepared file.
            done = done && query.exec(sql);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return done;
}

int pragmaOf(const QString& path, const QString& name) {
    int value = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        // Set before open, when connect options take effect. Opening read only also keeps SQLite
        // from creating the file if it is missing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA ") + name) && query.next()) {
                value = query.value(0).toInt();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return value;
}

// The child of the kill test: records large draws one after another,
// printing the count of those committed, until it is killed.
int writeUntilKilled(const QString& path) {
    LedgerStore store;
    LedgerStore::Opened opened = store.open(path);
    if (!opened.ok) {
        std::cerr << opened.message.toStdString() << '\n';
        return 1;
    }
    // The store is declared before the book that is given its address, so it is destroyed after
    // it. The same order is kept wherever a book is made here.
    LedgerBook book(std::move(opened.data), &store);
    // Each turn makes two separate changes, the draw first and then the payment. At any moment the
    // file therefore holds as many payments as draws, or one fewer; the parent checks just that.
    for (int i = 0;; ++i) {
        // The book's recording calls return the failure, if there is one, so a true value here
        // means that nothing was recorded.
        if (book.recordDraw(bigDraw(QStringLiteral("2030-01-01"), 50))) {
            return 2;
        }
        // The note of 4000 characters gives the kill more writing to interrupt, and its known
        // length lets the parent notice a payment stored in part.
        if (book.recordPayment(
                {0, "Member 1 Zoë", "2030-01-01", 100 + i, std::string(4000, 'x')})) {
            return 2;
        }
        // Printed once both changes of the turn are in, so "committed 5" promises 5 draws and 5
        // payments. The flush by endl matters: output to a pipe is buffered, and a killed process
        // would lose the lines it had not sent.
        std::cout << "committed " << book.data().draws.size() << std::endl;
    }
}

} // namespace

// Qt Test runs each private slot as a test, with init and cleanup around it and around each data
// row. A slot ending in _data only supplies rows, and the helper under plain private is not run as
// a test.
class LedgerStoreTest : public QObject {
    Q_OBJECT
private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    // Also runs after a failed or skipped test, so a mount does not outlive it. The unmount comes
    // first because a folder cannot be removed while something is mounted on it.
    void cleanup() {
        if (!mounted_.isEmpty()) {
            // MNT_DETACH takes the mount out of the tree at once, even if some file on it is still
            // open; a plain unmount would fail as busy.
            QVERIFY2(::umount2(mounted_.constData(), MNT_DETACH) == 0, std::strerror(errno));
            mounted_.clear();
        }
        dir_.reset();
    }

    void pathIsBesideTheSyndicateFile() {
        QCOMPARE(LedgerStore::PathFor(QStringLiteral("/home/ann/club.pwdf")),
                 QStringLiteral("/home/ann/club.pwledger"));
        // Only the last suffix is exchanged; an earlier dot belongs to the name and stays.
        QCOMPARE(LedgerStore::PathFor(QStringLiteral("/home/ann/my.club.pwdf")),
                 QStringLiteral("/home/ann/my.club.pwledger"));
    }

    void reopenGivesBackEveryEntry() {
        const QString path = dir_->filePath(QStringLiteral("club.pwledger"));
        LedgerData made;
        {
            // The block ends the store's life before the file is looked at again, so what follows
            // is read from disk and not from this connection.
            LedgerStore store;
            LedgerStore::Opened opened = store.open(path);
            QVERIFY2(opened.ok, qPrintable(opened.message));
            QVERIFY(!opened.readOnly);
            // A path with no file yet opens as an empty, writable ledger.
            QCOMPARE(opened.data, LedgerData{});
            LedgerBook book(std::move(opened.data), &store);
            QVERIFY(!book.recordDraw(bigDraw(QStringLiteral("2026-01-03"), 5)));
            // Changed between two draws, so the comparison after reopening covers draws recorded
            // under both settings.
            QVERIFY(!book.changeSettings({250, ShareRule::ToWinner}));
            QVERIFY(!book.recordDraw(bigDraw(QStringLiteral("2026-01-10"), 3)));
            // The quotes and the dashes would end or cut short an SQL statement pasted together
            // from text; the note has to come back character for character.
            QVERIFY(!book.recordPayment({0, "Member 1 Zoë", "2026-01-02", 1234, "cash; ' \" -- "}));
            QVERIFY(!book.recordPayment({0, "Old Name", "2026-01-02", 500, {}}));
            QVERIFY(!book.recordPayout({0, "Member 3 Zoë", "2026-01-20", 999}));
            QVERIFY(!book.recordDraw(bigDraw(QStringLiteral("2026-01-17"), 2)));
            // A member with two lines takes part twice.
            LedgerDraw twice = bigDraw(QStringLiteral("2026-01-24"), 2);
            // Two members and one repeat make three participants, checked after reopening. Storage
            // that allowed a member once per draw would reject or lose the third.
            twice.participants.push_back(twice.participants[0]);
            QVERIFY(!book.recordDraw(twice));
            // A bonus learnt later: its members' results written anew.
            LedgerDraw later = bigDraw(QStringLiteral("2026-01-31"), 4);
            later.bonus = 0;
            QVERIFY(!book.recordDraw(later));
            std::vector<Participant> lifted = later.participants;
            lifted[3] = {lifted[3].member, 3, 12000000};
            // Ids follow the order of recording, so this draw is 5 and the one of 17 January is 3.
            // With 3 deleted, ids 1, 2, 4 and 5 remain: index 2 below is the draw with the
            // repeated member and index 3 the one given its bonus here.
            QVERIFY(!book.setBonus(5, 7, lifted));
            QVERIFY(!book.deleteDraw(3));
            // Old Name has a payment but no part in a draw, so the merge has to carry over a name
            // known only from the payments.
            QVERIFY(!book.merge("Old Name", "Member 4 Zoë"));
            made = book.data();
        }
        QCOMPARE(pragmaOf(path, QStringLiteral("user_version")), LedgerSchemaVersion);
        QCOMPARE(pragmaOf(path, QStringLiteral("application_id")), LedgerApplicationId);
        LedgerStore again;
        const LedgerStore::Opened reopened = again.open(path);
        QVERIFY2(reopened.ok, qPrintable(reopened.message));
        QCOMPARE(reopened.data, made);
        // The counts and values from here on are written out by hand, so an entry missing both
        // from the book and from the file would still be noticed.
        QCOMPARE(reopened.data.draws.size(), std::size_t{4});
        QCOMPARE(reopened.data.draws[2].participants.size(), std::size_t{3});
        QCOMPARE(reopened.data.draws[3].bonus, 7);
        QCOMPARE(reopened.data.draws[3].participants[3].prize, Pence{12000000});
        QCOMPARE(reopened.data.settings.stakePerLine, Pence{250});
    }

    // An import: every draw in one transaction, one step of Undo.
    void manyDrawsAreOneChange() {
        const QString path = dir_->filePath(QStringLiteral("club.pwledger"));
        LedgerData imported;
        {
            LedgerStore store;
            LedgerStore::Opened opened = store.open(path);
            QVERIFY2(opened.ok, qPrintable(opened.message));
            LedgerBook book(std::move(opened.data), &store);
            QVERIFY(!book.recordDraw(bigDraw(QStringLiteral("2026-01-03"), 4)));
            std::vector<LedgerDraw> draws;
            for (int week = 0; week < 30; ++week) {
                // The day is padded to two digits, giving 2027-01-01 to 2027-01-30.
                draws.push_back(bigDraw(
                    QStringLiteral("2027-01-%1").arg(week + 1, 2, 10, QLatin1Char('0')), 50));
            }
            QVERIFY(!book.recordDraws(draws));
            imported = book.data();
            QCOMPARE(imported.draws.size(), std::size_t{31});
            // One draw was there already, so the batch takes ids 2 to 31 in order.
            QCOMPARE(imported.draws.back().id, EntryId{31});
        }
        {
            LedgerStore store;
            LedgerStore::Opened reopened = store.open(path);
            QVERIFY2(reopened.ok, qPrintable(reopened.message));
            QCOMPARE(reopened.data, imported);
            // The data is moved out only after the comparison above has used it.
            LedgerBook book(std::move(reopened.data), &store);
            QVERIFY(!book.recordDraws({bigDraw(QStringLiteral("2028-01-01"), 50),
                                       bigDraw(QStringLiteral("2028-01-08"), 50)}));
            QCOMPARE(book.data().draws.size(), std::size_t{33});
            QVERIFY(!book.undo()); // both go in one step
            QCOMPARE(book.data(), imported);
            // With nothing left to undo, the two draws were a single step, and the changes made
            // before the reopening are not in this book's history.
            QVERIFY(!book.canUndo());
        }
        // Reopening shows that the undo reached the file and not just the book's copy in memory.
        LedgerStore again;
        const LedgerStore::Opened after = again.open(path);
        QVERIFY(after.ok);
        QCOMPARE(after.data, imported);
    }

    // A draw of the batch that cannot be written (here an id already taken)
    // takes every other draw of the batch with it.
    void aBatchThatFailsPartWayRecordsNone() {
        const QString path = dir_->filePath(QStringLiteral("club.pwledger"));
        LedgerData before;
        {
            LedgerStore store;
            LedgerStore::Opened opened = store.open(path);
            QVERIFY2(opened.ok, qPrintable(opened.message));
            LedgerBook book(std::move(opened.data), &store);
            QVERIFY(!book.recordDraw(bigDraw(QStringLiteral("2026-01-03"), 4)));
            before = book.data();
            // Handed straight to the store, because the book would number the draws itself and the
            // clash could not arise.
            AddDraws batch;
            for (int i = 0; i < 20; ++i) {
                batch.draws.push_back(bigDraw(QStringLiteral("2027-02-01"), 50));
                // Ids run from 2 to 21, and the last is then turned into 1. Nineteen good draws
                // thus come before the one that clashes, so there is something to roll back.
                batch.draws.back().id = i + 2;
            }
            batch.draws.back().id = 1; // the draw already there
            StoreFailure failure;
            // Unlike the book's calls, commit returns true on success and fills in the failure
            // otherwise.
            QVERIFY(!store.commit(batch, failure));
            QVERIFY(failure.text.find("ledger is as it was") != std::string::npos);
            QVERIFY(!failure.reason.empty());
        }
        LedgerStore again;
        const LedgerStore::Opened reopened = again.open(path);
        QVERIFY(reopened.ok);
        QCOMPARE(reopened.data, before);
    }

    void aFirstVersionLedgerIsBroughtUpToDate() {
        const QString path = dir_->filePath(QStringLiteral("old.pwledger"));
        // The application id marks the file as a ledger; without it the store would take it for
        // another program's file.
        QStringList v1{QStringLiteral("PRAGMA application_id = %1").arg(LedgerApplicationId)};
        for (std::string_view sql : LedgerSchemaV1) {
            // A string_view need not end in a zero byte, so its length is passed along.
            v1 << QString::fromUtf8(sql.data(), static_cast<qsizetype>(sql.size()));
        }
        // These inserts name no columns and so must match the first version's tables exactly: a
        // draw has no share rule and a payment has no note. The version number is set last, once
        // the tables and rows are in.
        v1 << QStringLiteral("INSERT INTO members VALUES ('Ann')")
           << QStringLiteral("INSERT INTO draws VALUES (1, '2025-12-06', 1, 2, 3, 4, 5, 6, 7, 100)")
           << QStringLiteral("INSERT INTO participants VALUES (1, 0, 'Ann', 0, 1000)")
           << QStringLiteral("INSERT INTO payments VALUES (1, 'Ann', '2025-12-01', 500)")
           << QStringLiteral("PRAGMA user_version = 1");
        QVERIFY(runSql(path, v1));

        LedgerStore store;
        const LedgerStore::Opened opened = store.open(path);
        QVERIFY2(opened.ok, qPrintable(opened.message + opened.reason));
        QCOMPARE(opened.data.draws.size(), std::size_t{1});
        // The old row held no share rule, so this is the value the upgrade supplies, as is the
        // empty note below.
        QCOMPARE(opened.data.draws[0].shareRule, ShareRule::Equal);
        QCOMPARE(opened.data.draws[0].participants[0], (Participant{"Ann", 0, 1000}));
        QCOMPARE(opened.data.payments[0].note, std::string());
        QCOMPARE(opened.data.payments[0].amount, Pence{500});
        store.close();
        QCOMPARE(pragmaOf(path, QStringLiteral("user_version")), LedgerSchemaVersion);
    }

    void aKillInTheMiddleOfAChangeLeavesTheLedgerAsItWas() {
        const QString path = dir_->filePath(QStringLiteral("club.pwledger"));
        QProcess child;
        // The child is this same program; main sees the flag and writes draws instead of running
        // the tests.
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QStringLiteral("--write-until-killed"), path});
        child.start();
        QVERIFY(child.waitForStarted(5000));
        QByteArray out;
        // Between 3 and 7 commits, so that the kill finds a ledger of varying size.
        const int wanted = 3 + QRandomGenerator::global()->bounded(5);
        QTRY_VERIFY_WITH_TIMEOUT(
            (out += child.readAllStandardOutput()).count("committed") >= wanted, 20000);
        // Up to 29 ms more, to let the kill land at different points of a change from run to run.
        QTest::qWait(QRandomGenerator::global()->bounded(30));
        child.kill();
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Picks up lines sent between the last poll and the kill; without them the reported count
        // could be too low and the check on draws would fail.
        out += child.readAllStandardOutput();
        const QList<QByteArray> lines = out.trimmed().split('\n');
        // "committed " is 10 characters long, so "committed 12" gives 12.
        const int reported = lines.back().mid(10).toInt();
        QVERIFY(reported >= wanted);

        LedgerStore store;
        const LedgerStore::Opened opened = store.open(path);
        QVERIFY2(opened.ok, qPrintable(opened.message + opened.reason));
        // Every change reported is there, whole; the one cut short is wholly
        // there or wholly absent.
        const auto draws = static_cast<int>(opened.data.draws.size());
        // If 5 was reported, the kill came during or after the sixth turn's work: 5 draws and 5
        // payments, 6 and 5, or 6 and 6 are all sound, the last when the line was not yet printed.
        QVERIFY2(draws == reported || draws == reported + 1, qPrintable(QString::number(draws)));
        for (const LedgerDraw& draw : opened.data.draws) {
            QCOMPARE(draw.participants.size(), std::size_t{50});
        }
        const auto payments = static_cast<int>(opened.data.payments.size());
        QVERIFY(payments == draws || payments == draws - 1);
        for (const LedgerPayment& payment : opened.data.payments) {
            QCOMPARE(payment.note.size(), std::size_t{4000});
        }
    }

    void refusesFilesThatAreNotSoundLedgers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("truncated") << "truncated"
                                   << "damaged";
        QTest::newRow("random bytes") << "random"
                                      << "is not a Poolwise ledger";
        QTest::newRow("empty") << "empty"
                               << "is not a Poolwise ledger";
        QTest::newRow("another program's SQLite file") << "foreign"
                                                       << "is not a Poolwise ledger";
        QTest::newRow("newer version") << "newer"
                                       << "newer version of Poolwise";
        QTest::newRow("a folder") << "folder"
                                  << "is not a Poolwise ledger";
    }
    void refusesFilesThatAreNotSoundLedgers() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        const QString path = dir_->filePath(QStringLiteral("club.pwledger"));
        // Both kinds start from a real ledger, so only the damage or the version number can be the
        // reason for refusal.
        if (kind == QLatin1String("truncated") || kind == QLatin1String("newer")) {
            {
                LedgerStore store;
                LedgerStore::Opened opened = store.open(path);
                QVERIFY(opened.ok);
                LedgerBook book(std::move(opened.data), &store);
                for (int i = 0; i < 40; ++i) {
                    QVERIFY(!book.recordDraw(bigDraw(QStringLiteral("2026-02-01"), 50)));
                }
            }
            if (kind == QLatin1String("newer")) {
                QVERIFY(runSql(
                    path,
                    {QStringLiteral("PRAGMA user_version = %1").arg(LedgerSchemaVersion + 1)}));
            } else {
                // Half the file keeps its beginning, where SQLite holds the application id. It is
                // still known as a ledger, and so the message is about damage.
                QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
            }
        } else if (kind == QLatin1String("random")) {
            QByteArray bytes(8192, '\0');
            for (char& c : bytes) {
                c = static_cast<char>(QRandomGenerator::global()->bounded(256));
            }
            QVERIFY(writeAll(path, bytes));
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(writeAll(path, {}));
        } else if (kind == QLatin1String("foreign")) {
            // A sound SQLite database, but without the ledger's application id.
            QVERIFY(runSql(path, {QStringLiteral("CREATE TABLE bookmarks (url TEXT, title TEXT)"),
                                  QStringLiteral("INSERT INTO bookmarks VALUES ('a', 'b')")}));
        } else {
            QVERIFY(QDir().mkdir(path));
        }
        const QByteArray before = readAll(path);
        // Compared again at the end, hidden entries included, to catch a journal or other side
        // file left by the refused opening. For the folder it is the check that counts, as its
        // bytes read as empty both times.
        const QStringList filesBefore =
            QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden);

        LedgerStore store;
        const LedgerStore::Opened opened = store.open(path);
        QVERIFY(!opened.ok);
        QVERIFY2(opened.message.contains(expected), qPrintable(opened.message));
        QVERIFY(opened.message.contains(path));
        QVERIFY(!store.isOpen());
        StoreFailure failure;
        // After a refusal the store stays closed, and a commit must fail instead of touching the
        // file.
        QVERIFY(!store.commit(AddPayment{{1, "Ann", "2026-01-01", 100, {}}}, failure));
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
    }

    void aFullDiskLeavesTheLedgerAsItWas() {
        QString whyNot;
        const QString folder = mountSmallDisk("size=256k,mode=0700", whyNot);
        if (folder.isEmpty()) {
            QSKIP(qPrintable(whyNot));
        }
        const QString path = folder + QStringLiteral("/club.pwledger");
        LedgerStore store;
        LedgerStore::Opened opened = store.open(path);
        QVERIFY2(opened.ok, qPrintable(opened.message + opened.reason));
        LedgerBook book(std::move(opened.data), &store);
        QVERIFY(!book.recordDraw(bigDraw(QStringLiteral("2026-02-01"), 50)));
        QVERIFY(!book.recordPayment({0, "Member 2 Zoë", "2026-02-01", 700, {}}));
        const LedgerData before = book.data();
        const QByteArray bytesBefore = readAll(path);

        // Fill what is left of the disk.
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // The flush is part of the condition because QFile buffers writes, and a full disk may
        // only show when the buffer is sent on.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();

        bool failed = false;
        // Twenty notes of 20000 characters come to 400000 bytes, more than the whole disk of
        // 262144, so a failure has to come within the loop.
        for (int i = 0; i < 20 && !failed; ++i) {
            const auto failure =
                book.recordPayment({0, "Member 2 Zoë", "2026-02-02", 100, std::string(20000, 'n')});
            if (failure) {
                failed = true;
                QVERIFY(failure->text.find("ledger is as it was") != std::string::npos);
                QVERIFY2(!failure->reason.empty(), failure->text.c_str());
            }
        }
        QVERIFY(failed);
        // A failed commit must leave the book's copy in memory alone too, or it would show a
        // payment that the file lacks.
        QCOMPARE(book.data(), before);
        store.close();
        QCOMPARE(readAll(path), bytesBefore);
        // Frees the space again, so the reopening is not itself tried on a full disk.
        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
        LedgerStore again;
        const LedgerStore::Opened reopened = again.open(path);
        QVERIFY(reopened.ok);
        QCOMPARE(reopened.data, before);
    }

    void aFullDiskRecordsNoneOfAnImport() {
        QString whyNot;
        const QString folder = mountSmallDisk("size=256k,mode=0700", whyNot);
        if (folder.isEmpty()) {
            QSKIP(qPrintable(whyNot));
        }
        const QString path = folder + QStringLiteral("/club.pwledger");
        LedgerStore store;
        LedgerStore::Opened opened = store.open(path);
        QVERIFY2(opened.ok, qPrintable(opened.message + opened.reason));
        LedgerBook book(std::move(opened.data), &store);
        QVERIFY(!book.recordDraw(bigDraw(QStringLiteral("2026-02-01"), 50)));
        const LedgerData before = book.data();
        const QByteArray bytesBefore = readAll(path);

        // Ten years of draws of 50 members do not fit in what is left.
        std::vector<LedgerDraw> draws(520, bigDraw(QStringLiteral("2027-01-01"), 50));
        const auto failure = book.recordDraws(draws);
        QVERIFY(failure.has_value());
        QVERIFY(failure->text.find("ledger is as it was") != std::string::npos);
        QCOMPARE(book.data(), before);
        store.close();
        QCOMPARE(readAll(path), bytesBefore);
        LedgerStore again;
        const LedgerStore::Opened reopened = again.open(path);
        QVERIFY(reopened.ok);
        QCOMPARE(reopened.data, before);
    }

    void anUnwritableLedgerOpensReadOnlyAndSaysSo() {
        QString whyNot;
        const QString folder = mountSmallDisk("size=1m,mode=0700", whyNot);
        if (folder.isEmpty()) {
            QSKIP(qPrintable(whyNot));
        }
        // The store must be closed before the remount below, since Linux refuses to make a mount
        // read only while a file on it is open for writing.
        const QString path = folder + QStringLiteral("/club.pwledger");
        {
            LedgerStore store;
            LedgerStore::Opened opened = store.open(path);
            QVERIFY(opened.ok);
            LedgerBook book(std::move(opened.data), &store);
            QVERIFY(!book.recordPayment({0, "Ann", "2026-02-01", 700, {}}));
        }
        const QByteArray where = QFile::encodeName(folder);
        // A read-only mount is used because root, which this test needs, is not held back by a
        // file's permission bits.
        QVERIFY2(::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0,
                 std::strerror(errno));
        const QByteArray before = readAll(path);
        LedgerStore store;
        LedgerStore::Opened opened = store.open(path);
        QVERIFY2(opened.ok, qPrintable(opened.message + opened.reason));
        QVERIFY(opened.readOnly);
        // Opening succeeded, so here the message is a notice to the user and not an error.
        QVERIFY2(opened.message.contains(QStringLiteral("read only")), qPrintable(opened.message));
        QCOMPARE(opened.data.payments.size(), std::size_t{1});
        LedgerBook book(std::move(opened.data), &store);
        // Expects a failure: the book can be read, but a change is turned down and the file keeps
        // its bytes.
        QVERIFY(book.recordPayment({0, "Ann", "2026-02-02", 100, {}}));
        QCOMPARE(readAll(path), before);
    }

private:
    // A small tmpfs of the test's own; empty, with the reason, without root.
    QString mountSmallDisk(const char* options, QString& whyNot) {
        if (geteuid() != 0) {
            whyNot = QStringLiteral("a small disk is a tmpfs mounted by the test, which needs "
                                    "root (CI runs as root)");
            return {};
        }
        const QString folder = dir_->filePath(QStringLiteral("disk"));
        const QByteArray where = QFile::encodeName(folder);
        if (!QDir().mkpath(folder) ||
            ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0) {
            whyNot = QStringLiteral("cannot mount a tmpfs here: ") +
                     QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        // Set only once the mount has succeeded, so cleanup unmounts nothing else.
        mounted_ = where;
        return folder;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    // The mount point in the file system's own encoding, as umount2 needs it; empty while nothing
    // is mounted.
    QByteArray mounted_;
};

int main(int argc, char** argv) {
    // Made before either branch, since Qt's SQL drivers and applicationFilePath depend on an
    // application object.
    QCoreApplication app(argc, argv);
    // Handled before Qt Test sees the arguments, as it would reject the flag as an unknown option.
    if (argc == 3 && std::strcmp(argv[1], "--write-until-killed") == 0) {
        return writeUntilKilled(QString::fromLocal8Bit(argv[2]));
    }
    LedgerStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ledger_store_test.moc"
