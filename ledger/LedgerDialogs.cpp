// The ledger window's small dialogs: a new draw, a payment or payout, a
// draw's date, a draw's bonus, and the member a former member merges into. Each is made for
// its question, named for tests and screen readers, and gone when answered.

#include "ledger/LedgerWindow.h"

#include "widgets/Look.h"
#include "widgets/QtText.h"
#include "widgets/WindowFit.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

namespace poolwise {
namespace {

// A modal dialog owned by `owner`, in the program's dialog font.
struct Asking {
    // Lives on the stack of the function that asks. The controls become its children, so the
    // pointers row() returns are good until that function returns, and each answer must be read
    // before then.
    QDialog dialog;
    QFormLayout* form;
    explicit Asking(QWidget* owner, const char* name, const QString& title)
        : dialog(owner), form(new QFormLayout) {
        dialog.setObjectName(QLatin1String(name));
        dialog.setWindowTitle(title);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addLayout(form);
    }
    // Call it once, after the last row is added: it puts the buttons at the bottom and gives the
    // font to the controls that exist by then. It then blocks until the organiser answers; closing
    // the dialog or pressing Escape counts as Cancel.
    bool ask() {
        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        buttons->setObjectName(QStringLiteral("Buttons"));
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        dialog.layout()->addWidget(buttons);
        const QFont font = DialogFont(&dialog, WindowScale(&dialog, {320, 200}));
        dialog.setFont(font);
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            widget->setFont(font);
        }
        return dialog.exec() == QDialog::Accepted;
    }
    // A labelled row; the label names the control for a screen reader.
    template <typename Control> Control* row(const char* name, const QString& label, Control* c) {
        c->setObjectName(QLatin1String(name));
        // addRow() also hands the control to the dialog, which is why callers can create it
        // without a parent. An & in the label gives a shortcut that moves to the control.
        form->addRow(label, c);
        return c;
    }
};

QDateEdit* dateEdit(const std::string& iso) {
    auto* edit = new QDateEdit;
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    const QDate date = QDate::fromString(fromUtf8(iso), Qt::ISODate);
    // Text that is no real date, such as an empty string or "2026-02-30", falls back to today, so
    // the editor has a valid date to start from.
    edit->setDate(date.isValid() ? date : QDate::currentDate());
    return edit;
}

std::string isoOf(const QDateEdit* edit) {
    // The ISO format gives YYYY-MM-DD, the form the ledger sorts by, whatever format the editor
    // displays.
    return toUtf8(edit->date().toString(Qt::ISODate));
}

} // namespace

std::optional<DrawForm> LedgerWindow::askDraw(const DrawForm& proposed) {
    // The dialog opens over messageOwner_ when one is set, otherwise over this window.
    Asking asking(messageOwner_ ? messageOwner_ : this, "LedgerDrawDialog",
                  QStringLiteral("Add Draw"));
    QDateEdit* date = asking.row("DrawDate", QStringLiteral("&Date:"), dateEdit(proposed.date));
    auto* numbers = new QWidget;
    auto* numbersLayout = new QHBoxLayout(numbers);
    numbersLayout->setContentsMargins(0, 0, 0, 0);
    std::array<QSpinBox*, NumbersPerLine> boxes{};
    static const char* const ordinals[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new QSpinBox(numbers);
        boxes[i]->setObjectName(QStringLiteral("Number%1").arg(i + 1));
        boxes[i]->setAccessibleName(QStringLiteral("%1 number").arg(QLatin1String(ordinals[i])));
        // The range is set before the value, which is clamped to it: the form's default of 0 shows
        // as 1.
        boxes[i]->setRange(1, HighestNumber);
        boxes[i]->setValue(proposed.numbers[i]);
        numbersLayout->addWidget(boxes[i]);
    }
    asking.form->addRow(QStringLiteral("Numbers:"), numbers);
    numbers->setAccessibleName(QStringLiteral("Numbers"));
    auto* bonus = asking.row("BonusNumber", QStringLiteral("&Bonus:"), new QSpinBox);
    // 0 is the lowest value and shows as the special text, so a bonus left unknown comes back as
    // the 0 that DrawForm uses for it.
    bonus->setRange(0, HighestNumber);
    bonus->setSpecialValueText(QStringLiteral("not yet known"));
    bonus->setValue(proposed.bonus);
    auto* playing = asking.row("PlayingList", QStringLiteral("&Members playing:"), new QListWidget);
    playing->setAccessibleName(QStringLiteral("Members playing"));
    for (std::size_t i = 0; i < proposed.members.size(); ++i) {
        auto* item = new QListWidgetItem(fromUtf8(proposed.members[i]), playing);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A member with no tick in the proposal counts as playing: with three members and ticks
        // {true, false}, the first and third start ticked and the second does not.
        item->setCheckState(i < proposed.playing.size() && !proposed.playing[i] ? Qt::Unchecked
                                                                                : Qt::Checked);
    }
    if (!asking.ask()) {
        return std::nullopt;
    }
    // Starts from the proposal so that the members come back unchanged and in order; the ticks
    // read below match them by position.
    DrawForm form = proposed;
    form.date = isoOf(date);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        form.numbers[i] = boxes[i]->value();
    }
    form.bonus = bonus->value();
    // The copied ticks must go first, or the new ones would be added after them.
    form.playing.clear();
    for (int i = 0; i < playing->count(); ++i) {
        form.playing.push_back(playing->item(i)->checkState() == Qt::Checked);
    }
    return form;
}

std::optional<MoneyForm> LedgerWindow::askMoney(bool payout,
                                                const std::vector<std::string>& members,
                                                const MoneyForm& proposed) {
    Asking asking(this, "LedgerMoneyDialog",
                  payout ? QStringLiteral("Record Payout") : QStringLiteral("Record Payment"));
    auto* member = asking.row("MemberBox", QStringLiteral("&Member:"), new QComboBox);
    for (const std::string& name : members) {
        member->addItem(fromUtf8(name));
    }
    // The box can't be typed in, so a name that is not in the list leaves the first member chosen.
    member->setCurrentText(fromUtf8(proposed.member));
    QDateEdit* date = asking.row("MoneyDate", QStringLiteral("&Date:"), dateEdit(proposed.date));
    auto* amount = asking.row("AmountEdit", QStringLiteral("&Amount (£):"), new QLineEdit);
    amount->setText(fromUtf8(proposed.amount));
    // A payout holds no note, so its dialog has no such field and the answer's note is empty.
    QLineEdit* note = nullptr;
    if (!payout) {
        note = asking.row("NoteEdit", QStringLiteral("&Note (optional):"), new QLineEdit);
        note->setText(fromUtf8(proposed.note));
    }
    member->setFocus();
    if (!asking.ask()) {
        return std::nullopt;
    }
    // The amount goes back as typed; it is not parsed or checked here.
    return MoneyForm{toUtf8(member->currentText()), isoOf(date), toUtf8(amount->text()),
                     note ? toUtf8(note->text()) : std::string()};
}

std::optional<std::string> LedgerWindow::askDrawDate(const std::string& proposed) {
    Asking asking(messageOwner_ ? messageOwner_ : this, "LedgerDateDialog",
                  QStringLiteral("Record in Ledger"));
    QDateEdit* date =
        asking.row("DrawDate", QStringLiteral("The draw's &date:"), dateEdit(proposed));
    date->setFocus();
    if (!asking.ask()) {
        return std::nullopt;
    }
    return isoOf(date);
}

std::optional<std::int32_t> LedgerWindow::askBonus(const std::string& draw) {
    Asking asking(this, "LedgerBonusDialog", QStringLiteral("Set Bonus"));
    auto* shown = asking.row("DrawText", QStringLiteral("Draw:"), new QLabel(fromUtf8(draw)));
    // Plain text stops the label from reading anything in the draw's description as markup.
    shown->setTextFormat(Qt::PlainText);
    auto* bonus = asking.row("BonusNumber", QStringLiteral("&Bonus:"), new QSpinBox);
    // Starts at 1, unlike the bonus in the new draw's dialog: OK here must give a real number, and
    // Cancel is the answer while it is still unknown.
    bonus->setRange(1, HighestNumber);
    bonus->setAccessibleName(QStringLiteral("Bonus number"));
    bonus->setFocus();
    if (!asking.ask()) {
        return std::nullopt;
    }
    return bonus->value();
}

std::optional<std::string> LedgerWindow::askMergeTarget(const std::string& former,
                                                        const std::vector<std::string>& members) {
    Asking asking(this, "LedgerMergeDialog", QStringLiteral("Merge Into"));
    // The label would take a single & in a name for a shortcut mark, so each is doubled: "A & B"
    // is passed as "A && B" and shown with one.
    auto* into = asking.row("MergeTargetBox",
                            QStringLiteral("Join %1's history to:")
                                .arg(fromUtf8(former))
                                .replace(QLatin1Char('&'), QStringLiteral("&&")),
                            new QComboBox);
    for (const std::string& name : members) {
        into->addItem(fromUtf8(name));
    }
    into->setFocus();
    if (!asking.ask()) {
        return std::nullopt;
    }
    return toUtf8(into->currentText());
}

} // namespace poolwise
