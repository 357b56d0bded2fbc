/*
 * Keeps one folder path in a state file, and rewrites that file only when the path differs from
 * the one read back.
 */
#include "app/LastFolder.h"

#include "app/SyndicateStoreQt.h"

#include <QDir>
#include <QFile>

namespace poolwise {
namespace {

QString stateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative value is not absolute, so each takes the home folder's path.
    if (QDir::isAbsolutePath(state)) {
        return state + QStringLiteral("/poolwise");
    }
    return QDir::homePath() + QStringLiteral("/.local/state/poolwise");
}

QString lastFolderFile() {
    return stateFolder() + QStringLiteral("/last-folder");
}

} // namespace

std::string ReadLastFolder() {
    QFile file(lastFolderFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A path is short; a file grown beyond any path is not ours.
    const QByteArray text = file.read(1 << 16);
    file.close();
    const qsizetype end = text.indexOf('\n');
    return end > 0 ? text.left(end).toStdString() : std::string();
}

void RememberLastFolder(const std::string& folder) {
    if (folder.empty() || folder.find('\n') != std::string::npos || folder == ReadLastFolder() ||
        !QDir().mkpath(stateFolder())) {
        return;
    }
    SyndicateStoreQt files;
    files.replaceFile(lastFolderFile().toStdString(), folder + '\n');
}

} // namespace poolwise
