/*
 * Builds the draw window and hands its events to the logic. The constructor makes the controls
 * first, because the focus order, the event connections and the fitting all work on them. A click,
 * or a report from the box tracker, goes to a handler here, which runs the logic's function of the
 * same name inside RunHandler; the logic reads and changes the window through DrawControls. The
 * results menu follows the logic's last check and is brought up to date once when built and again
 * after each press of Check Syndicate.
 */
#include "draw_check/This_week.h"

#include "widgets/ControlFactory.h"
#include "widgets/ExitTracker.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NumberBox.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowPlacement.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace poolwise {
namespace {

constexpr int ClientWidth = 399;
constexpr int ClientHeight = 271;

// Buttons keep their hints for screen readers but show no tooltip.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint, QRect place) {
    QPushButton* button = MakeButton(parent, name, caption, place);
    button->setAccessibleDescription(hint);
    return button;
}

} // namespace

// Both `logic` and `main` are kept as references, so they must outlive the window.
TForm4::TForm4(DrawWindowLogic& logic, const MainState& main, QWidget* parent)
    : QDialog(parent), main_(main), logic_(logic) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Enter Saturdays or Wednesdays Numbers"));
    setFixedSize(ClientWidth, ClientHeight);
    // The frame first: changing it later would polish every control again.
    SetTitleOnlyFrame(this);
    SetDialogFontFirst(this, {ClientWidth, ClientHeight});
    buildControls();
    setTabOrder();
    bindEvents();
    fit();
    FollowDesktop(this, [this] { fit(); });
    // The first control in the focus order has the focus when the window first shows.
    Button1->setFocus(Qt::OtherFocusReason);
}

// The controls have the dialog or one of its group boxes as parent, so Qt deletes them with it;
// the member pointers own nothing.
TForm4::~TForm4() = default;

void TForm4::buildControls() {
    GroupBox1 = MakeGroup(this, "GroupBox1", QStringLiteral("Regular Numbers"), {12, 12, 305, 57});
    GroupBox2 = MakeGroup(this, "GroupBox2", QStringLiteral("Bonus"), {318, 12, 68, 57});

    static const char* const boxNames[DrawBoxes] = {
        "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"};
    static const char* const boxHints[DrawBoxes] = {
        "Enter first number", "Enter second number", "Enter third number", "Enter forth number",
        "Enter fifth number", "Enter sixth number",  "Enter bonus number"};
    // Places are relative to the group box. The main boxes step by 48: box 0 starts at 13 and box
    // 5 at 13 + 240 = 253, ending at 294 inside a group 305 wide. The bonus has a group to itself,
    // so its place doesn't depend on the index.
    for (int box = 0; box < DrawBoxes; ++box) {
        const bool bonus = box == BonusBox;
        boxes_[static_cast<std::size_t>(box)] = MakeNumberBox(
            bonus ? GroupBox2 : GroupBox1, boxNames[box], QLatin1String(boxHints[box]),
            bonus ? QRect(16, 21, 41, 21) : QRect(13 + 48 * box, 20, 41, 21));
        // Read out as a person would say it; the hint stays the tooltip.
        boxes_[static_cast<std::size_t>(box)]->setAccessibleName(
            bonus ? QStringLiteral("Bonus number") : QStringLiteral("Number %1").arg(box + 1));
    }

    Button2 =
        makeButton(this, "Button2", QStringLiteral("Check Syndicate"),
                   QStringLiteral("Check the drawn numbers with your syndicate"), {15, 88, 97, 25});
    Button3 = makeButton(this, "Button3", QStringLiteral("Help"),
                         QStringLiteral("Get help for draw entries"), {152, 88, 97, 25});
    Button1 = makeButton(this, "Button1", QStringLiteral("Cancel"),
                         QStringLiteral("Back to main Window"), {286, 88, 97, 25});

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Fingers crossed!"), {161, 128});

    ListBox1 = new QListWidget(this);
    PlaceControl(ListBox1, "ListBox1", {16, 147, 369, 97});
    ListBox1->setAccessibleName(QStringLiteral("Winning members"));
    // Lets the list measure one row and use that height for the rest, so rows must stay alike in
    // size.
    ListBox1->setUniformItemSizes(true);

    Label2 = MakeLabel(this, "Label2", QStringLiteral("Total winnings N/A"), {16, 252});
    // Comes after ListBox1 is made, since the actions are added to it.
    buildResultsMenu();
}

void TForm4::setTabOrder() {
    // Button1 has to stay first, to match the focus the constructor sets. Help comes straight
    // after the bonus box, so Tab from there lands on it.
    SetTabOrder({Button1, Button2, ListBox1, boxes_[0], boxes_[1], boxes_[2], boxes_[3], boxes_[4],
                 boxes_[5], boxes_[6], Button3});
}

void TForm4::fit() {
    // Passes the design size each time, not the present one, so repeated fits don't build on each
    // other.
    FitWindow(this, {ClientWidth, ClientHeight});
}

void TForm4::bindEvents() {
    exits_ = new ExitTracker(this);
    for (NumberBox* box : boxes_) {
        // The boxes share one handler, which isn't told which box reported; the logic has to ask
        // the controls for whatever it needs.
        exits_->watch(box, [this] { ComboBox2Change(); });
    }
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
}

// Defined here and not in the header, so only this file can use it; the results handlers call
// RunHandler themselves.
template <typename Handler> void TForm4::handle(Handler&& handler) {
    RunHandler(this, std::forward<Handler>(handler));
}

void TForm4::set_combos() {
    handle([this] { logic_.set_combos(); });
}
void TForm4::ComboBox2Change() {
    handle([this] { logic_.ComboBox2Change(); });
}
void TForm4::Button1Click() {
    handle([this] { logic_.Button1Click(); });
}
void TForm4::Button2Click() {
    handle([this] { logic_.Button2Click(); });
    // Must follow the logic's run, so that the menu reflects the check just made and not the one
    // before it.
    updateResultsMenu();
}
void TForm4::Button3Click() {
    handle([this] { logic_.Button3Click(); });
}

} // namespace poolwise
