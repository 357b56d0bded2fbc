#pragma once
// The imaginary lottery window: weeks, prize table, runs and their results.

#include "simulation/SimulationControls.h"
#include "simulation/SimulationLogic.h"
#include "syndicate/SharedState.h"

#include <QDialog>
#include <QString>
#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace poolwise {

class ExitTracker;
class ResultListModel;

// The window's dialog, made with its controls when it is first needed
// (SimulationWindow); its logic is made at start-up.
class TForm2 : public QDialog, private SimulationControls {
    Q_OBJECT
public:
    TForm2(SimulationLogic& logic, const MainState& main, QWidget* parent = nullptr);
    ~TForm2() override;

    SimulationLogic& logic() { return logic_; }
    // The controls as the logic sees them.
    SimulationControls& controls() { return *this; }

    // The handlers.
    void changed();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // Closing the window from the window manager is Cancel.
    void reject() override;

    // The results list's context menu, offered after a run.
    void ChartOfThisRun();
    void CopyResults();
    void SaveResults();

protected:
    // The window has no cancel button: Escape closes nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    // Places and font for the desktop's font; the labels beside their edits.
    void fit();
    void placeGroupLabels();
    void placeTotalLabel(std::size_t index);
    void setTabOrder();
    void bindEvents();
    template <typename Handler> void handle(Handler&& handler);
    void buildResultsMenu();
    void updateResultsMenu();
    std::string resultsText() const;

    // SimulationControls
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

    const MainState& main_;
    SimulationLogic& logic_;
    ExitTracker* exits_ = nullptr;
    double scale_ = 1;

    QLabel* Label1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QLineEdit*, SettingEdits> edits_{};   // Edit1..Edit6
    std::array<QLabel*, SettingEdits> editLabels_{}; // Label1, Label7, Label2..Label5
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label6 = nullptr;
    QListView* ListBox1 = nullptr;
    ResultListModel* results_ = nullptr;
    QFrame* Panel1 = nullptr;
    std::array<QLabel*, TotalLabels> totals_{}; // Label8..Label13
    QAction* chartAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* saveAction_ = nullptr;
};

} // namespace poolwise
