#include "widgets/NumberBox.h"

#include "syndicate/SharedState.h"

#include <QAbstractListModel>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QSignalBlocker>

namespace poolwise {
namespace {

// A combo box makes a completer over its items for a text box that has none,
// and a number box wants none: handing the box a text box that already has
// this placeholder saves making and discarding a completer for every box.
QCompleter* placeholderCompleter() {
    static QPointer<QCompleter> completer;
    if (!completer) {
        completer = new QCompleter(QCoreApplication::instance());
    }
    return completer;
}

// The items "1" to "49", read-only: one list for every number box, made once.
class NumberItems : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : HighestNumber;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
            (role != Qt::DisplayRole && role != Qt::EditRole)) {
            return {};
        }
        return QString::number(index.row() + 1);
    }
};

QAbstractItemModel* numberItems() {
    static QPointer<QAbstractItemModel> items;
    if (!items) {
        items = new NumberItems(QCoreApplication::instance());
    }
    return items;
}

} // namespace

NumberBox::NumberBox(QWidget* parent) : QComboBox(parent) {
    auto* edit = new QLineEdit(this);
    edit->setCompleter(placeholderCompleter());
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setModel(numberItems());
    setMaxVisibleItems(12);
    connect(edit, &QLineEdit::textEdited, this, [this] { chosen_ = -1; });
    connect(this, &QComboBox::activated, this, [this](int index) { chosen_ = index; });
}

void NumberBox::showPopup() {
    // The list is made when first asked for; every item is one line of
    // digits, so it need not measure all 49 again whenever the font or the
    // style changes.
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    QComboBox::showPopup();
}

void NumberBox::setChosenItem(int item) {
    const QSignalBlocker block(this);
    const QSignalBlocker blockEdit(lineEdit());
    if (item < 0 || item >= count()) {
        chosen_ = -1;
        return;
    }
    setCurrentIndex(item);
    // Choosing the item the list already stands on leaves a typed text: show the item.
    setEditText(itemText(item));
    chosen_ = item;
}

} // namespace poolwise
