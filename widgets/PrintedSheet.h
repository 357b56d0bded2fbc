#pragma once
// A printed sheet: a title, a few lines under it, a table and a few lines
// under the table, laid out on one page; and a document of such sheets on
// as many pages as they need.

#include <QList>
#include <QString>
#include <QStringList>

namespace poolwise {

struct PrintedSheet {
    QString title;
    QStringList heading; // lines under the title
    QStringList columns; // the table's column names
    QList<QStringList> rows;
    QStringList footing; // lines under the table
    // In a document: the type made smaller, if need be, so that the whole
    // sheet fits on one page. (A sheet printed alone always fits one page.)
    bool onePage = false;
};

// Sheets printed one after another, each from a new page, a table running
// over as many pages as it needs (its column names again at the top of
// each), and "Page N of M" at the foot of every page.
struct PrintedDocument {
    QString title; // the print dialog's and the PDF's
    QList<PrintedSheet> parts;
};

} // namespace poolwise
