#pragma once
// The simulation window as the program keeps it: its logic, made at start-up
// (which seeds the generator), and its dialog, made the first time it is
// needed and then kept, so that it keeps its settings and its last run. The
// logic reaches the controls through this object, which makes the dialog
// when the logic first needs one.

#include "simulation/SimulationControls.h"
#include "simulation/SimulationLogic.h"
#include "syndicate/SharedState.h"
#include "widgets/DialogOnDemand.h"

#include <memory>

class QWidget;

namespace poolwise {

class TForm2;

class SimulationWindow final : public DialogOnDemand, private SimulationControls {
public:
    // Seeds the generator from `clock` (the current time in whole seconds).
    SimulationWindow(LotteryState& lottery, MainState& main, QWidget* parent = nullptr,
                     const SecondsClock& clock = SystemSeconds);
    ~SimulationWindow() override;

    SimulationLogic& logic() { return logic_; }
    // The dialog, made with its controls on the first call.
    TForm2& form();
    bool formMade() const { return form_ != nullptr; }
    QDialog& dialog() override;

private:
    // SimulationControls: the dialog's, made when first needed.
    std::string editText(int edit) const override;
    void setEditText(int edit, const std::string& text) override;
    void showResultLines(const ResultLines& lines) override;
    void clearResultLines() override;
    void setTotalLabel(int label, const std::string& text) override;
    void setTotalTip(int label, const std::string& text) override;
    MessageAnswer showMessage(const Message& message) override;
    void showApplicationError(const std::string& text) override;
    void showHelpTopic(int topic) override;
    void closeWithCancel() override;

    SimulationControls& controls();
    // Reading an edit may make the dialog; the logic sees no change of state.
    SimulationControls& controls() const { return const_cast<SimulationWindow*>(this)->controls(); }

    MainState& main_;
    QWidget* parent_;
    SimulationLogic logic_;
    std::unique_ptr<TForm2> form_;
};

} // namespace poolwise
