#pragma once
// The ledger window's files: a results file chosen and read for an import,
// and an export's or a print's file name asked for. Every file the ledger
// writes goes through the program's one writer (widgets/FileWriter.h).

#include <QString>
#include <optional>

class QWidget;

namespace poolwise {

// Asks for a file in `folder`, the program's own dialog (named `name`) with
// `filters` ("Comma-separated values (*.csv)" and so on). Saving proposes
// `proposed` and asks before replacing a file. Empty when cancelled.
std::optional<QString> AskLedgerPath(QWidget* owner, const char* name, const QString& title,
                                     bool saving, const QString& folder, const QString& proposed,
                                     const QStringList& filters);

// Reads the whole file; empty with `reason` set when it cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path, QString& reason);

// Puts `bytes` in place of the file at `path` through the one writer. On a
// failure shows `failureText` with the file and the system's reason, in a
// box titled `title` owned by `owner`. True when written.
bool WriteLedgerFile(QWidget* owner, const QString& title, const QString& failureText,
                     const QString& path, const QByteArray& bytes);

} // namespace poolwise
