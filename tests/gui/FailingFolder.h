#pragma once
// A folder where a write fails after an old file has been put there: a
// full disk (a 64 KiB tmpfs filled to the last byte; without root, a file
// size limit on this process, which fails a write the same way) or a
// read-only folder (a tmpfs remounted read-only; without root, permission
// bits). What a test sees: the old file, the system's reason, and nothing
// left behind.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace poolwise::testing {

// While it lives, no file of this process may grow beyond `bytes`: a write
// past that fails (EFBIG) as on a full disk, and needs no root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // else the write kills the process
        rlimit lower = before_;
        lower.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit before_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

class FailingFolder {
public:
    enum class Kind { Full, ReadOnly };

    // Makes the folder `parent`/failing holding `oldBytes` as `name`. Check
    // skipReason() first: not empty when this system cannot make one.
    FailingFolder(Kind kind, const QString& parent, const QString& name, const QByteArray& oldBytes)
        : kind_(kind), folder_(parent + QStringLiteral("/failing")), oldBytes_(oldBytes) {
        path_ = folder_ + QLatin1Char('/') + name;
        if (!QDir().mkpath(folder_)) {
            skip_ = QStringLiteral("cannot make the folder");
            return;
        }
        const QByteArray where = QFile::encodeName(folder_);
        if (::geteuid() == 0 && ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                                        "size=64k,mode=0700") == 0) {
            mounted_ = where;
        }
        if (!writeOld()) {
            skip_ = QStringLiteral("cannot write the old file");
            return;
        }
        if (kind == Kind::Full) {
            if (mounted_.isEmpty()) {
                return; // the file size limit, set around the write
            }
            if (!fillUp()) {
                skip_ = QStringLiteral("cannot fill the tmpfs");
            }
            return;
        }
        if (!mounted_.isEmpty()) {
            if (::mount("tmpfs", where.constData(), "tmpfs",
                        MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
                skip_ = QStringLiteral("cannot remount the tmpfs read-only: ") +
                        QString::fromLocal8Bit(std::strerror(errno));
            }
            return;
        }
        if (::geteuid() == 0) {
            skip_ = QStringLiteral("running as root where no tmpfs can be mounted, and "
                                   "permission bits do not stop root");
            return;
        }
        ::chmod(where.constData(), 0500);
    }
    ~FailingFolder() {
        limit_.reset();
        if (!mounted_.isEmpty()) {
            ::umount2(mounted_.constData(), MNT_DETACH);
        } else {
            ::chmod(QFile::encodeName(folder_).constData(), 0700);
        }
    }
    FailingFolder(const FailingFolder&) = delete;
    FailingFolder& operator=(const FailingFolder&) = delete;

    const QString& skipReason() const { return skip_; }
    const QString& path() const { return path_; }
    const QString& folder() const { return folder_; }
    const QByteArray& oldBytes() const { return oldBytes_; }

    // Around the write itself: the file size limit, when that stands for a
    // full disk. Nothing else the test does is limited.
    bool arm() {
        if (kind_ == Kind::Full && mounted_.isEmpty()) {
            limit_.emplace(1);
            return limit_->active();
        }
        return true;
    }
    void disarm() { limit_.reset(); }

    // What the system says of a write there.
    QString reason() const {
        if (kind_ == Kind::Full) {
            return QString::fromLocal8Bit(std::strerror(mounted_.isEmpty() ? EFBIG : ENOSPC));
        }
        return QString::fromLocal8Bit(std::strerror(mounted_.isEmpty() ? EACCES : EROFS));
    }

    QStringList files() const {
        return QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QByteArray oldFileNow() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    bool writeOld() {
        QFile file(path_);
        return file.open(QIODevice::WriteOnly) && file.write(oldBytes_) == oldBytes_.size() &&
               file.flush();
    }

    // Takes every free byte of the tmpfs.
    bool fillUp() {
        const QByteArray filler = QFile::encodeName(folder_ + QStringLiteral("/filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) {
        }
        while (::write(fd, "f", 1) > 0) { // the last part-block
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    Kind kind_;
    QString folder_;
    QString path_;
    QByteArray oldBytes_;
    QByteArray mounted_;
    QString skip_;
    std::optional<FileSizeLimit> limit_;
};

} // namespace poolwise::testing
