/*
 * Shows a ledger in a modal dialog: tables of draws, members and entries, then the kitty, the
 * settings and the command buttons. Clicks and edits pass through handle to logic_, which is built
 * on this window. The show functions fill the tables and keep a copy of their rows, from which
 * selection turns the current row back into an id or a name. showLedger and recordChecked both
 * start with openLedger, which reads the ledger belonging to the current file and keeps it until
 * that file's path changes.
 */
#include "ledger/LedgerWindow.h"

#include "draw_check/DrawWindowLogic.h"
#include "ledger/LedgerWidgets.h"
#include "syndicate/Messages.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QtText.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace poolwise {
namespace {

// The size before scaling; applyFont derives both the font and the window size from it.
const QSize DesignClient{860, 560};

// The number of columns comes from the headings, so the two cannot disagree.
QTableWidget* makeTable(QWidget* parent, const char* name, const QString& accessibleName,
                        const QStringList& columns) {
    QTableWidget* table =
        MakeLedgerTable(parent, name, accessibleName, static_cast<int>(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    return table;
}

QTableWidgetItem* cell(const std::string& text, Qt::Alignment align = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(fromUtf8(text));
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

// Columns from firstMoneyColumn on are aligned right, those before it left. With 2, as for draws,
// the date and numbers stand left and the rest right. The row must already exist, so callers set
// the row count first; setItem takes ownership of the new cell and deletes the one it replaces.
void fillRow(QTableWidget* table, int row, const std::vector<std::string>& texts,
             int firstMoneyColumn) {
    for (std::size_t c = 0; c < texts.size(); ++c) {
        const int column = static_cast<int>(c);
        table->setItem(row, column,
                       cell(texts[c], column >= firstMoneyColumn ? Qt::AlignRight : Qt::AlignLeft));
    }
}

} // namespace

// The order matters: bindEvents connects controls that buildControls makes, and applyFont reaches
// only the widgets that exist when it runs. logic_ receives the window before any control is
// built.
LedgerWindow::LedgerWindow(MainState& main, LotteryState& lottery, QWidget* parent)
    : QDialog(parent), main_(main), lottery_(lottery), logic_(*this) {
    setObjectName(QStringLiteral("LedgerWindow"));
    setWindowTitle(QString::fromUtf8(LedgerTitle));
    buildControls();
    bindEvents();
    applyFont();
    FollowDesktop(this, [this] { applyFont(); });
}

LedgerWindow::~LedgerWindow() = default;

// While openLedger or recordChecked works for another window, messageOwner_ is that window and is
// passed on as the parent; otherwise it is this one.
template <typename Handler> void LedgerWindow::handle(Handler&& handler) {
    RunHandler(messageOwner_ ? messageOwner_ : this, std::forward<Handler>(handler));
}

void LedgerWindow::applyFont() {
    // The program's dialog font on every widget, so that a theme's per-class
    // fonts replace none of it.
    const QFont font = DialogFont(this, WindowScale(this, DesignClient));
    setFont(font);
    // findChildren also goes into nested widgets, such as the headers inside the tables.
    for (QWidget* widget : findChildren<QWidget*>()) {
        widget->setFont(font);
    }
    const double scale = WindowScale(this, DesignClient);
    // Each run sets the window back to the design size at the current scale.
    resize(Scaled(DesignClient, scale));
}

void LedgerWindow::buildControls() {
    // Hidden until openLedger finds the ledger read only; a hidden label takes no room in the
    // layout.
    readOnlyLabel_ = new QLabel(this);
    readOnlyLabel_->setObjectName(QStringLiteral("ReadOnlyLabel"));
    readOnlyLabel_->setTextFormat(Qt::PlainText);
    readOnlyLabel_->setWordWrap(true);
    readOnlyLabel_->hide();

    // The headings of all three tables must keep the order of the texts that the matching show
    // function passes to fillRow.
    draws_ = makeTable(this, "DrawsTable", QStringLiteral("Draws"),
                       {QStringLiteral("Date"), QStringLiteral("Numbers"),
                        QStringLiteral("Members playing"), QStringLiteral("Stakes"),
                        QStringLiteral("Winnings")});
    // showMembers sets Balance in bold by its column number, 5, so a column added before it moves
    // that number.
    members_ = makeTable(this, "MembersTable", QStringLiteral("Members"),
                         {QStringLiteral("Name"), QStringLiteral("Paid"), QStringLiteral("Stakes"),
                          QStringLiteral("Winnings"), QStringLiteral("Paid out"),
                          QStringLiteral("Balance")});
    entries_ = makeTable(this, "EntriesTable", QStringLiteral("Payments and payouts"),
                         {QStringLiteral("Date"), QStringLiteral("Member"), QStringLiteral("Entry"),
                          QStringLiteral("Amount"), QStringLiteral("Note")});
    kitty_ = new QLabel(this);
    kitty_->setObjectName(QStringLiteral("KittyLabel"));
    kitty_->setTextFormat(Qt::PlainText);
    kitty_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, because setTextInteractionFlags chooses a focus policy of
    // its own. With Tab reaching it, the text can be selected and copied from the keyboard.
    kitty_->setFocusPolicy(Qt::TabFocus);

    stake_ = new QLineEdit(this);
    stake_->setObjectName(QStringLiteral("StakeEdit"));
    stake_->setAccessibleName(QStringLiteral("Stake per line"));
    stake_->setToolTip(QStringLiteral("The stake of each member's line, for draws recorded from "
                                      "now on"));
    shareRule_ = new QComboBox(this);
    shareRule_->setObjectName(QStringLiteral("ShareRuleBox"));
    shareRule_->setAccessibleName(QStringLiteral("Share winnings"));
    // The position is the meaning: 0 is Equal and 1 is ToWinner, both where settingsChanged reads
    // the box and where showSettings sets it.
    shareRule_->addItem(QStringLiteral("Equally among the draw's members"));
    shareRule_->addItem(QStringLiteral("To the member whose line won"));
    shareRule_->setToolTip(QStringLiteral("How the winnings of draws recorded from now on are "
                                          "shared"));

    // Each button and label has its own access letter, hence the odd places of some ampersands, as
    // in Pa&yout beside &Payment. A letter used twice would make the shortcut ambiguous.
    addDraw_ = MakeLedgerButton(this, "AddDrawButton", QStringLiteral("Add &Draw…"));
    payment_ = MakeLedgerButton(this, "PaymentButton", QStringLiteral("Record &Payment…"));
    payout_ = MakeLedgerButton(this, "PayoutButton", QStringLiteral("Record Pa&yout…"));
    delete_ = MakeLedgerButton(this, "DeleteButton", QStringLiteral("D&elete"));
    undo_ = MakeLedgerButton(this, "UndoButton", QStringLiteral("&Undo"));
    undo_->setToolTip(QStringLiteral("Undo the last change (Ctrl+Z)"));
    merge_ = MakeLedgerButton(this, "MergeButton", QStringLiteral("&Merge Into…"));
    merge_->setToolTip(QStringLiteral("Join a former member's history to a member's"));
    bonus_ = MakeLedgerButton(this, "BonusButton", QStringLiteral("Set B&onus…"));
    bonus_->setToolTip(QStringLiteral("Fill in the bonus of a draw recorded before it was known"));
    import_ = MakeLedgerButton(this, "ImportDrawsButton", QStringLiteral("&Import Draws…"));
    import_->setToolTip(QStringLiteral("Record past draws from a results file (CSV), checked "
                                       "for every member"));
    statement_ = MakeLedgerButton(this, "StatementButton", QStringLiteral("Stateme&nt…"));
    statement_->setToolTip(QStringLiteral("A member's statement: every draw, payment and payout "
                                          "with the running balance"));
    exportLedger_ = MakeLedgerButton(this, "ExportLedgerButton", QStringLiteral("E&xport Ledger…"));
    exportLedger_->setToolTip(
        QStringLiteral("Save the whole ledger as one file of comma-separated values"));
    printSummary_ = MakeLedgerButton(this, "PrintSummaryButton", QStringLiteral("P&rint Summary…"));
    printSummary_->setToolTip(QStringLiteral("Print the balances and the kitty, then the draws"));
    close_ = MakeLedgerButton(this, "CloseButton", QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(readOnlyLabel_);
    layout->addWidget(MakeBuddyLabel(this, "DrawsLabel", QStringLiteral("Dr&aws"), draws_));
    // The draws and the grid below them both have stretch 3, so they share the spare height
    // equally; the other rows keep their natural height.
    layout->addWidget(draws_, 3);
    auto* lower = new QGridLayout;
    lower->addWidget(MakeBuddyLabel(this, "MembersLabel", QStringLiteral("Mem&bers"), members_), 0,
                     0);
    lower->addWidget(members_, 1, 0);
    lower->addWidget(
        MakeBuddyLabel(this, "EntriesLabel", QStringLiteral("Payments and payou&ts"), entries_), 0,
        1);
    lower->addWidget(entries_, 1, 1);
    // Equal stretch gives the members and the entries the same share of spare width.
    lower->setColumnStretch(0, 3);
    lower->setColumnStretch(1, 3);
    layout->addLayout(lower, 3);
    layout->addWidget(kitty_);
    auto* settings = new QHBoxLayout;
    settings->addWidget(
        MakeBuddyLabel(this, "StakeLabel", QStringLiteral("&Stake per line:"), stake_));
    settings->addWidget(stake_);
    settings->addWidget(
        MakeBuddyLabel(this, "ShareRuleLabel", QStringLiteral("S&hare winnings:"), shareRule_));
    settings->addWidget(shareRule_);
    settings->addStretch();
    layout->addLayout(settings);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {addDraw_, bonus_, payment_, payout_, delete_, undo_, merge_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* outAndIn = new QHBoxLayout;
    for (QPushButton* button : {import_, statement_, exportLedger_, printSummary_}) {
        outAndIn->addWidget(button);
    }
    outAndIn->addStretch();
    outAndIn->addWidget(close_);
    layout->addLayout(outAndIn);

    // Each call starts from the widget where the one before ended, forming one chain that follows
    // the layout. Without it Tab would follow the order of creation, where Set Bonus comes after
    // Merge Into though it stands second in its row. A new control has to be put into the chain.
    setTabOrder(draws_, members_);
    setTabOrder(members_, entries_);
    setTabOrder(entries_, kitty_);
    setTabOrder(kitty_, stake_);
    setTabOrder(stake_, shareRule_);
    setTabOrder(shareRule_, addDraw_);
    setTabOrder(addDraw_, bonus_);
    setTabOrder(bonus_, payment_);
    setTabOrder(payment_, payout_);
    setTabOrder(payout_, delete_);
    setTabOrder(delete_, undo_);
    setTabOrder(undo_, merge_);
    setTabOrder(merge_, import_);
    setTabOrder(import_, statement_);
    setTabOrder(statement_, exportLedger_);
    setTabOrder(exportLedger_, printSummary_);
    setTabOrder(printSummary_, close_);
}

// Commands run inside handle, which passes them to RunHandler with the window that is to own its
// messages. Close needs no logic and goes straight to reject, which ends exec in showLedger.
void LedgerWindow::bindEvents() {
    connect(addDraw_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.AddDraw(); }); });
    connect(bonus_, &QPushButton::clicked, this, [this] { handle([this] { logic_.SetBonus(); }); });
    connect(payment_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.RecordPayment(); }); });
    connect(payout_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.RecordPayout(); }); });
    connect(delete_, &QPushButton::clicked, this, [this] { handle([this] { logic_.Delete(); }); });
    connect(undo_, &QPushButton::clicked, this, [this] { handle([this] { logic_.Undo(); }); });
    connect(merge_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.MergeInto(); }); });
    connect(import_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.ImportDraws(); }); });
    connect(statement_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.ShowStatement(); }); });
    connect(exportLedger_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.ExportLedger(); }); });
    connect(printSummary_, &QPushButton::clicked, this,
            [this] { handle([this] { logic_.PrintSummary(); }); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* undoKey = new QAction(QStringLiteral("Undo"), this);
    undoKey->setObjectName(QStringLiteral("UndoAction"));
    undoKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // With the window context the key works wherever the focus is in this dialog. addAction is
    // what makes the shortcut active; having the window as parent would not be enough.
    undoKey->setShortcutContext(Qt::WindowShortcut);
    addAction(undoKey);
    connect(undoKey, &QAction::triggered, this, [this] { handle([this] { logic_.Undo(); }); });

    // Either control sends both values, since the settings are stored together.
    auto settingsChanged = [this] {
        handle([this] {
            logic_.ChangeSettings(toUtf8(stake_->text()), shareRule_->currentIndex() == 1
                                                              ? ShareRule::ToWinner
                                                              : ShareRule::Equal);
        });
    };
    // Sent on Return or when the focus leaves the box, not for each key, so a half-typed amount is
    // not taken as a stake.
    connect(stake_, &QLineEdit::editingFinished, this, settingsChanged);
    // activated comes only from the user's choice. currentIndexChanged would also fire when
    // showSettings sets the box, and send the settings straight back.
    connect(shareRule_, &QComboBox::activated, this, settingsChanged);

    // Needed for eventFilter to see the focus reach the tables.
    for (QTableWidget* table : {draws_, members_, entries_}) {
        table->installEventFilter(this);
    }
}

// Remembers the table that last had the focus, because pressing a button takes the focus away
// before selection asks which row is meant. The event is only watched and goes on to the base
// class.
bool LedgerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (QTableWidget* table : {draws_, members_, entries_}) {
            // Passing through an empty table chooses nothing.
            if (watched == table && table->rowCount() > 0) {
                lastTable_ = table;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Makes sure the ledger of the current file is loaded; false means the user has already been told
// why not. messageOwner_ is left set on every return, so the caller must clear it.
bool LedgerWindow::openLedger(QWidget* owner) {
    messageOwner_ = owner;
    // The ledger's path is derived from the file's, so a syndicate that was never saved has none.
    if (main_.OpenFile.empty()) {
        ShowMessageBox(
            owner, {LedgerTitle, LedgerNeedsSavingText, MessageIcon::Warning, MessageButtons::Ok});
        return false;
    }
    const QString path = LedgerStore::PathFor(QString::fromStdString(main_.OpenFile));
    // A ledger already loaded for the same path is kept, and its warnings are not shown again.
    if (!logic_.hasBook() || path != openPath_) {
        // The book goes before the store it may point to is opened on another path. The old path
        // is forgotten too, so a failed open does not leave it standing for a ledger that is no
        // longer loaded.
        logic_.closeBook();
        openPath_.clear();
        LedgerStore::Opened opened = store_.open(path);
        if (!opened.ok) {
            ShowMessageBox(
                owner,
                {LedgerTitle, toUtf8(opened.message), MessageIcon::Error, MessageButtons::Ok,
                 opened.reason.isEmpty() ? std::string() : "Reason: " + toUtf8(opened.reason)});
            return false;
        }
        // A read-only ledger gets no store, which leaves the logic with nothing to write to.
        // Otherwise it holds a pointer to store_, a member of this window.
        logic_.setBook(std::move(opened.data), opened.readOnly ? nullptr : &store_);
        openPath_ = path;
        readOnlyLabel_->setText(opened.message);
        readOnlyLabel_->setVisible(opened.readOnly);
        if (opened.readOnly) {
            ShowMessageBox(owner, {LedgerTitle, toUtf8(opened.message), MessageIcon::Warning,
                                   MessageButtons::Ok});
        }
    }
    // Done on every call, even for a ledger already loaded, because the lines and the payout may
    // have changed since the last time.
    logic_.setSyndicate(SyndicateLines(main_), lottery_.Record.Payout);
    return true;
}

// Blocks until the dialog is closed.
void LedgerWindow::showLedger(QWidget* owner) {
    if (!openLedger(owner)) {
        messageOwner_ = nullptr;
        return;
    }
    // Messages from opening belonged to the caller's window, as this one was not yet visible; from
    // here on they belong to the dialog.
    messageOwner_ = nullptr;
    logic_.refresh();
    // The focus reaches the table once the window is shown. eventFilter then notes it as the last
    // table, provided it has rows.
    draws_->setFocus(Qt::OtherFocusReason);
    // At the size it has: the design size, or the user's.
    CentreResizableOnScreen(this);
    exec();
}

// Records a draw without showing this window, so the owner stays the parent of messages until the
// work is done. The reset comes after the branch to cover a failed open as well.
void LedgerWindow::recordChecked(const CheckedDraw& checked, QWidget* owner) {
    if (openLedger(owner)) {
        logic_.refresh();
        logic_.RecordChecked(checked);
    }
    messageOwner_ = nullptr;
}

void LedgerWindow::showDraws(const std::vector<DrawRow>& rows) {
    // The copy and the table are filled in the same order, so a table row is also an index into
    // the copy; selection depends on this. Sorting the table itself would break the link.
    shownDraws_ = rows;
    // Rows beyond the new count are deleted with their cells; the others get new cells below.
    draws_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DrawRow& d = rows[r];
        fillRow(draws_, static_cast<int>(r), {d.date, d.numbers, d.players, d.stakes, d.winnings},
                2);
    }
    // Once filled: a column sized to its contents on every item would
    // measure every row again for each.
    draws_->resizeColumnsToContents();
}

void LedgerWindow::showMembers(const std::vector<MemberRow>& rows) {
    shownMembers_ = rows;
    members_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const MemberRow& m = rows[r];
        fillRow(members_, static_cast<int>(r),
                {m.former ? m.name + " (former member)" : m.name, m.paid, m.stakes, m.winnings,
                 m.paidOut, m.balance},
                1);
        // Marks the balance of a member who owes. fillRow has just made a new cell, so no bold
        // font remains from what the row showed before.
        if (m.owing) {
            QFont bold = members_->font();
            bold.setBold(true);
            members_->item(static_cast<int>(r), 5)->setFont(bold);
        }
    }
    members_->resizeColumnsToContents();
}

void LedgerWindow::showEntries(const std::vector<EntryRow>& rows) {
    shownEntries_ = rows;
    entries_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const EntryRow& e = rows[r];
        fillRow(entries_, static_cast<int>(r),
                {e.date, e.member, e.kind == EntryRow::Kind::Payout ? "Payout" : "Payment",
                 e.amount, e.note},
                3);
        // The note comes after the amount in column 3, so fillRow has aligned it right like money;
        // this puts it back to the left.
        entries_->item(static_cast<int>(r), 4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    entries_->resizeColumnsToContents();
}

void LedgerWindow::setKittyText(const std::string& text) {
    kitty_->setText(fromUtf8(text));
}

void LedgerWindow::showSettings(const LedgerSettings& settings) {
    const std::string money = FormatPence(settings.stakePerLine);
    // The pound sign is the box's own business; the amount is what is typed.
    stake_->setText(fromUtf8(money).mid(1));
    shareRule_->setCurrentIndex(settings.shareRule == ShareRule::ToWinner ? 1 : 0);
}

// Statement, export, print and close are left out since they change nothing in the ledger, and so
// they stay usable when it is read only. Undo needs both a writable ledger and a change to take
// back.
void LedgerWindow::enableCommands(bool writable, bool canUndo) {
    // The list type is spelled out because buttons, a line edit and a combo box have no common
    // type that the loop could deduce.
    for (QWidget* control : std::initializer_list<QWidget*>{
             addDraw_, bonus_, payment_, payout_, delete_, merge_, stake_, shareRule_, import_}) {
        control->setEnabled(writable);
    }
    undo_->setEnabled(writable && canUndo);
}

// Tells which entry a command is about, going by the table that last had the focus. With no such
// table or no current row the result is a default LedgerSelection. Draws and entries are named by
// id, members by name.
LedgerSelection LedgerWindow::selection() const {
    LedgerSelection chosen;
    if (!lastTable_ || lastTable_->currentRow() < 0) {
        return chosen;
    }
    // Cast only after the check above, as a current row of -1 would become a huge index. Each
    // branch also checks the row against its copy.
    const auto row = static_cast<std::size_t>(lastTable_->currentRow());
    if (lastTable_ == draws_ && row < shownDraws_.size()) {
        chosen.table = LedgerSelection::Table::Draws;
        chosen.id = shownDraws_[row].id;
    } else if (lastTable_ == members_ && row < shownMembers_.size()) {
        chosen.table = LedgerSelection::Table::Members;
        chosen.member = shownMembers_[row].name;
    } else if (lastTable_ == entries_ && row < shownEntries_.size()) {
        chosen.table = LedgerSelection::Table::Entries;
        chosen.id = shownEntries_[row].id;
        chosen.kind = shownEntries_[row].kind;
    }
    return chosen;
}

// Chooses the parent as handle does, so a message is not tied to this window while it is hidden.
MessageAnswer LedgerWindow::showMessage(const Message& message) {
    return ShowMessageBox(messageOwner_ ? messageOwner_ : this, message);
}

// The local date as year, month and day, such as 2024-03-09, a form in which text order is also
// date order.
std::string LedgerWindow::today() const {
    return toUtf8(QDate::currentDate().toString(Qt::ISODate));
}

} // namespace poolwise
