#pragma once
// A printed sheet: a title, a few lines under it, a table and a few lines
// under the table, laid out on one page.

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

// Paints the sheet on one page of `printer`, the type made smaller when the
// table would not fit. False when the printer cannot be painted on.
bool PaintSheet(QPrinter& printer, const PrintedSheet& sheet);

// The desktop's print dialog (which also writes PDF files), then the sheet.
// A printer that fails is reported in a message box owned by `owner`.
void PrintSheet(QWidget* owner, QPrinter& printer, const PrintedSheet& sheet);

// Today's date as the sheets print it, in the user's language.
QString PrintedDate();

} // namespace poolwise
