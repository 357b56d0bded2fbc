#pragma once
// A printed sheet: a title, a few lines under it, a table and a few lines
// under the table, laid out on one page. The printing itself is a module,
// loaded on first use.

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace poolwise {

struct PrintedSheet {
    QString title;
    QStringList heading; // lines under the title
    QStringList columns; // the table's column names
    QList<QStringList> rows;
    QStringList footing; // lines under the table
};

// The printer `owner` prints on; it keeps what the print dialog set from one
// print to the next. Null when printing is not installed.
QPrinter* PrinterOf(QWidget* owner);

// The desktop's print dialog (which also writes PDF files), then the sheet,
// on the owner's printer. A printer that fails, or printing that is not
// installed, is reported in a message box owned by `owner`.
void PrintSheet(QWidget* owner, const PrintedSheet& sheet);

// Today's date as the sheets print it, in the user's language.
QString PrintedDate();

} // namespace poolwise
