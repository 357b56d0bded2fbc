#pragma once
// The main window: the member tabs with their six number boxes, the name box,
// the File, Help and edit buttons, and the menu bar. Every event goes to one
// handler, and every handler to the logic.

#include "app/SyndicateStoreQt.h"
#include "syndicate/MainControls.h"
#include "syndicate/MainLogic.h"
#include "syndicate/SharedState.h"

#include <QFileDialog>
#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;

namespace poolwise {

class DialogOnDemand;
class ExitTracker;
class NameValidator;
class TabStrip;

class TForm1 : public QMainWindow, private MainControls {
    Q_OBJECT
public:
    explicit TForm1(MainState& state);
    ~TForm1() override;

    // The other windows, created after this one; the openers show their
    // dialogs modally, made on the first opening. Only the program's start
    // knows their classes.
    void setOtherWindows(DialogOnDemand* simulation, DialogOnDemand* about, DialogOnDemand* draw);
    // Shows the ledger window, made on its first opening, owned by `owner`.
    void setLedgerOpener(std::function<void(QWidget* owner)> opener) {
        ledgerOpener_ = std::move(opener);
    }

    MainLogic& logic() { return logic_; }

    // Opens a file named on the command line, as Load does once a file is
    // chosen. `path` is the name's bytes as the system holds them.
    void openAtStart(const std::string& path);

    // The handlers, one for each event of the controls and the menu.
    void changed();
    void change();
    void ComboBox1Change();
    void Button4Click();
    void Button1Click();
    void Button10Click();
    void Button11Click();
    void Button2Click();
    void Button3Click();
    void Button7Click();
    void Button6Click();
    void Button8Click();
    void Button9Click();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Exit1Click();
    void AddEntry1Click();
    void DeleteEntry1Click();
    void Rename1Click();
    void ThisWeeksnumbers1Click();
    void SyndicateLedger1Click();
    void RunRandomLottery1Click();
    void Contents1Click();
    void About1Click();
    void PrintSyndicate1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QWidget* buildClientArea();
    void buildMemberTabs(QWidget* client);
    void buildFileButtons(QWidget* client);
    void buildHelpButtons(QWidget* client);
    void buildNameControls(QWidget* client);
    void buildEditButtons(QWidget* client);
    enum class FileDialog { Open, Save };
    QFileDialog* fileDialog(FileDialog which);
    void buildMenu();
    void setTabOrder();
    void bindEvents();
    // Places and font for the desktop's font.
    void fit();
    void ReadSettings();
    template <typename Handler> void handle(Handler&& handler);

    // MainControls
    int tabCount() const override;
    std::string tabCaption(int index) const override;
    void appendTab(const std::string& caption) override;
    void insertTab(int index, const std::string& caption) override;
    void removeTab(int index) override;
    void clearTabs() override;
    int selectedTab() const override;
    void selectTab(int index) override;
    void setTabStripVisible(bool visible) override;
    std::string numberBoxText(int box) const override;
    void selectNumberItem(int box, int itemIndex) override;
    void focusNumberBox(int box) override;
    FocusOwner focusOwner() const override;
    std::string nameBoxText() const override;
    void setNameBoxText(const std::string& name) override;
    void setNameControlsVisible(bool visible) override;
    void setStatusText(const std::string& text) override;
    void setStatusVisible(bool visible) override;
    void setCaption(const std::string& caption) override;
    MessageAnswer showMessage(const Message& message) override;
    std::optional<std::string> askSavePath(const std::string& start) override;
    std::optional<std::string> askOpenPath(const std::string& folder) override;
    void showHelpTopic(int topic) override;
    void closeAllHelp() override;
    void showAboutBox() override;
    void showDrawWindow() override;
    void showSimulationWindow() override;
    void showLedgerWindow() override;
    void postQuit() override;
    void printSyndicate(const SyndicateSheet& sheet) override;

    MainState& state_;
    SyndicateStoreQt store_;
    MainLogic logic_;
    ExitTracker* exits_ = nullptr;
    bool quitting_ = false;

    DialogOnDemand* simulation_ = nullptr;
    DialogOnDemand* about_ = nullptr;
    DialogOnDemand* draw_ = nullptr;
    std::function<void(QWidget*)> ledgerOpener_;

    TabStrip* TabControl1 = nullptr;
    std::array<QComboBox*, NumbersPerLine> numberBoxes_{};
    QLabel* Label2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button6 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QLineEdit* Edit1 = nullptr;
    NameValidator* nameValidator_ = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button10 = nullptr;
    QFileDialog* SaveDialog1 = nullptr; // made on first use
    QFileDialog* OpenDialog1 = nullptr;

    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* PrintSyndicate1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* ThisWeeksnumbers1 = nullptr;
    QAction* AddEntry1 = nullptr;
    QAction* DeleteEntry1 = nullptr;
    QAction* Rename1 = nullptr;
    QAction* SyndicateLedger1 = nullptr;
    QAction* RunRandomLottery1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;
};

} // namespace poolwise
