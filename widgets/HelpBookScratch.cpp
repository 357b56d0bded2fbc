/*
 * Picks a root folder, clears out folders there whose process has ended, then returns a template
 * built from the same prefix and process id that the clearing reads back, so the two patterns must
 * change together.
 */
#include "widgets/HelpBookScratch.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace poolwise::help {
namespace {

const QString Prefix = QStringLiteral("poolwise-help-");

QString scratchRoot() {
    // Asked without the variable, Qt makes up a folder and warns on stderr.
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) {
            return runtime;
        }
    }
    QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        return cache;
    }
    return QDir::tempPath();
}

// Signal 0 sends nothing and only tests for the process. Another user's process gives EPERM, not
// ESRCH, and so counts as running; 0, as from a number too big to convert, is refused.
bool processEnded(qint64 pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void removeLeftOvers(const QString& root) {
    // For poolwise-help-4711-a1B2c3 the captured number is 4711.
    static const QRegularExpression name(QStringLiteral("^%1(\\d+)-.+$").arg(Prefix));
    const QStringList folders =
        QDir(root).entryList({Prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        const QRegularExpressionMatch match = name.match(folder);
        if (match.hasMatch() && processEnded(match.captured(1).toLongLong())) {
            QDir(QDir(root).filePath(folder)).removeRecursively();
        }
    }
}

} // namespace

QString ScratchFolderTemplate() {
    const QString root = scratchRoot();
    removeLeftOvers(root);
    return QDir(root).filePath(
        QStringLiteral("%1%2-XXXXXX").arg(Prefix).arg(QCoreApplication::applicationPid()));
}

} // namespace poolwise::help
