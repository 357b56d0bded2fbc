// The ledger window's side of what leaves the ledger: the statement view
// opened, CSV files saved through the one writer, reports printed through
// the print module.

#include "ledger/LedgerFiles.h"
#include "ledger/LedgerStatementView.h"
#include "ledger/LedgerWindow.h"
#include "widgets/PrintSheet.h"
#include "widgets/QtText.h"

#include <QFileInfo>

namespace poolwise {
namespace {

// Turns a report's UTF-8 text into the Qt strings the print module takes. Each report part becomes
// one sheet, with parts, rows and cells kept in order.
PrintedDocument printedOf(const Report& report) {
    auto list = [](const std::vector<std::string>& texts) {
        QStringList out;
        for (const std::string& text : texts) {
            out << fromUtf8(text);
        }
        return out;
    };
    PrintedDocument document;
    document.title = fromUtf8(report.title);
    for (const ReportPart& part : report.parts) {
        PrintedSheet sheet;
        sheet.title = fromUtf8(part.title);
        sheet.heading = list(part.heading);
        sheet.columns = list(part.table.columns);
        for (const std::vector<std::string>& row : part.table.rows) {
            sheet.rows << list(row);
        }
        sheet.footing = list(part.footing);
        sheet.onePage = part.onePage;
        document.parts << sheet;
    }
    return document;
}

} // namespace

bool LedgerWindow::saveFileFor(QWidget* owner, const std::string& title,
                               const std::string& nameEnding, const std::string& bytes) {
    // Beside the syndicate file, named after it: "club ledger.csv".
    const QFileInfo ledger(openPath_);
    // completeBaseName drops only the last suffix, so a ledger called "club.old.dat" proposes
    // "club.old ledger.csv".
    const QString proposed = ledger.completeBaseName() + QLatin1Char(' ') + fromUtf8(nameEnding);
    const std::optional<QString> path =
        AskLedgerPath(owner, "ExportDialog", fromUtf8(title), true, ledger.absolutePath(), proposed,
                      {QStringLiteral("Comma-separated values (*.csv)")});
    if (!path) {
        return false;
    }
    // The size is passed along with the pointer, so the contents are taken whole even if they hold
    // a zero byte. The caller gets false for a cancelled dialog as well as for a failed write.
    return WriteLedgerFile(owner, fromUtf8(title), QStringLiteral("The file could not be saved."),
                           *path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void LedgerWindow::printFor(QWidget* owner, const Report& report) {
    PrintDocument(owner, printedOf(report));
}

void LedgerWindow::showStatementView(const std::vector<std::string>& members,
                                     const std::string& chosen) {
    // Made at the first request and reused afterwards. The window is its parent, so Qt deletes the
    // view with it and the callbacks' captured pointer does not outlive its use. They pass on the
    // view's own owner, so file and print dialogs belong to whichever window asked.
    if (!statementView_) {
        statementView_ = new LedgerStatementView(
            [this](QWidget* owner, const std::string& title, const std::string& nameEnding,
                   const std::string& bytes) {
                return saveFileFor(owner, title, nameEnding, bytes);
            },
            [this](QWidget* owner, const Report& report) { printFor(owner, report); }, this);
    }
    // Needs a book: book() returns null without one. ShowStatement checks for that before it calls
    // here.
    statementView_->showFor(logic_.book()->data(), members, chosen);
}

bool LedgerWindow::saveFile(const std::string& title, const std::string& nameEnding,
                            const std::string& bytes) {
    return saveFileFor(this, title, nameEnding, bytes);
}

void LedgerWindow::print(const Report& report) {
    printFor(this, report);
}

} // namespace poolwise
