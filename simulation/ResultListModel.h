#pragma once
// The results list's lines as the list view reads them: each distinct text
// once, and the lines as indexes into the texts, so that showing a run of
// thousands of lines copies a few kilobytes rather than making a string a line.

#include "simulation/ResultLines.h"

#include <QAbstractListModel>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace poolwise {

class ResultListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces every line.
    void setLines(const ResultLines& lines);
    void clear();
    // Line `row` as shown.
    QString line(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList texts_;
    std::vector<std::uint16_t> order_;
};

} // namespace poolwise
