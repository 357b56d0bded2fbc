#include "app/SyndicateStoreQt.h"

#include "widgets/FileWriter.h"
#include "widgets/QtText.h"

#include <QByteArray>
#include <QFile>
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
    const QByteArray name = QFile::encodeName(fromUtf8(path));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return {ReadOutcome::CannotOpen, {}, std::strerror(errno)};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {ReadOutcome::CannotOpen, {}, toUtf8(file.errorString())};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return {ReadOutcome::CannotOpen, {}, std::strerror(errno)};
    }
    if (!S_ISREG(info.st_mode)) {
        return {ReadOutcome::NotAFile, {}};
    }
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    if (file.error() != QFileDevice::NoError) {
        return {ReadOutcome::CannotOpen, {}, toUtf8(file.errorString())};
    }
    return {ReadOutcome::Ok, bytes.toStdString()};
}

WriteResult SyndicateStoreQt::replaceFile(const std::string& path, const std::string& bytes) {
    const QString reason = FileWriter::replace(
        fromUtf8(path),
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!reason.isEmpty()) {
        return {false, toUtf8(reason)};
    }
    return {true, {}};
}

} // namespace poolwise
