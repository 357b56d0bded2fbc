#include "simulation/Fun.h"
#include "simulation/ResultListModel.h"

#include "widgets/ControlFactory.h"
#include "widgets/ExitTracker.h"
#include "widgets/HelpBook.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QtText.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowPlacement.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <algorithm>

namespace poolwise {
namespace {

constexpr int ClientWidth = 387;
constexpr int ClientHeight = 394;

// The group box and the panel, in the window's client area.
constexpr QRect GroupPlace{37, 52, 188, 137};
constexpr QRect PanelPlace{5, 328, 377, 65};

// The edits: name, place in the client area, what they hold (their accessible name).
struct EditPlace {
    const char* name;
    QRect place;
    const char* label;
    const char* labelName;
};
constexpr std::array<EditPlace, SettingEdits> EditPlaces{{
    {"Edit1", {225, 17, 49, 21}, "Number of weeks to run", "Label1"},
    {"Edit2", {146, 64, 69, 21}, "3 Matches", "Label7"},
    {"Edit3", {146, 88, 69, 21}, "4 Matches", "Label2"},
    {"Edit4", {146, 112, 69, 21}, "5 Matches", "Label3"},
    {"Edit5", {146, 136, 69, 21}, "5 Matches + Bonus", "Label4"},
    {"Edit6", {146, 160, 69, 21}, "6 Matches", "Label5"},
}};
// Labels end this far left of their edits.
constexpr int LabelGap = 5;

constexpr std::array<QPoint, TotalLabels> TotalPlaces{
    {{15, 333}, {15, 347}, {15, 361}, {15, 375}, {226, 361}, {226, 375}}};
constexpr std::size_t RightColumn = 4; // Label12 and Label13
constexpr std::array<const char*, TotalLabels> TotalNames{
    {"Label8", "Label9", "Label10", "Label11", "Label12", "Label13"}};

// A place in the client area as a place inside `container`, at the design font.
QRect inside(QRect container, QRect place) {
    return place.translated(-container.topLeft());
}

} // namespace

TForm2::TForm2(SimulationLogic& logic, const MainState& main, QWidget* parent)
    : QDialog(parent), main_(main), logic_(logic) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Imaginary Lotto"));
    SetTitleOnlyFrame(this);
    SetDialogFontFirst(this, {ClientWidth, ClientHeight});
    buildControls();
    setTabOrder();
    bindEvents();
    fit();
    FollowDesktop(this, [this] { fit(); });
}

TForm2::~TForm2() = default;

void TForm2::buildControls() {
    GroupBox1 = MakeGroup(this, "GroupBox1", QStringLiteral("Payouts"), GroupPlace);

    for (std::size_t i = 0; i < EditPlaces.size(); ++i) {
        const EditPlace& spot = EditPlaces[i];
        // Edit6 and the prize labels belong to the group; Edit2 to Edit5 lie over it.
        const bool inGroup = i == SettingEdits - 1;
        QLineEdit* edit = MakeEdit(inGroup ? static_cast<QWidget*>(GroupBox1) : this, spot.name,
                                   inGroup ? inside(GroupPlace, spot.place) : spot.place);
        edit->setAccessibleName(QLatin1String(spot.label));
        edits_[i] = edit;

        // Placed beside their edits once their widths are known.
        QLabel* label = MakeLabel(i == 0 ? static_cast<QWidget*>(this) : GroupBox1, spot.labelName,
                                  QLatin1String(spot.label), {});
        label->setBuddy(edit);
        editLabels_[i] = label;
    }
    Label1 = editLabels_[0];

    Button1 = MakeButton(this, "Button1", QStringLiteral("Start/Re-Run"), {275, 79, 75, 25});
    Button3 = MakeButton(this, "Button3", QStringLiteral("Help"), {275, 111, 75, 25});
    Button2 = MakeButton(this, "Button2", QStringLiteral("Cancel"), {275, 143, 75, 25});

    Label6 = MakeLabel(this, "Label6", QStringLiteral("Results"), {177, 197});

    ListBox1 = new QListView(this);
    PlaceControl(ListBox1, "ListBox1", {5, 214, 375, 111});
    ListBox1->setAccessibleName(QStringLiteral("Results"));
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of text: the view need not measure thousands of them.
    ListBox1->setUniformItemSizes(true);
    results_ = new ResultListModel(ListBox1);
    results_->setObjectName(QStringLiteral("ListBox1Lines"));
    ListBox1->setModel(results_);
    Label6->setBuddy(ListBox1);
    buildResultsMenu();

    Panel1 = new QFrame(this);
    PlaceControl(Panel1, "Panel1", PanelPlace);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (std::size_t i = 0; i < TotalLabels; ++i) {
        totals_[i] = MakeLabel(Panel1, TotalNames[i], QString::fromUtf8(StartTotalLabels[i]),
                               TotalPlaces[i] - PanelPlace.topLeft());
    }

    // The prize edits lie over the group box.
    GroupBox1->lower();
}

void TForm2::fit() {
    scale_ = FitWindow(this, {ClientWidth, ClientHeight});
    placeGroupLabels();
    for (std::size_t i = 0; i < TotalLabels; ++i) {
        placeTotalLabel(i);
    }
}

// The labels end at one right edge just left of their edits, centred on the
// edit's row. A desktop font wider than the one the window was laid out for
// widens the group box to the left rather than clip a caption.
void TForm2::placeGroupLabels() {
    const int gap = Scaled(LabelGap, scale_);
    const QRect weeks = edits_[0]->geometry();
    Label1->move(weeks.left() - gap - Label1->width(),
                 weeks.top() + (weeks.height() - Label1->height()) / 2);

    const QRect group = Scaled(GroupPlace, scale_);
    const int rightEdge = Scaled(EditPlaces[1].place.left(), scale_) - gap; // in the client area
    int widest = 0;
    for (std::size_t i = 1; i < SettingEdits; ++i) {
        widest = std::max(widest, editLabels_[i]->width());
    }
    const int frame = Scaled(6, scale_);
    const int left = std::min(group.left(), rightEdge - widest - frame);
    GroupBox1->setGeometry(QRect(QPoint(left, group.top()), group.bottomRight()));
    for (std::size_t i = 1; i < SettingEdits; ++i) {
        QLabel* label = editLabels_[i];
        const QRect row = Scaled(EditPlaces[i].place, scale_);
        label->move(
            QPoint(rightEdge - label->width(), row.top() + (row.height() - label->height()) / 2) -
            GroupBox1->pos());
    }
    edits_[SettingEdits - 1]->setGeometry(
        Scaled(EditPlaces[SettingEdits - 1].place, scale_).translated(-GroupBox1->pos()));
}

// A total keeps its place unless its text would run past the panel's edge;
// then it moves left just enough (a wide desktop font, a long total). The
// two totals on the right move together and stay one column.
void TForm2::placeTotalLabel(std::size_t index) {
    const int room = Panel1->contentsRect().right() - Scaled(LabelGap, scale_);
    const std::size_t first = index >= RightColumn ? RightColumn : index;
    const std::size_t last = index >= RightColumn ? TotalLabels - 1 : index;
    int widest = 0;
    for (std::size_t i = first; i <= last; ++i) {
        widest = std::max(widest, totals_[i]->width());
    }
    for (std::size_t i = first; i <= last; ++i) {
        const QPoint place = Scaled(TotalPlaces[i] - PanelPlace.topLeft(), scale_);
        totals_[i]->move(std::min(place.x(), room - widest), place.y());
    }
}

void TForm2::setTabOrder() {
    SetTabOrder({edits_[0], edits_[1], edits_[2], edits_[3], edits_[4], Button1, Button2, ListBox1,
                 edits_[5], Button3});
}

void TForm2::bindEvents() {
    exits_ = new ExitTracker(this);
    for (QLineEdit* edit : edits_) {
        exits_->watch(edit, [this] { changed(); });
    }
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
}

template <typename Handler> void TForm2::handle(Handler&& handler) {
    RunHandler(this, std::forward<Handler>(handler));
}

void TForm2::changed() {
    handle([this] { logic_.changed(); });
}
void TForm2::Button1Click() {
    handle([this] { logic_.Button1Click(); });
    updateResultsMenu();
}
void TForm2::Button2Click() {
    handle([this] { logic_.Button2Click(); });
    updateResultsMenu();
}
void TForm2::Button3Click() {
    handle([this] { logic_.Button3Click(); });
}

void TForm2::reject() {
    Button2Click();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Cancel would throw away a run's results, which cannot be had again.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::string TForm2::editText(int edit) const {
    return toUtf8(edits_[static_cast<std::size_t>(edit)]->text());
}

void TForm2::setEditText(int edit, const std::string& text) {
    edits_[static_cast<std::size_t>(edit)]->setText(fromUtf8(text));
}

void TForm2::showResultLines(const ResultLines& lines) {
    results_->setLines(lines);
}

void TForm2::clearResultLines() {
    results_->clear();
}

void TForm2::setTotalLabel(int label, const std::string& text) {
    QLabel* shown = totals_[static_cast<std::size_t>(label)];
    shown->setText(fromUtf8(text));
    shown->adjustSize();
    placeTotalLabel(static_cast<std::size_t>(label));
}

void TForm2::setTotalTip(int label, const std::string& text) {
    totals_[static_cast<std::size_t>(label)]->setToolTip(fromUtf8(text));
}

MessageAnswer TForm2::showMessage(const Message& message) {
    return ShowMessageBox(this, message);
}

void TForm2::showApplicationError(const std::string& text) {
    ShowApplicationError(this, fromUtf8(text));
}

void TForm2::showHelpTopic(int topic) {
    help::ShowHelpTopic(this, fromUtf8(main_.HelpPath), topic);
}

void TForm2::closeWithCancel() {
    QDialog::reject();
}

} // namespace poolwise
