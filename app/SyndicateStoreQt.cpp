#include "app/SyndicateStoreQt.h"

#include "widgets/QtText.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace poolwise {

FileBytes SyndicateStoreQt::readFile(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a pipe would wait until some other program
    // writes to it. The type is judged on what was opened, not on the name,
    // which may have changed in between.
    // The path is the name's bytes, which need not be UTF-8; no name holds a NUL.
    const int fd = path.find('\0') != std::string::npos
                       ? -1
                       : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return {ReadOutcome::CannotOpen, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {ReadOutcome::CannotOpen, {}};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return {ReadOutcome::CannotOpen, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {ReadOutcome::NotAFile, {}};
    }
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    if (file.error() != QFileDevice::NoError) {
        return {ReadOutcome::CannotOpen, {}};
    }
    return {ReadOutcome::Ok, bytes.toStdString()};
}

std::optional<QString> WriteEveryByte(QFileDevice& file, const QByteArray& bytes) {
    // A small write only fills Qt's buffer; a full disk shows when the buffer
    // is flushed, and QSaveFile::commit() (Qt 6.4) flushes without telling.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        // A write the system cut short carries no reason; trying the rest
        // once more gets the system's own ("No space left on device").
        file.flush();
        return file.errorString();
    }
    // Some file systems find out that the disk is full only when the data
    // leaves the system's cache.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return std::nullopt;
}

WriteResult SyndicateStoreQt::replaceFile(const std::string& path, const std::string& bytes) {
    QSaveFile file(fromUtf8(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, toUtf8(file.errorString())};
    }
    const std::optional<QString> failure = WriteEveryByte(
        file, QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (failure) {
        file.cancelWriting(); // the new file goes, the old one stays
        return {false, toUtf8(*failure)};
    }
    if (!file.commit()) {
        return {false, toUtf8(file.errorString())};
    }
    return {true, {}};
}

} // namespace poolwise
