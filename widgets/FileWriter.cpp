#include "widgets/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace poolwise {
namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A symbolic link is kept: the file it leads to is the one replaced.
QByteArray resolvedTarget(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : path;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return QByteArrayLiteral(".");
    }
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The longest name the folder takes, in bytes.
qsizetype nameLimit(const QByteArray& folder) {
    errno = 0;
    const long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<qsizetype>(limit) : 255;
}

// An open file that is closed, and removed unless kept, on every way out.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!path_.isEmpty() && !kept_) {
            ::unlink(path_.constData());
        }
    }

    // Makes a new file beside `target`, or gives the reason it cannot.
    QString create(const QByteArray& target) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray unique =
                QByteArray::number(QRandomGenerator::global()->generate() & 0xFFFFFFu, 16);
            const QByteArray path = FileWriter::temporaryPath(target, unique);
            // 0666 less the user's umask, as any new file; an old file's own
            // permissions are set once the new file exists.
            fd_ =
                ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd_ >= 0) {
                path_ = path;
                return {};
            }
            if (errno != EEXIST) {
                return systemReason(errno);
            }
        }
        return systemReason(EEXIST);
    }

    int fd() const { return fd_; }
    const QByteArray& path() const { return path_; }

    QString close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? QString() : systemReason(errno);
    }
    void keep() { kept_ = true; }

private:
    int fd_ = -1;
    QByteArray path_;
    bool kept_ = false;
};

QString writeEveryByte(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemReason(errno);
        }
        // A write cut short is tried again for the rest, which then gives
        // the system's reason ("No space left on device").
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    // Some file systems find the disk full only when the data leaves the
    // cache. One that cannot sync at all (EINVAL) has nothing more to say.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        return systemReason(errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return systemReason(errno);
    }
    if (info.st_size != static_cast<off_t>(bytes.size())) {
        return systemReason(EIO);
    }
    return {};
}

} // namespace

QByteArray FileWriter::temporaryPath(const QByteArray& path, const QByteArray& unique) {
    const QByteArray folder = folderOf(path);
    const qsizetype slash = path.lastIndexOf('/');
    QByteArray name = path.mid(slash + 1);
    const QByteArray ending = QByteArrayLiteral(".") + unique + QByteArrayLiteral(".tmp");
    const qsizetype room = nameLimit(folder) - 1 - ending.size(); // 1 for the leading dot
    if (name.size() > room) {
        name.truncate(std::max<qsizetype>(room, 0));
    }
    const QByteArray temporary = QByteArrayLiteral(".") + name + ending;
    return slash < 0 ? temporary : path.left(slash + 1) + temporary;
}

QString FileWriter::failureDetail(const QString& path, const QString& reason) {
    return QStringLiteral("File: %1\nReason: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString FileWriter::replace(const QString& path, const QByteArray& bytes) {
    const QByteArray target = resolvedTarget(QFile::encodeName(path));
    TemporaryFile file;
    if (QString reason = file.create(target); !reason.isEmpty()) {
        return reason;
    }
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Best effort, as a new file made by its owner would have them.
        (void)::fchmod(file.fd(), old.st_mode & 07777);
    }
    if (QString reason = writeEveryByte(file.fd(), bytes); !reason.isEmpty()) {
        return reason;
    }
    if (QString reason = file.close(); !reason.isEmpty()) {
        return reason;
    }
    if (::rename(file.path().constData(), target.constData()) != 0) {
        return systemReason(errno);
    }
    file.keep();
    // The rename itself reaches the disk with the folder; a folder that
    // cannot be synced (some network file systems) leaves the file written.
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

} // namespace poolwise
