// The ledger window's side of Import Draws…: the results file asked for and
// read, and the progress of a long import with its Cancel button.

#include "ledger/LedgerFiles.h"
#include "ledger/LedgerWindow.h"
#include "widgets/QtText.h"

#include <QFileInfo>
#include <QProgressDialog>

namespace poolwise {

std::optional<ImportFile> LedgerWindow::askImportFile() {
    const std::optional<QString> path = AskLedgerPath(
        this, "ImportDrawsDialog", QStringLiteral("Import Draws"), false,
        QFileInfo(openPath_).absolutePath(), {},
        {QStringLiteral("Comma-separated values (*.csv)"), QStringLiteral("All files (*)")});
    if (!path) {
        return std::nullopt;
    }
    ImportFile file;
    file.name = toUtf8(QFileInfo(*path).fileName());
    QString reason;
    if (const std::optional<QByteArray> bytes = ReadWholeFile(*path, reason)) {
        file.text = bytes->toStdString();
    } else {
        file.reason = toUtf8(reason);
    }
    return file;
}

void LedgerWindow::beginProgress(const std::string& label, int steps) {
    endProgress();
    progress_ = new QProgressDialog(fromUtf8(label), QStringLiteral("Cancel"), 0, steps, this);
    progress_->setObjectName(QStringLiteral("ImportProgress"));
    progress_->setWindowTitle(windowTitle());
    progress_->setAccessibleName(QStringLiteral("Import progress"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0); // only long files ask for it
    progress_->setFont(font());
    progress_->setValue(0);
}

bool LedgerWindow::advanceProgress(int done) {
    if (!progress_) {
        return true;
    }
    progress_->setValue(done); // lets the Cancel button be pressed
    return !progress_->wasCanceled();
}

void LedgerWindow::endProgress() {
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
}

} // namespace poolwise
