// The one writer: a file replaced whole or not at all, whatever its name,
// and a failure's message that fits the screen however long the name.

#include "FailingFolder.h"
#include "ModalAnswerer.h"
#include "widgets/FileWriter.h"
#include "widgets/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

// Runs FileWriter against real temporary folders. A replacement returns an empty string on success
// and the reason on failure; the tests then read the folder back to see that the target holds
// either the old bytes or the new ones, with no temporary file beside it. The temporary name is
// also checked on its own, and FailingFolder supplies the conditions under which a write fails.
// The last test carries a failure's text into a message box and measures it. Tests that touch the
// disk each make their own folder, so none relies on another's files.
Q_DECLARE_METATYPE(poolwise::testing::FailingFolder::Kind)

namespace poolwise::testing {
namespace {

// An unreadable file gives a marker instead of no bytes, so a missing file cannot pass for one
// that was replaced with nothing.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class FileWriterTest : public QObject {
    Q_OBJECT

private slots:
    void replacesTheFileWholeAndKeepsItsPermissions();
    void aLinkKeepsLeadingToTheFileReplaced();
    void aNameAsLongAsTheFolderAllowsIsSavedOver_data();
    void aNameAsLongAsTheFolderAllowsIsSavedOver();
    void theTemporaryFileIsHiddenBesideTheTargetAndFits();
    void aFailedWriteKeepsTheOldFileAndGivesTheReason_data();
    void aFailedWriteKeepsTheOldFileAndGivesTheReason();
    void aFolderThatIsNotThereGivesTheReason();
    void aLongFileNameWrapsInTheMessageBox();
};

void FileWriterTest::replacesTheFileWholeAndKeepsItsPermissions() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("club.pwdf"));
    QCOMPARE(FileWriter::replace(path, "first"), QString());
    QCOMPARE(contentsOf(path), QByteArray("first"));
    const QByteArray name = QFile::encodeName(path);
    // 0640 differs from both the usual 0644 of a new file and the 0600 of a private temporary one,
    // so finding it again shows that it was carried over.
    QCOMPARE(::chmod(name.constData(), 0640), 0);
    const QByteArray big(300000, 'b');
    QCOMPARE(FileWriter::replace(path, big), QString());
    QCOMPARE(contentsOf(path), big);
    struct stat info {};
    QCOMPARE(::stat(name.constData(), &info), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    // Empty data is a valid replacement, leaving a file of zero bytes, and not an error.
    QCOMPARE(FileWriter::replace(path, QByteArray()), QString());
    QCOMPARE(contentsOf(path), QByteArray());
    // Hidden entries are listed because temporary names begin with a dot; without the flag a
    // leftover would go unnoticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("club.pwdf")});
}

void FileWriterTest::aLinkKeepsLeadingToTheFileReplaced() {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.pwdf"));
    const QString link = dir.filePath(QStringLiteral("link.pwdf"));
    QCOMPARE(FileWriter::replace(real, "old"), QString());
    QVERIFY(QFile::link(real, link));
    QCOMPARE(FileWriter::replace(link, "new"), QString());
    // Renaming onto the link's own path would turn it into an ordinary file. This check shows that
    // the link survived, the next that the bytes went to the file it leads to.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentsOf(real), QByteArray("new"));
}

// The extension adds 5 bytes: 247 + 5 = 252, 250 + 5 = 255 and 125 * 2 + 5 = 255. Even at 252 the
// temporary name cannot hold the whole name, since its two dots and ".tmp" alone bring it to 258.
void FileWriterTest::aNameAsLongAsTheFolderAllowsIsSavedOver_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("252 bytes") << QString(247, QLatin1Char('x')) + QStringLiteral(".pwdf");
    QTest::newRow("255 bytes") << QString(250, QLatin1Char('y')) + QStringLiteral(".pwdf");
    // Two bytes a character: the temporary name is cut inside one.
    QTest::newRow("255 bytes of UTF-8") << QString(125, QChar(0xE9)) + QStringLiteral(".pwdf");
}

void FileWriterTest::aNameAsLongAsTheFolderAllowsIsSavedOver() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Made with QFile and not with the writer, so a file system that refuses the name fails here
    // with its own message.
    QFile old(path);
    QVERIFY2(old.open(QIODevice::WriteOnly), qPrintable(old.errorString()));
    old.write("old");
    old.close();
    QCOMPARE(FileWriter::replace(path, "new"), QString());
    QCOMPARE(contentsOf(path), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void FileWriterTest::theTemporaryFileIsHiddenBesideTheTargetAndFits() {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray shortName = FileWriter::temporaryPath(folder + "/club.pwdf", "1a2b");
    QCOMPARE(shortName, folder + "/.club.pwdf.1a2b.tmp");
    const QByteArray longName =
        FileWriter::temporaryPath(folder + "/" + QByteArray(255, 'z'), "ffffff");
    QVERIFY(longName.startsWith(folder + "/.zzz"));
    QVERIFY(longName.endsWith(".ffffff.tmp"));
    // Everything after the slash is exactly NAME_MAX bytes. With a limit of 255, the leading dot
    // takes 1 and ".ffffff.tmp" takes 11, so 243 of the 255 z's are kept.
    QCOMPARE(longName.size() - folder.size() - 1, qsizetype(NAME_MAX));
    // A bare name has no folder part, and the result must stay relative too.
    QCOMPARE(FileWriter::temporaryPath("club.pwdf", "1"), QByteArray(".club.pwdf.1.tmp"));
}

void FileWriterTest::aFailedWriteKeepsTheOldFileAndGivesTheReason_data() {
    // The column can hold this type because of the Q_DECLARE_METATYPE above, which has to stand
    // outside the namespace.
    QTest::addColumn<FailingFolder::Kind>("kind");
    QTest::newRow("full disk") << FailingFolder::Kind::Full;
    QTest::newRow("read-only folder") << FailingFolder::Kind::ReadOnly;
}

void FileWriterTest::aFailedWriteKeepsTheOldFileAndGivesTheReason() {
    QFETCH(FailingFolder::Kind, kind);
    QTemporaryDir dir;
    FailingFolder failing(kind, dir.path(), QStringLiteral("club.pwdf"), QByteArray(5000, 'o'));
    // Not every machine can produce every kind of failure; such a row is skipped, not failed.
    if (!failing.skipReason().isEmpty()) {
        QSKIP(qPrintable(failing.skipReason()));
    }
    const QStringList before = failing.files();
    QVERIFY(failing.arm());
    // The new data differs from the old in both length and letter, so a partial or in-place write
    // would show in the old file's bytes.
    const QString reason = FileWriter::replace(failing.path(), QByteArray(3000, 'n'));
    // Comes before the comparisons because a failing QCOMPARE returns at once and would skip it.
    failing.disarm();
    QCOMPARE(reason, failing.reason());
    QCOMPARE(failing.oldFileNow(), failing.oldBytes());
    QCOMPARE(failing.files(), before);
}

void FileWriterTest::aFolderThatIsNotThereGivesTheReason() {
    QTemporaryDir dir;
    // The "gone" folder is never made. The writer must report the system's own text for ENOENT
    // and, as the next check shows, not create the folder.
    QCOMPARE(FileWriter::replace(dir.filePath(QStringLiteral("gone/club.pwdf")), "x"),
             QString::fromLocal8Bit(std::strerror(ENOENT)));
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A name of 255 bytes has nowhere to break a line: the box must still fit.
void FileWriterTest::aLongFileNameWrapsInTheMessageBox() {
    const QString path = QStringLiteral("/home/organiser/Documents/") +
                         QString(250, QLatin1Char('w')) + QStringLiteral(".pwdf");
    ModalAnswerer answers;
    int width = 0;
    // Measured while the box is on screen, with its window frame included.
    answers.whileShown([&width](QMessageBox* box) { width = box->frameGeometry().width(); });
    ShowMessageBox(nullptr, {.title = "Error",
                             .text = "There was an unforseen problem saving the file.",
                             .detail = FileWriter::failureDetail(path, QStringLiteral("No space "
                                                                                      "left"))
                                           .toUtf8()
                                           .toStdString()});
    QCOMPARE(answers.count(), 1);
    // Zero-width spaces give the label places to break the name without showing; with them taken
    // out, the text must be the exact path again.
    QCOMPARE(QString(answers.seen().front().detail).remove(QChar(0x200B)),
             QStringLiteral("File: ") + path + QStringLiteral("\nReason: No space left"));
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    // The width starts at 0, so the first half fails if the box was never measured.
    QVERIFY2(width > 0 && width <= screen, qPrintable(QString::number(width)));
}

} // namespace poolwise::testing

QTEST_MAIN(poolwise::testing::FileWriterTest)
#include "file_writer_test.moc"
