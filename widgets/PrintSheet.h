#pragma once
// Printing a sheet (PrintedSheet.h). The printing itself is a module, loaded
// on first use.

#include "widgets/PrintedSheet.h"

#include <QString>

class QWidget;

namespace poolwise {

// The desktop's print dialog (which also writes PDF files), then the sheet,
// on the owner's printer. A printer that fails, or printing that is not
// installed, is reported in a message box owned by `owner`.
void PrintSheet(QWidget* owner, const PrintedSheet& sheet);

// The same for a document of many pages.
void PrintDocument(QWidget* owner, const PrintedDocument& document);

// Today's date as the sheets print it, in the user's language.
QString PrintedDate();

} // namespace poolwise
