// The draw window's controls as the logic sees them.

#include "draw_check/This_week.h"
#include "widgets/HelpBook.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NumberBox.h"
#include "widgets/QtText.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace poolwise {

// The box index runs from 0 to DrawBoxes - 1. A negative one turns into a huge size_t, so at()
// throws std::out_of_range for it as for one too large; the other box functions do the same.
std::string TForm4::boxText(int box) const {
    return toUtf8(boxes_.at(static_cast<std::size_t>(box))->currentText());
}

int TForm4::chosenItem(int box) const {
    return boxes_.at(static_cast<std::size_t>(box))->chosenItem();
}

void TForm4::setChosenItem(int box, int item) {
    boxes_.at(static_cast<std::size_t>(box))->setChosenItem(item);
}

void TForm4::focusBox(int box) {
    boxes_.at(static_cast<std::size_t>(box))->setFocus(Qt::OtherFocusReason);
}

// QWidget::focusWidget gives the focus within this window, even while another window is active.
bool TForm4::helpHasFocus() const {
    return focusWidget() == Button3;
}

void TForm4::clearResults() {
    ListBox1->clear();
}

void TForm4::appendResult(const std::string& line) {
    ListBox1->addItem(fromUtf8(line));
}

void TForm4::setTotalText(const std::string& text) {
    Label2->setText(fromUtf8(text));
    // The label is in no layout, so without this a longer total would be cut off at the old width.
    Label2->adjustSize();
}

MessageAnswer TForm4::showMessage(const Message& message) {
    return ShowMessageBox(this, message);
}

void TForm4::showHelpTopic(int topic) {
    help::ShowHelpTopic(this, QString::fromStdString(main_.HelpPath), topic);
}

void TForm4::closeWindow() {
    // Hides the dialog and ends a running exec() with Rejected.
    reject();
}

} // namespace poolwise
