/*
 * Builds the main window's controls, menu and file dialogs in code, and hands user events to
 * logic_, which is given the shared state, this window and the file store. The constructor makes
 * the controls and the menu before it connects them, then reads the settings and fits the window.
 * Buttons call logic_ directly, while the file and entry menu items go through RunGuarded; both
 * kinds of slot are wrapped by handle(). A close from outside takes the Exit item's path unless
 * quitting_ is set.
 */
#include "app/Main.h"
#include "app/LastFolder.h"

#include "app/Settings.h"
#include "widgets/ContextMenuKey.h"
#include "widgets/ControlFactory.h"
#include "widgets/ExitTracker.h"
#include "widgets/FileDialogKeys.h"
#include "widgets/MenuBarKey.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NameValidator.h"
#include "widgets/NumberBox.h"
#include "widgets/TabStrip.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>

namespace poolwise {
namespace {

// The design size, which the rectangles below are laid out in. The largest, the tab strip, ends at
// 6 + 618 = 624 across and 4 + 249 = 253 down, just inside it.
constexpr int ClientWidth = 626;
constexpr int ClientHeight = 256;

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint, QRect place) {
    QPushButton* button = MakeButton(parent, name, caption, place);
    button->setToolTip(hint);
    return button;
}

// The file dialogs' filter as description|pattern pairs.
constexpr const char* PoolwiseFileFilter = "Poolwise Files (*.pwdf)|*.pwdf|All Files (*.*)|*.*";

// Qt reads the patterns from the descriptions' brackets, so each entry is
// shown as its description with the pair's pattern. "*.*" means every file
// there; here that is "*", or names without a dot would be hidden.
QStringList DialogNameFilters(const char* pairs) {
    // The program's filter splits into four parts, read two at a time, and gives "Poolwise Files
    // (*.pwdf)" and "All Files (*)". A last part without a partner is dropped by the loop's i + 1
    // test.
    const QStringList parts = QString::fromLatin1(pairs).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Cuts the description at its first " (", so the bracket it already carries is not shown
        // twice once the pattern is added.
        const QString description = parts.at(i).section(QStringLiteral(" ("), 0, 0);
        QString pattern = parts.at(i + 1);
        if (pattern == QLatin1String("*.*")) {
            pattern = QStringLiteral("*");
        }
        filters << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

} // namespace

// The member logic_ gets a reference to this window before any control exists, so the controls may
// be used through it only once buildControls() has run.
TForm1::TForm1(MainState& state) : state_(state), logic_(state, *this, store_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(UntitledCaption));
    // The frame first: changing it later would polish every control again.
    SetTitleOnlyFrame(this);
    SetDialogFontFirst(this, {ClientWidth, ClientHeight});
    buildControls();
    buildMenu();
    setTabOrder();
    // Needs the controls and the menu items in place, as it connects their pointers. They are null
    // or unset until the build steps above have run.
    bindEvents();
    ReadSettings();
    for (int box = 0; box < NumbersPerLine; ++box) {
        selectNumberItem(box, 0);
    }
    // The label is still hidden here; the text is ready for when it is first made visible.
    Label2->setText(QStringLiteral("No entries"));
    // Ties the window to its layout's size hint, so the user cannot resize it and a new size of
    // the client area carries over to the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    fit();
    FollowDesktop(this, [this] { fit(); });
}

// The controls are deleted by the base class, after logic_ and the other members are already gone.
// A signal sent that late would call into a destroyed object, so the links are cut here, while
// everything still stands.
TForm1::~TForm1() {
    // Focus moves and signals while the controls are torn down reach no handler.
    delete exits_;
    // The search is recursive, so menu items and controls nested in group boxes are covered too.
    // Lambdas connected with this window as their context are dropped along with the plain slots.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
    }
}

// The pointers are kept as given and the destructor does not delete them, so their owner must keep
// the windows alive for as long as this one may use them.
void TForm1::setOtherWindows(DialogOnDemand* simulation, DialogOnDemand* about,
                             DialogOnDemand* draw) {
    simulation_ = simulation;
    about_ = about;
    draw_ = draw;
}

// The client area comes first because the others are placed in it. Order also sets the stacking: a
// sibling made later lies on top, so each group box is made before the buttons that sit over its
// frame.
void TForm1::buildControls() {
    QWidget* client = buildClientArea();
    buildMemberTabs(client);
    buildFileButtons(client);
    buildHelpButtons(client);
    buildNameControls(client);
    buildEditButtons(client);
    // The strip lies beneath every other control.
    TabControl1->lower();
    // The file dialogs are made on first use (fileDialog()).
}

QWidget* TForm1::buildClientArea() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    return client;
}

void TForm1::buildMemberTabs(QWidget* client) {
    TabControl1 = new TabStrip(client);
    PlaceControl(TabControl1, "TabControl1", {6, 4, 618, 249});
    // Hides the number boxes and the label with it, as they are its children. They appear only
    // once the strip itself is shown.
    TabControl1->setVisible(false);

    static const char* const boxNames[] = {"ComboBox1", "ComboBox2", "ComboBox3",
                                           "ComboBox4", "ComboBox5", "ComboBox6"};
    static const char* const boxHints[] = {"Enter first number", "Enter second number",
                                           "Enter third number", "Enter forth number",
                                           "Enter fifth number", "Enter sixth number"};
    // Boxes start 46 apart and are 37 + 8 = 45 wide, which leaves one pixel between neighbours:
    // the first is at 84, the second at 130 and the sixth at 314.
    for (int box = 0; box < NumbersPerLine; ++box) {
        numberBoxes_[static_cast<std::size_t>(box)] =
            MakeNumberBox(TabControl1, boxNames[box], QLatin1String(boxHints[box]),
                          {84 + 46 * box, 41, 37 + 8, 21 + 2});
        // Read out as a person would say it; the hint stays the tooltip.
        numberBoxes_[static_cast<std::size_t>(box)]->setAccessibleName(
            QStringLiteral("Number %1").arg(box + 1));
    }

    Label2 = MakeLabel(TabControl1, "Label2", QString(), {179, 77});
    Label2->setMinimumWidth(18);
    // Hidden in its own right, so showing the strip does not bring the label up; it has to be
    // shown separately.
    Label2->setVisible(false);
}

void TForm1::buildFileButtons(QWidget* client) {
    // Only a frame: the four buttons are children of the client area, not of the group, so their
    // places are in client coordinates and hiding the group would leave them visible.
    GroupBox3 = MakeGroup(client, "GroupBox3", QStringLiteral("File"), {426, 42, 89, 150});
    Button2 = makeButton(client, "Button2", QStringLiteral("Load"), QStringLiteral("Load a file"),
                         {433, 59, 75, 25});
    Button3 = makeButton(client, "Button3", QStringLiteral("Save"), QStringLiteral("Save a file"),
                         {433, 91, 75, 25});
    Button7 = makeButton(client, "Button7", QStringLiteral("New"),
                         QStringLiteral("Start fresh file"), {433, 124, 75, 25});
    Button6 = makeButton(client, "Button6", QStringLiteral("Quit"), QStringLiteral("Get out"),
                         {433, 157, 75, 25});
}

void TForm1::buildHelpButtons(QWidget* client) {
    GroupBox2 = MakeGroup(client, "GroupBox2", QStringLiteral("Help"), {513, 42, 90, 85});
    Button8 = makeButton(client, "Button8", QStringLiteral("Contents"),
                         QStringLiteral("Open or resume help"), {520, 59, 75, 25});
    Button9 = makeButton(client, "Button9", QStringLiteral("About"),
                         QStringLiteral("Program details"), {520, 91, 75, 25});
}

void TForm1::buildNameControls(QWidget* client) {
    GroupBox1 =
        MakeGroup(client, "GroupBox1", QStringLiteral("Add and Edit Names"), {40, 120, 337, 73});
    Label4 = MakeLabel(GroupBox1, "Label4", QStringLiteral("Enter or Edit Name below"), {22, 26});
    Label4->setVisible(false);
    // Placed inside the group, unlike the file and help buttons: 255, 40 in a group at 40, 120 is
    // 295, 160 in the client area, right below Delete, which ends at 135 + 25 = 160.
    Button11 = makeButton(GroupBox1, "Button11", QStringLiteral("Sort"),
                          QStringLiteral("Do alpha-numeric sort on names"), {255, 40, 75, 25});

    // A child of the client area that lies over the group box, so it must be made after it to stay
    // on top. Its label, by contrast, is inside the group and is hidden and shown separately.
    Edit1 = MakeEdit(client, "Edit1", {48, 161, 148, 21});
    Edit1->setToolTip(QStringLiteral("Alter name"));
    Edit1->setAccessibleName(QStringLiteral("Enter or Edit Name below"));
    nameValidator_ = new NameValidator(Edit1);
    Edit1->setValidator(nameValidator_);
    Edit1->setVisible(false);
    Label4->setBuddy(Edit1);
}

void TForm1::buildEditButtons(QWidget* client) {
    Button4 = makeButton(client, "Button4", QStringLiteral("Add"), QStringLiteral("Adds a person"),
                         {213, 135, 76, 25});
    Button1 = makeButton(client, "Button1", QStringLiteral("Rename"),
                         QStringLiteral("Rename current entry (tab)"), {213, 160, 76, 25});
    Button10 = makeButton(client, "Button10", QStringLiteral("Delete"),
                          QStringLiteral("Delete current entry"), {295, 135, 75, 25});
}

// Qt's own dialogs, the same on every desktop. Made when first asked for, as
// most sessions never open one; kept as long as the window, so each remembers
// the filter and the name chosen last.
QFileDialog* TForm1::fileDialog(FileDialog which) {
    const bool saving = which == FileDialog::Save;
    // A reference to the member pointer, so the assignment below stores the new dialog for the
    // next call. The window is the dialog's parent and deletes it.
    QFileDialog*& dialog = saving ? SaveDialog1 : OpenDialog1;
    if (dialog) {
        return dialog;
    }
    dialog = new QFileDialog(this, saving ? QStringLiteral("Save Poolwise File")
                                          : QStringLiteral("Open Poolwise File"));
    dialog->setObjectName(saving ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    // Set ahead of the filters and modes, since Qt wants its dialog options chosen before other
    // properties are changed.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false); // saving asks before replacing
    dialog->setNameFilters(DialogNameFilters(PoolwiseFileFilter));
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening accepts only one that does.
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added to a name typed without a suffix: "club" becomes "club.pwdf", while "club.txt" stays
    // as it is.
    dialog->setDefaultSuffix(QStringLiteral("pwdf"));
    CloseCompletionWithDialog(dialog);
    return dialog;
}

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto addMenu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QMenu* f1 = addMenu("f1", QStringLiteral("&File"));
    New1 = addItem(f1, "New1", QStringLiteral("&New"));
    Open1 = addItem(f1, "Open1", QStringLiteral("&Open"));
    Save1 = addItem(f1, "Save1", QStringLiteral("&Save"));
    PrintSyndicate1 = addItem(f1, "PrintSyndicate1", QStringLiteral("&Print Syndicate…"));
    // The platform's own print key, Ctrl+P on common desktops, unlike the other shortcuts, which
    // are spelled out.
    PrintSyndicate1->setShortcut(QKeySequence::Print);
    f1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Exit1 = addItem(f1, "Exit1", QStringLiteral("&Exit"));

    QMenu* action1 = addMenu("Action1", QStringLiteral("&Action"));
    ThisWeeksnumbers1 =
        addItem(action1, "ThisWeeksnumbers1", QStringLiteral("This Weeks &Numbers"));
    action1->addSeparator()->setObjectName(QStringLiteral("N1"));
    AddEntry1 = addItem(action1, "AddEntry1", QStringLiteral("&Add Entry"));
    DeleteEntry1 = addItem(action1, "DeleteEntry1", QStringLiteral("&Delete Entry"));
    Rename1 = addItem(action1, "Rename1", QStringLiteral("&Rename"));
    action1->addSeparator()->setObjectName(QStringLiteral("N3"));
    SyndicateLedger1 = addItem(action1, "SyndicateLedger1", QStringLiteral("Syndicate &Ledger…"));
    SyndicateLedger1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    QMenu* fun1 = addMenu("Fun1", QStringLiteral("F&un"));
    RunRandomLottery1 = addItem(fun1, "RunRandomLottery1", QStringLiteral("&Run Random Lottery"));

    QMenu* help1 = addMenu("Help1", QStringLiteral("&Help"));
    Contents1 = addItem(help1, "Contents1", QStringLiteral("&Contents"));
    About1 = addItem(help1, "About1", QStringLiteral("&About"));

    // The keys a desktop user expects; each runs its menu item, entry check
    // included, and the menus show them.
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
}

void TForm1::setTabOrder() {
    // Follows the layout, not the numbers in the names: File runs Load, Save, New, Quit from top
    // to bottom. Controls hidden at the time are passed over by Qt when Tab is pressed.
    SetTabOrder({TabControl1->tabBar(), numberBoxes_[0], numberBoxes_[1], numberBoxes_[2],
                 numberBoxes_[3], numberBoxes_[4], numberBoxes_[5], Button2, Button3, Button7,
                 Button6, Button8, Button9, Edit1, Button11, Button4, Button1, Button10});
}

// Runs at construction and is also handed to FollowDesktop, so it must bear being repeated. It
// starts from the design size each time, so scaling does not build up from one call to the next.
void TForm1::fit() {
    FitWindow(this, {ClientWidth, ClientHeight}, centralWidget());
}

void TForm1::bindEvents() {
    exits_ = new ExitTracker(this);
    for (QComboBox* box : numberBoxes_) {
        // Leaving a number box runs the same handler as a finished tab change, so numbers typed
        // into a box are handled without any button being pressed.
        exits_->watch(box, [this] { changed(); });
        // Both signals come only from the user: textEdited is not sent for text set by code, nor
        // activated for an index set by code. Filling the boxes from the logic therefore does not
        // run the change handler.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
        connect(box, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    }
    // Two near-alike names: change() runs while the user is switching tabs, changed() once the
    // switch is done. Swapping them would run the handlers in the wrong phase.
    connect(TabControl1, &TabStrip::userChanging, this, &TForm1::change);
    connect(TabControl1, &TabStrip::userChanged, this, &TForm1::changed);

    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);

    // Menu items have slots of their own because a shortcut leaves the keyboard focus where it is,
    // perhaps in a half-filled number box, and several of them must go through RunGuarded.
    connect(New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(PrintSyndicate1, &QAction::triggered, this, &TForm1::PrintSyndicate1Click);
    connect(AddEntry1, &QAction::triggered, this, &TForm1::AddEntry1Click);
    connect(DeleteEntry1, &QAction::triggered, this, &TForm1::DeleteEntry1Click);
    connect(Rename1, &QAction::triggered, this, &TForm1::Rename1Click);
    connect(ThisWeeksnumbers1, &QAction::triggered, this, &TForm1::ThisWeeksnumbers1Click);
    connect(SyndicateLedger1, &QAction::triggered, this, &TForm1::SyndicateLedger1Click);
    connect(RunRandomLottery1, &QAction::triggered, this, &TForm1::RunRandomLottery1Click);
    connect(Contents1, &QAction::triggered, this, &TForm1::Contents1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
    BindMenuBarKey(menuBar());
    BindContextMenuKey(this);
}

// Looks in the standard configuration folders first and beside the program only when they hold no
// such file. It needs the application object, which supplies the program's folder.
void TForm1::ReadSettings() {
    QString found = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, SettingsFileName);
    if (found.isEmpty()) {
        // An install under a prefix such as /usr/local keeps its settings in
        // <prefix>/etc/xdg, which the XDG search does not look in by default.
        const QFileInfo besideProgram(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/../etc/xdg/") +
                                      QLatin1String(SettingsFileName));
        if (besideProgram.isFile()) {
            // Resolves the ".." and any symbolic links: a program in /usr/local/bin gets a path in
            // /usr/local/etc/xdg.
            found = besideProgram.canonicalFilePath();
        }
    }
    // Qualified because the member function of the same name would hide the free one. With no file
    // found in either place the path passed is empty.
    poolwise::ReadSettings(state_, found.toStdString());

    // The file dialogs fall back on the documents folder, or home without one.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that was never created, so its existence is checked as well.
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) {
        documents = QDir::homePath();
    }
    state_.DocumentsDir = documents.toStdString();
    // Empty when no earlier run left a folder.
    state_.LastFolder = ReadLastFolder();
}

// The one way from the slots into logic_: each passes its work as a lambda, so whatever RunHandler
// does around a handler applies to all of them alike. A new slot should go through here too.
template <typename Handler> void TForm1::handle(Handler&& handler) {
    RunHandler(this, std::forward<Handler>(handler));
}

void TForm1::changed() {
    handle([this] { logic_.changed(); });
}
void TForm1::change() {
    handle([this] { logic_.change(); });
}
void TForm1::ComboBox1Change() {
    handle([this] { logic_.ComboBox1Change(); });
}
// The buttons from here to About call logic_ without RunGuarded; their menu counterparts for file
// and entry work name the same action as a Command instead.
void TForm1::Button4Click() {
    handle([this] { logic_.Add(); });
}
void TForm1::Button1Click() {
    handle([this] { logic_.Rename(); });
}
void TForm1::Button10Click() {
    handle([this] { logic_.Delete(); });
}
void TForm1::Button11Click() {
    handle([this] { logic_.Sort(); });
}
void TForm1::Button2Click() {
    handle([this] { logic_.Load(); });
}
void TForm1::Button3Click() {
    handle([this] { logic_.Save(); });
}
void TForm1::Button7Click() {
    handle([this] { logic_.New(); });
}
void TForm1::Button6Click() {
    handle([this] { logic_.Quit(); });
}
void TForm1::Button8Click() {
    handle([this] { logic_.Contents(true); });
}
void TForm1::Button9Click() {
    handle([this] { logic_.OpenAbout(); });
}
void TForm1::New1Click() {
    handle([this] { logic_.RunGuarded(MainLogic::Command::New); });
}
void TForm1::Open1Click() {
    handle([this] { logic_.RunGuarded(MainLogic::Command::Load); });
}
void TForm1::Save1Click() {
    handle([this] { logic_.RunGuarded(MainLogic::Command::Save); });
}
void TForm1::Exit1Click() {
    handle([this] { logic_.RunGuarded(MainLogic::Command::Quit); });
}
void TForm1::AddEntry1Click() {
    handle([this] { logic_.RunGuarded(MainLogic::Command::Add); });
}
void TForm1::DeleteEntry1Click() {
    handle([this] { logic_.RunGuarded(MainLogic::Command::Delete); });
}
void TForm1::Rename1Click() {
    handle([this] { logic_.RunGuarded(MainLogic::Command::Rename); });
}
void TForm1::ThisWeeksnumbers1Click() {
    handle([this] { logic_.OpenWindow(MainLogic::Window::Draw); });
}
void TForm1::SyndicateLedger1Click() {
    handle([this] { logic_.OpenWindow(MainLogic::Window::Ledger); });
}
void TForm1::RunRandomLottery1Click() {
    handle([this] { logic_.OpenWindow(MainLogic::Window::Simulation); });
}
void TForm1::Contents1Click() {
    handle([this] { logic_.Contents(false); });
}
void TForm1::About1Click() {
    handle([this] { logic_.OpenAbout(); });
}
void TForm1::PrintSyndicate1Click() {
    handle([this] { logic_.RunGuarded(MainLogic::Command::Print); });
}

// The path is captured by reference, which holds only while the handler runs before this call
// returns. It goes through handle() like the slots, though no signal leads here.
void TForm1::openAtStart(const std::string& path) {
    handle([this, &path] { logic_.LoadFile(path); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A close from outside (window manager, logout) is File > Exit: the entry
    // check, the typed numbers into the shown member's row, then Quit with its
    // unsaved-changes question. Only Quit's own request lets the window close.
    if (quitting_) {
        event->accept();
        return;
    }
    // Refused before the exit path runs, so the window stays open if the user backs out. When
    // quitting goes ahead, a later close event finds quitting_ set and is accepted above.
    event->ignore();
    Exit1Click();
}

} // namespace poolwise
