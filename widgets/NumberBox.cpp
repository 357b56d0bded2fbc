#include "widgets/NumberBox.h"

#include "syndicate/SharedState.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

namespace poolwise {

NumberBox::NumberBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Every item is one line of digits: the list need not measure all 49
    // again whenever the font or the style changes.
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    QStringList items;
    for (int number = 1; number <= HighestNumber; ++number) {
        items << QString::number(number);
    }
    addItems(items);
    setMaxVisibleItems(12);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chosen_ = -1; });
    connect(this, &QComboBox::activated, this, [this](int index) { chosen_ = index; });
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
