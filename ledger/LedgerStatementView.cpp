/*
 * A modal dialog that shows one member's statement and passes what the user does to logic_, which
 * works back through the StatementControls overrides to fill the list, table and labels. The
 * user's choice goes out through showChosen as a UTF-8 name and two date texts, and comes back as
 * a finished TextTable. Saving and printing go to the two functions given to the constructor, with
 * this dialog as the owner. The member list and members_ share one order, and an index in one is
 * used in the other.
 */
#include "ledger/LedgerStatementView.h"

#include "ledger/LedgerWidgets.h"
#include "syndicate/Messages.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QtText.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowPlacement.h"

#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace poolwise {
namespace {

// The window's size before scaling; applyFont derives both the scale and the final size from it.
const QSize DesignClient{760, 480};

// The parent owns the box. The object name is plain Latin-1 for finding the widget, while the
// accessible name is what a screen reader speaks. No validator is set, so any text can be typed
// and is passed on as it stands.
QLineEdit* dateEdit(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(accessibleName);
    edit->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    edit->setToolTip(QStringLiteral("A date such as 2026-12-16; empty for no limit"));
    return edit;
}

} // namespace

// The controls must exist before applyFont runs, since it uses the date boxes through their
// pointers. It is also handed to FollowDesktop so that the same sizing can be repeated later.
LedgerStatementView::LedgerStatementView(Save save, Print print, QWidget* parent)
    : QDialog(parent), save_(std::move(save)), print_(std::move(print)), logic_(*this) {
    setObjectName(QStringLiteral("StatementView"));
    setWindowTitle(QStringLiteral("Member Statement"));
    buildControls();
    applyFont();
    FollowDesktop(this, [this] { applyFont(); });
}

LedgerStatementView::~LedgerStatementView() = default;

// Button and list events pass through here, so RunHandler gets this dialog along with the work to
// be done.
template <typename Handler> void LedgerStatementView::handle(Handler&& handler) {
    RunHandler(this, std::forward<Handler>(handler));
}

// Safe to repeat: everything is worked out afresh from the design size, so scales do not build up
// from one call to the next. Each call also sets the window's size again.
void LedgerStatementView::applyFont() {
    const double scale = WindowScale(this, DesignClient);
    const QFont font = DialogFont(this, scale);
    setFont(font);
    // The font is set on each descendant as well as on the dialog, so a child holding a font of
    // its own follows too.
    for (QWidget* widget : findChildren<QWidget*>()) {
        widget->setFont(font);
    }
    // A whole date shows in its box at any font.
    const int dateWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("YYYY-MM-DD")) +
                          QFontMetrics(font).averageCharWidth() * 3;
    // The three extra average characters leave room for the frame and cursor around the ten
    // characters of a date.
    for (QLineEdit* date : {from_, to_}) {
        date->setMinimumWidth(dateWidth);
    }
    resize(Scaled(DesignClient, scale));
}

void LedgerStatementView::buildControls() {
    member_ = new QComboBox(this);
    member_->setObjectName(QStringLiteral("StatementMemberBox"));
    member_->setAccessibleName(QStringLiteral("Member"));
    from_ = dateEdit(this, "StatementFromEdit", QStringLiteral("From date"));
    to_ = dateEdit(this, "StatementToEdit", QStringLiteral("To date"));
    show_ = MakeLedgerButton(this, "ShowStatementButton", QStringLiteral("&Show"));
    show_->setDefault(true); // Return in a date box shows the period typed
    period_ = new QLabel(this);
    period_->setObjectName(QStringLiteral("StatementPeriodLabel"));
    period_->setTextFormat(Qt::PlainText);

    // Eight matches the columns of StatementTable; showStatement sets the count again from the
    // table it gets.
    table_ = MakeLedgerTable(this, "StatementTable", QStringLiteral("Statement"), 8);

    closing_ = new QLabel(this);
    closing_->setObjectName(QStringLiteral("ClosingBalanceLabel"));
    closing_->setTextFormat(Qt::PlainText);
    closing_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A label does not normally take the focus. This puts it in the Tab order, so the closing
    // balance can be reached and selected from the keyboard.
    closing_->setFocusPolicy(Qt::TabFocus);

    export_ = MakeLedgerButton(this, "ExportStatementButton", QStringLiteral("E&xport Statement…"));
    export_->setToolTip(QStringLiteral("Save this statement as comma-separated values"));
    printButton_ =
        MakeLedgerButton(this, "PrintStatementButton", QStringLiteral("&Print Statement…"));
    close_ = MakeLedgerButton(this, "StatementCloseButton", QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    auto* choose = new QHBoxLayout;
    choose->addWidget(
        MakeBuddyLabel(this, "StatementMemberLabel", QStringLiteral("&Member:"), member_));
    choose->addWidget(member_, 2);
    choose->addWidget(MakeBuddyLabel(this, "StatementFromLabel", QStringLiteral("&From:"), from_));
    choose->addWidget(from_, 1);
    choose->addWidget(MakeBuddyLabel(this, "StatementToLabel", QStringLiteral("&To:"), to_));
    choose->addWidget(to_, 1);
    choose->addWidget(show_);
    layout->addLayout(choose);
    layout->addWidget(period_);
    layout->addWidget(
        MakeBuddyLabel(this, "StatementTableLabel", QStringLiteral("St&atement"), table_));
    layout->addWidget(table_, 1);
    layout->addWidget(closing_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_);
    buttons->addWidget(printButton_);
    buttons->addStretch();
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    // Each call places the second widget after the first, so the pairs form one chain and must
    // stay in this sequence. A new control needs its own link between its neighbours.
    setTabOrder(member_, from_);
    setTabOrder(from_, to_);
    setTabOrder(to_, show_);
    setTabOrder(show_, table_);
    setTabOrder(table_, closing_);
    setTabOrder(closing_, export_);
    setTabOrder(export_, printButton_);
    setTabOrder(printButton_, close_);

    // The activated signal comes from the user's choice, not from setCurrentIndex, and it fires
    // even when the same member is picked again. Choosing a member therefore also applies the
    // dates now in the boxes.
    connect(member_, &QComboBox::activated, this, [this] { handle([this] { showChosen(); }); });
    connect(show_, &QPushButton::clicked, this, [this] { handle([this] { showChosen(); }); });
    connect(export_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.ExportCsv(); }); });
    connect(printButton_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.Print(); }); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

// The name is taken from members_, not from the text in the list, so the logic gets the very
// string it supplied. With nothing selected the index is -1 and the statement on show stays.
// Spaces around a date are dropped, so a box of blanks counts as empty.
void LedgerStatementView::showChosen() {
    const int index = member_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= members_.size()) {
        return;
    }
    logic_.Show(members_[static_cast<std::size_t>(index)], toUtf8(from_->text().trimmed()),
                toUtf8(to_->text().trimmed()));
}

// The dialog is reused, so dates left from the last visit are cleared before the logic opens the
// new ledger. The order matters at the end too: exec blocks until the dialog is closed, so
// everything to be seen must be set up before it.
void LedgerStatementView::showFor(const LedgerData& ledger, const std::vector<std::string>& members,
                                  const std::string& chosen) {
    from_->clear();
    to_->clear();
    logic_.open(ledger, members, chosen);
    member_->setFocus(Qt::OtherFocusReason);
    CentreResizableOnScreen(this);
    exec();
}

void LedgerStatementView::showMembers(const std::vector<std::string>& names,
                                      const std::string& chosen) {
    // Clearing and filling the list changes its current index; with signals blocked, nothing
    // listening to the list reacts to these passing states.
    const QSignalBlocker quiet(member_);
    members_ = names;
    member_->clear();
    for (const std::string& name : names) {
        member_->addItem(fromUtf8(name));
    }
    const auto at = std::find(names.begin(), names.end(), chosen);
    // The position in names is also the position in the list, so the third name selects index 2. A
    // name that is not there selects nothing, and showChosen then does nothing.
    member_->setCurrentIndex(at == names.end() ? -1 : static_cast<int>(at - names.begin()));
}

// Replaces the whole table. Clearing removes the old items and headings but keeps the dimensions,
// so the row and column counts are set afterwards, before any item is placed.
void LedgerStatementView::showStatement(const TextTable& table, const std::string& period,
                                        const std::string& closing) {
    table_->clear();
    table_->setColumnCount(static_cast<int>(table.columns.size()));
    QStringList columns;
    for (const std::string& column : table.columns) {
        columns << fromUtf8(column);
    }
    table_->setHorizontalHeaderLabels(columns);
    table_->setRowCount(static_cast<int>(table.rows.size()));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            // The table takes ownership of the item in setItem, and deletes it when it is cleared
            // or replaced.
            auto* item = new QTableWidgetItem(fromUtf8(table.rows[r][c]));
            // Money is right-aligned, as in the ledger window.
            item->setTextAlignment((c >= 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // Once filled (a column sized to its contents on every item would measure
    // every row again for each): no column is cut short.
    table_->resizeColumnsToContents();
    period_->setText(fromUtf8(period));
    closing_->setText(fromUtf8(closing));
}

MessageAnswer LedgerStatementView::showMessage(const Message& message) {
    return ShowMessageBox(this, message);
}

bool LedgerStatementView::saveFile(const std::string& title, const std::string& nameEnding,
                                   const std::string& bytes) {
    return save_(this, title, nameEnding, bytes);
}

void LedgerStatementView::print(const Report& report) {
    print_(this, report);
}

// The ISO form, such as 2026-12-16, is the one the date boxes ask for.
std::string LedgerStatementView::today() const {
    return toUtf8(QDate::currentDate().toString(Qt::ISODate));
}

} // namespace poolwise
