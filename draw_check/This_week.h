#pragma once
// The draw window: the week's six numbers and the bonus, checked against the
// syndicate. Every event goes to one handler, and every handler to the logic.

#include "draw_check/DrawControls.h"
#include "draw_check/DrawWindowLogic.h"
#include "syndicate/SharedState.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace poolwise {

class ExitTracker;
class NumberBox;

// The window's dialog, made with its controls when it is first needed
// (DrawWindow); its logic is made at start-up.
class TForm4 : public QDialog, private DrawControls {
    Q_OBJECT
public:
    TForm4(DrawWindowLogic& logic, const MainState& main, QWidget* parent = nullptr);
    ~TForm4() override;

    DrawWindowLogic& logic() { return logic_; }
    // The controls as the logic sees them.
    DrawControls& controls() { return *this; }

    // The handlers.
    void set_combos();
    void ComboBox2Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The results list's context menu, offered once a check has passed.
    void CopyResults();
    void SaveResults();
    void PrintResults();
    void RecordInLedger();
    // Records a checked draw in the syndicate's ledger; set by the program.
    void setLedgerRecorder(std::function<void(const CheckedDraw&, QWidget*)> recorder) {
        ledgerRecorder_ = std::move(recorder);
    }

private:
    void buildControls();
    void setTabOrder();
    void bindEvents();
    // Places and font for the desktop's font.
    void fit();
    template <typename Handler> void handle(Handler&& handler);
    void buildResultsMenu();
    void updateResultsMenu();
    std::string resultsText() const;

    // DrawControls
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

    const MainState& main_;
    DrawWindowLogic& logic_;
    ExitTracker* exits_ = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    std::array<NumberBox*, DrawBoxes> boxes_{}; // ComboBox1 to ComboBox7
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* ledgerAction_ = nullptr;
    std::function<void(const CheckedDraw&, QWidget*)> ledgerRecorder_;
};

} // namespace poolwise
