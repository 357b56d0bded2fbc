#pragma once
// A printed sheet: a title, a few lines under it, a table and a few lines
// under the table, laid out on one page.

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
};

} // namespace poolwise
