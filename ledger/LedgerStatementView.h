#pragma once
// The statement view: a member's statement for a period, with its running
// balance and the balance at the end, saved as CSV or printed. Opened from
// the ledger window, made when first needed and kept. Every event goes to
// its logic.

#include "ledger/StatementControls.h"
#include "ledger/StatementViewLogic.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace poolwise {

class LedgerStatementView : public QDialog, private StatementControls {
    Q_OBJECT
public:
    // `save` and `print` are the ledger window's: asked for a name and
    // writing through the one writer, and the print module.
    using Save = std::function<bool(QWidget* owner, const std::string& title,
                                    const std::string& nameEnding, const std::string& bytes)>;
    using Print = std::function<void(QWidget* owner, const Report& report)>;
    LedgerStatementView(Save save, Print print, QWidget* parent);
    ~LedgerStatementView() override;

    StatementViewLogic& logic() { return logic_; }

    // Shows `chosen`'s statement of `data`, modally.
    void showFor(const LedgerData& ledger, const std::vector<std::string>& members,
                 const std::string& chosen);

private:
    void buildControls();
    void applyFont();
    void showChosen();
    template <typename Handler> void handle(Handler&& handler);

    // StatementControls
    void showMembers(const std::vector<std::string>& names, const std::string& chosen) override;
    void showStatement(const TextTable& table, const std::string& period,
                       const std::string& closing) override;
    MessageAnswer showMessage(const Message& message) override;
    bool saveFile(const std::string& title, const std::string& nameEnding,
                  const std::string& bytes) override;
    void print(const Report& report) override;
    std::string today() const override;

    Save save_;
    Print print_;
    StatementViewLogic logic_;
    std::vector<std::string> members_;

    QComboBox* member_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QPushButton* show_ = nullptr;
    QLabel* period_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* closing_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace poolwise
