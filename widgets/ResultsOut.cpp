/*
 * Makes the Copy and Save As commands of a results list and does the work behind them. The actions
 * come back unconnected, so the caller joins them to CopyResultsText and SaveResultsAs. A save
 * goes from the file dialog through WriteWholeFile to FileWriter, and an empty reason coming back
 * means success. The one state kept between saves is the folder chosen last, held in memory until
 * the program ends.
 */
#include "widgets/ResultsOut.h"

#include "widgets/FileWriter.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace poolwise {
namespace {

const QString TextFilter = QStringLiteral("Text files (*.txt)");
// The dialog's filterSelected signal hands back this same text, which SaveResultsAs compares to
// choose the default suffix.
const QString CsvFilter = QStringLiteral("Comma-separated values (*.csv)");

// Where the next Save As starts: the folder chosen last, else the documents folder.
QString& lastFolder() {
    static QString folder;
    return folder;
}

QString startFolder() {
    // The remembered folder may have been removed or unmounted since the last save, so it is
    // checked again each time.
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir()) {
        return lastFolder();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool isCsv(const QString& path) {
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

} // namespace

QAction* AddResultsAction(QWidget* list, const char* name, const QString& caption) {
    auto* action = new QAction(caption, list);
    action->setObjectName(QLatin1String(name));
    list->addAction(action);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

ResultsActions AddCopyAndSaveActions(QWidget* list) {
    ResultsActions actions;
    actions.copy = AddResultsAction(list, "CopyResults1", QStringLiteral("Copy"));
    actions.copy->setShortcut(QKeySequence::Copy);
    // Limits Ctrl+C to the list while it has the focus; a window-wide shortcut would compete with
    // copying in edit boxes.
    actions.copy->setShortcutContext(Qt::WidgetShortcut);
    actions.save = AddResultsAction(list, "SaveResults1", QStringLiteral("Save As…"));
    return actions;
}

void CopyResultsText(const std::string& text) {
    QApplication::clipboard()->setText(fromUtf8(text));
}

QString WriteWholeFile(const QString& path, const std::string& bytes) {
    // fromRawData copies nothing, so `bytes` must stay alive and unchanged until replace returns.
    return FileWriter::replace(
        path, QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool SaveResultsAs(QWidget* owner, const QString& suggestedName, const std::string& text,
                   const std::string& csv) {
    QFileDialog dialog(owner, QStringLiteral("Save Results As"));
    dialog.setObjectName(QStringLiteral("SaveResultsDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({TextFilter, CsvFilter});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // A name typed without an ending takes the ending of the chosen type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f == CsvFilter ? QStringLiteral("csv") : QStringLiteral("txt"));
    });
    dialog.setDirectory(startFolder());
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // Kept before writing, so the next dialog opens here even when this save fails.
    lastFolder() = QFileInfo(path).absolutePath();

    // The ending of the final path decides, not the chosen type: "a.CSV" gets `csv` even under the
    // text filter.
    const QString reason = WriteWholeFile(path, isCsv(path) ? csv : text);
    if (reason.isEmpty()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Save Results As"),
                    QStringLiteral("The results could not be saved."), QMessageBox::Ok, owner);
    // Keeps Qt from reading a path or reason that contains "<" as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(Wrappable(FileWriter::failureDetail(path, reason)));
    box.exec();
    return false;
}

} // namespace poolwise
