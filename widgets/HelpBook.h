#pragma once
// The help book: topics of the compiled help file shown in help windows.

#include <QString>

class QWidget;

namespace poolwise::help {

// Opens the page registered for `topic` in a help window owned by `owner`.
// A help file missing at `helpPath` is reported inside the help window.
void ShowHelpTopic(QWidget* owner, const QString& helpPath, int topic);

// Closes every help window the program opened.
void CloseAllHelp();

} // namespace poolwise::help
