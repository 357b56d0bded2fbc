#pragma once
// The one way the program writes a file. The new contents go into a
// temporary file beside the target, every byte written and checked, synced
// to the disk, and only then renamed over the target; on any failure the
// temporary file goes and the old file stays exactly as it was. Nothing
// else in the program opens a file for writing.

#include <QByteArray>
#include <QString>

namespace poolwise {

class FileWriter {
public:
    // Puts `bytes` in place of the file at `path` (made when there is none;
    // an old file's permissions are kept). Empty when done, else the
    // system's reason, with nothing changed on the disk.
    static QString replace(const QString& path, const QByteArray& bytes);

    // The detail a failure's message shows beneath its text.
    static QString failureDetail(const QString& path, const QString& reason);

    // Where the new contents of `path` are first written: a hidden name in
    // the same folder, cut to fit the folder's limit on a name's length,
    // ending in `unique`. Bytes, as the system takes names.
    static QByteArray temporaryPath(const QByteArray& path, const QByteArray& unique);
};

} // namespace poolwise
