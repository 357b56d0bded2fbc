/*
 * Joins the simulation logic to a dialog built only on demand. Calls from the logic arrive through
 * the private SimulationControls overrides, which forward to controls() and so to form();
 * whichever call comes first builds the dialog, and later ones reuse it.
 */
#include "simulation/SimulationWindow.h"

#include "simulation/Fun.h"

namespace poolwise {

// logic_ is constructed before form_, so its constructor must not call back through *this.
// FormCreate waits for the body, where form_ already exists. An empty clock falls back to
// SystemSeconds.
SimulationWindow::SimulationWindow(LotteryState& lottery, MainState& main, QWidget* parent,
                                   const SecondsClock& clock)
    : main_(main), parent_(parent), logic_(lottery, main, *this) {
    logic_.FormCreate(clock ? clock() : SystemSeconds());
}

// Defined here because the header only forward-declares TForm2, and unique_ptr needs the complete
// type to delete it.
SimulationWindow::~SimulationWindow() = default;

TForm2& SimulationWindow::form() {
    if (!form_) {
        form_ = std::make_unique<TForm2>(logic_, main_, parent_);
        // form_ must be set first: control calls made from here come back through form(), which
        // would otherwise build a second dialog.
        logic_.showSettings();
    }
    return *form_;
}

QDialog& SimulationWindow::dialog() {
    return form();
}

SimulationControls& SimulationWindow::controls() {
    return form().controls();
}

std::string SimulationWindow::editText(int edit) const {
    return controls().editText(edit);
}
void SimulationWindow::setEditText(int edit, const std::string& text) {
    controls().setEditText(edit, text);
}
void SimulationWindow::showResultLines(const ResultLines& lines) {
    controls().showResultLines(lines);
}
void SimulationWindow::clearResultLines() {
    controls().clearResultLines();
}
void SimulationWindow::setTotalLabel(int label, const std::string& text) {
    controls().setTotalLabel(label, text);
}
void SimulationWindow::setTotalTip(int label, const std::string& text) {
    controls().setTotalTip(label, text);
}
MessageAnswer SimulationWindow::showMessage(const Message& message) {
    return controls().showMessage(message);
}
void SimulationWindow::showApplicationError(const std::string& text) {
    controls().showApplicationError(text);
}
void SimulationWindow::showHelpTopic(int topic) {
    controls().showHelpTopic(topic);
}
void SimulationWindow::closeWithCancel() {
    controls().closeWithCancel();
}

} // namespace poolwise
