/*
 * Holds its own copy of the texts and of the order in which they appear, and looks up a row's text
 * through its order entry when the view asks.
 */
#include "simulation/ResultListModel.h"

#include "widgets/QtText.h"

namespace poolwise {

void ResultListModel::setLines(const ResultLines& lines) {
    // The reset brackets the change, so the view discards its old indexes and reads the rows
    // again.
    beginResetModel();
    texts_.clear();
    texts_.reserve(static_cast<qsizetype>(lines.texts.size()));
    for (const std::string& text : lines.texts) {
        texts_.append(fromUtf8(text));
    }
    order_ = lines.order;
    endResetModel();
}

void ResultListModel::clear() {
    beginResetModel();
    texts_.clear();
    order_.clear();
    endResetModel();
}

// The row must be below rowCount(), since the order is indexed unchecked.
QString ResultListModel::line(int row) const {
    return texts_.at(order_[static_cast<std::size_t>(row)]);
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return line(index.row());
}

} // namespace poolwise
