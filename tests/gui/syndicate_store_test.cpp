// The syndicate files on the file system: what reading takes and refuses.
// Writing is the one writer's (file_writer_test).

#include "app/SyndicateStoreQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

// Lets the outcome travel through a test table as a column and be fetched again. The macro has to
// stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(poolwise::ReadOutcome)

namespace poolwise::testing {

class SyndicateStoreTest : public QObject {
    Q_OBJECT

private slots:
    void readTakesAtMostTheLimit_data();
    void readTakesAtMostTheLimit();
    void readTellsWhatIsNotAFileFromWhatCannotBeOpened_data();
    void readTellsWhatIsNotAFileFromWhatCannotBeOpened();
};

// QtTest pairs this table with the test of the same name without _data and runs that test once for
// each row.
void SyndicateStoreTest::readTakesAtMostTheLimit_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    QTest::newRow("shorter than the limit") << 1248 << 13994;
    QTest::newRow("as long as the limit") << 13994 << 13994;
    QTest::newRow("longer than the limit") << 20000 << 13994;
    // An empty file is a successful read of no bytes, not an error.
    QTest::newRow("empty") << 0 << 13994;
}

void SyndicateStoreTest::readTakesAtMostTheLimit() {
    QFETCH(int, size);
    QFETCH(int, limit);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a.pwdf"));
    // Steps of 7 wrap round at 256 and go through all byte values before repeating, so shifted or
    // lost bytes would show, and zero bytes inside the data are tested too.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i * 7);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64{size});
    file.close();
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner)); // read-only still reads

    SyndicateStoreQt store;
    const FileBytes read = store.readFile(path.toStdString(), static_cast<std::size_t>(limit));
    QCOMPARE(read.outcome, ReadOutcome::Ok);
    // left() gives the whole array when it is shorter than the limit. Of 20000 bytes the first
    // 13994 are expected, still with the outcome Ok: a longer file is cut, not refused.
    QCOMPARE(QByteArray::fromStdString(read.bytes), bytes.left(limit));
}

void SyndicateStoreTest::readTellsWhatIsNotAFileFromWhatCannotBeOpened_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<ReadOutcome>("outcome");
    QTest::newRow("a folder") << QDir::tempPath() << ReadOutcome::NotAFile;
    // The device can be opened and would supply bytes without end, so it must be told apart by its
    // kind, not by a failed opening.
    QTest::newRow("a device") << QStringLiteral("/dev/zero") << ReadOutcome::NotAFile;
    QTest::newRow("nothing there")
        << QStringLiteral("/no/such/poolwise/file.pwdf") << ReadOutcome::CannotOpen;
}

void SyndicateStoreTest::readTellsWhatIsNotAFileFromWhatCannotBeOpened() {
    QFETCH(QString, path);
    QFETCH(ReadOutcome, outcome);
    SyndicateStoreQt store;
    const FileBytes read = store.readFile(path.toStdString(), 13994);
    QCOMPARE(read.outcome, outcome);
    // Both kinds of refusal must come without bytes.
    QVERIFY(read.bytes.empty());
    if (outcome == ReadOutcome::CannotOpen) { // the system's reason, for the message
        QCOMPARE(QString::fromStdString(read.reason),
                 QString::fromLocal8Bit(std::strerror(ENOENT)));
    }
}

} // namespace poolwise::testing

QTEST_MAIN(poolwise::testing::SyndicateStoreTest)
#include "syndicate_store_test.moc"
