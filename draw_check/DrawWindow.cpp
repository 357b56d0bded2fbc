/*
 * Makes the draw dialog on first use and passes the logic's control calls on to it. The logic is
 * built with this object as its controls; each call goes through controls() to form(), which
 * creates the dialog if there is none yet.
 */
#include "draw_check/DrawWindow.h"

#include "draw_check/This_week.h"

namespace poolwise {

DrawWindow::DrawWindow(LotteryState& lottery, MainState& main, QWidget* parent)
    : main_(main), parent_(parent), logic_(main, lottery, *this) {}

// Defined here, where TForm4 is a complete type, as the unique_ptr needs to delete it.
DrawWindow::~DrawWindow() = default;

TForm4& DrawWindow::form() {
    if (!form_) {
        form_ = std::make_unique<TForm4>(logic_, main_, parent_);
        form_->set_combos();
        // Handed over only at this point, so a recorder set after the dialog exists does not reach
        // it.
        form_->setLedgerRecorder(ledgerRecorder_);
    }
    return *form_;
}

QDialog& DrawWindow::dialog() {
    return form();
}

DrawControls& DrawWindow::controls() {
    return form().controls();
}

std::string DrawWindow::boxText(int box) const {
    return controls().boxText(box);
}
int DrawWindow::chosenItem(int box) const {
    return controls().chosenItem(box);
}
void DrawWindow::setChosenItem(int box, int item) {
    controls().setChosenItem(box, item);
}
void DrawWindow::focusBox(int box) {
    controls().focusBox(box);
}
bool DrawWindow::helpHasFocus() const {
    return controls().helpHasFocus();
}
void DrawWindow::clearResults() {
    controls().clearResults();
}
void DrawWindow::appendResult(const std::string& line) {
    controls().appendResult(line);
}
void DrawWindow::setTotalText(const std::string& text) {
    controls().setTotalText(text);
}
MessageAnswer DrawWindow::showMessage(const Message& message) {
    return controls().showMessage(message);
}
void DrawWindow::showHelpTopic(int topic) {
    controls().showHelpTopic(topic);
}
void DrawWindow::closeWindow() {
    controls().closeWindow();
}

} // namespace poolwise
