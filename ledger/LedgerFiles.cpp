/*
 * Asks for a file's path, reads a file whole and replaces one, each on its own, so that the caller
 * joins them. Failures are told in two ways: reading hands its reason to the caller, while writing
 * shows the message itself and returns only false. A cancelled dialog is an empty result, not an
 * error.
 */
#include "ledger/LedgerFiles.h"

#include "widgets/FileDialogKeys.h"
#include "widgets/FileWriter.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace poolwise {

std::optional<QString> AskLedgerPath(QWidget* owner, const char* name, const QString& title,
                                     bool saving, const QString& folder, const QString& proposed,
                                     const QStringList& filters) {
    QFileDialog dialog(owner, title);
    dialog.setObjectName(QLatin1String(name));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // A name typed without an ending takes the proposed one's: with "ledger.csv" proposed, "march"
    // becomes "march.csv".
    if (saving) {
        dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
    }
    CloseCompletionWithDialog(&dialog);
    // A folder that does not exist gives way to the home folder.
    dialog.setDirectory(QFileInfo(folder).isDir() ? folder : QDir::homePath());
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QByteArray> ReadWholeFile(const QString& path, QString& reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so the error is checked and a partial
    // read thrown away. The reason is taken before close(), which resets it.
    const bool failed = file.error() != QFileDevice::NoError;
    reason = failed ? file.errorString() : QString();
    file.close();
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteLedgerFile(QWidget* owner, const QString& title, const QString& failureText,
                     const QString& path, const QByteArray& bytes) {
    // An empty reason means the bytes were written.
    const QString reason = FileWriter::replace(path, bytes);
    if (reason.isEmpty()) {
        return true;
    }
    ShowMessageBox(owner, {toUtf8(title), toUtf8(failureText), MessageIcon::Warning,
                           MessageButtons::Ok, toUtf8(FileWriter::failureDetail(path, reason))});
    return false;
}

} // namespace poolwise
