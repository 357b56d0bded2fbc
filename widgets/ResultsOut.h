#pragma once
// Results that leave the program: copied as plain text, or saved as a UTF-8
// text file or as comma-separated values.

#include <QString>
#include <string>

class QAction;
class QWidget;

namespace poolwise {

// A command of a results list's context menu: `caption`, named `name`,
// added after the list's other commands.
QAction* AddResultsAction(QWidget* list, const char* name, const QString& caption);

// The list's Copy and Save As… commands; Copy also answers Ctrl+C in the list.
struct ResultsActions {
    QAction* copy = nullptr;
    QAction* save = nullptr;
};
ResultsActions AddCopyAndSaveActions(QWidget* list);

// Puts `text` (UTF-8) on the clipboard as plain text.
void CopyResultsText(const std::string& text);

// Asks for a file name and writes `text` there, or `csv` when the name ends
// in ".csv". The file is replaced only when every byte was written; a
// failure is reported in a message box owned by `owner`. True when saved.
bool SaveResultsAs(QWidget* owner, const QString& suggestedName, const std::string& text,
                   const std::string& csv);

// Writes `bytes` to a new file put in place of `path`; empty on success,
// else the system's reason.
QString WriteWholeFile(const QString& path, const std::string& bytes);

} // namespace poolwise
