// The main window's controls as the logic sees them.

#include "app/LastFolder.h"
#include "app/Main.h"
#include "widgets/DialogOnDemand.h"
#include "widgets/ExitTracker.h"
#include "widgets/HelpBook.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NameValidator.h"
#include "widgets/QtText.h"
#include "widgets/TabStrip.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace poolwise {

int TForm1::tabCount() const {
    return TabControl1->count();
}

std::string TForm1::tabCaption(int index) const {
    return TabControl1->caption(index);
}

void TForm1::appendTab(const std::string& caption) {
    TabControl1->insert(TabControl1->count(), caption);
}

void TForm1::insertTab(int index, const std::string& caption) {
    TabControl1->insert(index, caption);
}

void TForm1::removeTab(int index) {
    TabControl1->remove(index);
}

void TForm1::clearTabs() {
    TabControl1->clear();
}

int TForm1::selectedTab() const {
    return TabControl1->selected();
}

void TForm1::selectTab(int index) {
    TabControl1->select(index);
}

void TForm1::setTabStripVisible(bool visible) {
    TabControl1->setVisible(visible);
}

std::string TForm1::numberBoxText(int box) const {
    return toUtf8(numberBoxes_.at(static_cast<std::size_t>(box))->currentText());
}

void TForm1::selectNumberItem(int box, int itemIndex) {
    QComboBox* combo = numberBoxes_.at(static_cast<std::size_t>(box));
    const QSignalBlocker block(combo);
    const QSignalBlocker blockEdit(combo->lineEdit());
    if (itemIndex >= 0 && itemIndex < combo->count()) {
        combo->setCurrentIndex(itemIndex);
        // Reselecting the same item leaves a typed text; show the item.
        combo->setEditText(combo->itemText(itemIndex));
    } else {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    // A box showing a new item while it holds the focus (the one just tabbed
    // into, as the box left is checked) has it selected, so typing replaces it.
    if (combo->hasFocus()) {
        combo->lineEdit()->selectAll();
    }
}

void TForm1::focusNumberBox(int box) {
    QComboBox* combo = numberBoxes_.at(static_cast<std::size_t>(box));
    if (combo->isVisibleTo(this) && TabControl1->isVisible()) {
        combo->setFocus(Qt::OtherFocusReason);
    }
}

FocusOwner TForm1::focusOwner() const {
    const QWidget* focused = focusWidget();
    if (focused == Button8) {
        return FocusOwner::ContentsButton;
    }
    if (focused == Button9) {
        return FocusOwner::AboutButton;
    }
    return FocusOwner::Other;
}

std::string TForm1::nameBoxText() const {
    // The validator lets in only what the code page holds.
    return nameFromQString(Edit1->text()).value_or(std::string());
}

void TForm1::setNameBoxText(const std::string& name) {
    const QString text = nameToQString(name);
    nameValidator_->setShownText(text);
    Edit1->setText(text);
}

void TForm1::setNameControlsVisible(bool visible) {
    Edit1->setVisible(visible);
    Label4->setVisible(visible);
}

void TForm1::setStatusText(const std::string& text) {
    Label2->setText(fromUtf8(text));
    Label2->adjustSize();
}

void TForm1::setStatusVisible(bool visible) {
    Label2->setVisible(visible);
}

void TForm1::setCaption(const std::string& caption) {
    // A path may hold "[*]", which setWindowTitle would read as a marker.
    setWindowTitle(fromUtf8(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

MessageAnswer TForm1::showMessage(const Message& message) {
    return ShowMessageBox(this, message);
}

namespace {

// The dialog starts in `start` when that is a folder, offering the name it
// returned last when that lies in the same folder; given a file, it starts in
// the file's folder and proposes its name. The chosen file's folder is
// remembered for the next run.
std::optional<std::string> RunFileDialog(QFileDialog* dialog, const QString& start) {
    static constexpr const char* LastChosen = "poolwiseLastChosen";
    const QFileInfo startInfo(start);
    const bool startIsFile = !start.isEmpty() && !startInfo.isDir();
    const QString folder = startIsFile ? startInfo.absolutePath() : start;
    dialog->setDirectory(folder);
    const QString last = dialog->property(LastChosen).toString();
    const bool besideLast =
        !last.isEmpty() && QFileInfo(last).absolutePath() == QFileInfo(folder).absoluteFilePath();
    dialog->selectFile(startIsFile ? startInfo.fileName() : besideLast ? last : QString());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog->selectedFiles().constFirst();
    dialog->setProperty(LastChosen, chosen);
    RememberLastFolder(toUtf8(QFileInfo(chosen).absolutePath()));
    return toUtf8(chosen);
}

} // namespace

std::optional<std::string> TForm1::askSavePath(const std::string& start) {
    return RunFileDialog(fileDialog(FileDialog::Save), fromUtf8(start));
}

std::optional<std::string> TForm1::askOpenPath(const std::string& folder) {
    return RunFileDialog(fileDialog(FileDialog::Open), fromUtf8(folder));
}

void TForm1::showHelpTopic(int topic) {
    help::ShowHelpTopic(this, QString::fromStdString(state_.HelpPath), topic);
}

void TForm1::closeAllHelp() {
    help::CloseAllHelp();
}

namespace {

// Shows one of the other windows centred and modal, its dialog made on the
// first opening; none given, nothing.
void ShowCentredModal(DialogOnDemand* window) {
    if (!window) {
        return;
    }
    QDialog& dialog = window->dialog();
    CentreOnScreen(&dialog);
    dialog.exec();
}

} // namespace

void TForm1::showAboutBox() {
    ShowCentredModal(about_);
}

void TForm1::showDrawWindow() {
    ShowCentredModal(draw_);
}

void TForm1::showLedgerWindow() {
    if (ledgerOpener_) {
        ledgerOpener_(this);
    }
}

void TForm1::showSimulationWindow() {
    ShowCentredModal(simulation_);
}

void TForm1::postQuit() {
    quitting_ = true;
    // Posted, so that the command that asked finishes first.
    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
}

} // namespace poolwise
