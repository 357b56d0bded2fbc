#pragma once
// The ledger window: the draws, the members' money, the payments and payouts,
// the kitty line, the settings and the commands. It is made the first time
// it is opened and kept; each opening shows the ledger of the syndicate file
// open then. Every event goes to the logic.

#include "ledger/LedgerControls.h"
#include "ledger/LedgerStore.h"
#include "ledger/LedgerWindowLogic.h"
#include "syndicate/SharedState.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QTableWidget;

namespace poolwise {

class LedgerStatementView;
struct CheckedDraw;

class LedgerWindow : public QDialog, private LedgerControls {
    Q_OBJECT
public:
    LedgerWindow(MainState& main, LotteryState& lottery, QWidget* parent = nullptr);
    ~LedgerWindow() override;

    LedgerWindowLogic& logic() { return logic_; }

    // Opens the ledger of the syndicate file and shows it modally. With an
    // Untitled syndicate, or a ledger that cannot be used, says so instead.
    void showLedger(QWidget* owner);
    // Records the draw the draw window checked, asking its date; messages and
    // the question are owned by `owner`.
    void recordChecked(const CheckedDraw& checked, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the store for the syndicate file open now; false, after saying
    // why to `owner`, when there is no ledger to use.
    bool openLedger(QWidget* owner);
    void buildControls();
    void bindEvents();
    void applyFont();
    template <typename Handler> void handle(Handler&& handler);

    // LedgerControls
    void showDraws(const std::vector<DrawRow>& rows) override;
    void showMembers(const std::vector<MemberRow>& rows) override;
    void showEntries(const std::vector<EntryRow>& rows) override;
    void setKittyText(const std::string& text) override;
    void showSettings(const LedgerSettings& settings) override;
    void enableCommands(bool writable, bool canUndo) override;
    LedgerSelection selection() const override;
    MessageAnswer showMessage(const Message& message) override;
    std::optional<DrawForm> askDraw(const DrawForm& proposed) override;
    std::optional<MoneyForm> askMoney(bool payout, const std::vector<std::string>& members,
                                      const MoneyForm& proposed) override;
    std::optional<std::string> askDrawDate(const std::string& proposed) override;
    std::optional<std::int32_t> askBonus(const std::string& draw) override;
    std::optional<std::string> askMergeTarget(const std::string& former,
                                              const std::vector<std::string>& members) override;
    std::optional<ImportFile> askImportFile() override;
    void beginProgress(const std::string& label, int steps) override;
    bool advanceProgress(int done) override;
    void endProgress() override;
    void showStatementView(const std::vector<std::string>& members,
                           const std::string& chosen) override;
    bool saveFile(const std::string& title, const std::string& nameEnding,
                  const std::string& bytes) override;
    void print(const Report& report) override;
    // Saving and printing for this window and its statement view.
    bool saveFileFor(QWidget* owner, const std::string& title, const std::string& nameEnding,
                     const std::string& bytes);
    void printFor(QWidget* owner, const Report& report);
    std::string today() const override;

    MainState& main_;
    LotteryState& lottery_;
    LedgerStore store_;
    QString openPath_; // the ledger the store has open
    LedgerWindowLogic logic_;
    QWidget* messageOwner_ = nullptr;

    QLabel* readOnlyLabel_ = nullptr;
    QTableWidget* draws_ = nullptr;
    QTableWidget* members_ = nullptr;
    QTableWidget* entries_ = nullptr;
    QLabel* kitty_ = nullptr;
    QLineEdit* stake_ = nullptr;
    QComboBox* shareRule_ = nullptr;
    QPushButton* addDraw_ = nullptr;
    QPushButton* payment_ = nullptr;
    QPushButton* payout_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* merge_ = nullptr;
    QPushButton* bonus_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* statement_ = nullptr;
    QPushButton* exportLedger_ = nullptr;
    QPushButton* printSummary_ = nullptr;
    LedgerStatementView* statementView_ = nullptr;
    QPushButton* close_ = nullptr;
    QProgressDialog* progress_ = nullptr;
    QTableWidget* lastTable_ = nullptr;
    std::vector<EntryRow> shownEntries_;
    std::vector<MemberRow> shownMembers_;
    std::vector<DrawRow> shownDraws_;
};

} // namespace poolwise
