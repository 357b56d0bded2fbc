#pragma once
// The draw window as the program keeps it: its logic, made at start-up, and
// its dialog, made the first time it is needed and then kept, so that it
// keeps the numbers and the results it last showed. The logic reaches the
// controls through this object, which makes the dialog when the logic first
// needs one.

#include "draw_check/DrawControls.h"
#include "draw_check/DrawWindowLogic.h"
#include "syndicate/SharedState.h"
#include "widgets/DialogOnDemand.h"

#include <functional>
#include <memory>

class QWidget;

namespace poolwise {

class TForm4;

class DrawWindow final : public DialogOnDemand, private DrawControls {
public:
    DrawWindow(LotteryState& lottery, MainState& main, QWidget* parent = nullptr);
    ~DrawWindow() override;

    DrawWindowLogic& logic() { return logic_; }
    // The dialog, made with its controls on the first call.
    TForm4& form();
    bool formMade() const { return form_ != nullptr; }
    QDialog& dialog() override;
    // What "Record in Ledger…" does with the checked draw; handed to the
    // dialog when it is made.
    void setLedgerRecorder(std::function<void(const CheckedDraw&, QWidget*)> recorder) {
        ledgerRecorder_ = std::move(recorder);
    }

private:
    // DrawControls: the dialog's, made when first needed.
    std::string boxText(int box) const override;
    int chosenItem(int box) const override;
    void setChosenItem(int box, int item) override;
    void focusBox(int box) override;
    bool helpHasFocus() const override;
    void clearResults() override;
    void appendResult(const std::string& line) override;
    void setTotalText(const std::string& text) override;
    MessageAnswer showMessage(const Message& message) override;
    void showHelpTopic(int topic) override;
    void closeWindow() override;

    DrawControls& controls();
    // Reading a control may make the dialog; the logic sees no change of state.
    DrawControls& controls() const { return const_cast<DrawWindow*>(this)->controls(); }

    MainState& main_;
    QWidget* parent_;
    DrawWindowLogic logic_;
    std::unique_ptr<TForm4> form_;
    std::function<void(const CheckedDraw&, QWidget*)> ledgerRecorder_;
};

} // namespace poolwise
