// The results lists' context menus, as a screen reader and a keyboard user
// meet them: one menu kept with the list, its items readable at every
// opening, opened by a right click, the Menu key and Shift+F10.

#include "DesktopTheme.h"
#include "MainWindowHarness.h"
#include "draw_check/DrawWindow.h"
#include "draw_check/This_week.h"
#include "simulation/Fun.h"
#include "simulation/SimulationWindow.h"
#include "widgets/NumberBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace poolwise;

namespace {

// Opens context menus by mouse and by keyboard and compares what accessibility reports with the
// captions on screen. Before each test init() fills the main and lottery states; simulationList()
// or drawList() then builds a window on them, produces results and returns its list. open()
// performs one of the three gestures, and the test waits for the popup, reads it and closes it
// with Escape. The window refers to the states, so cleanup() destroys it before the next init()
// replaces them. One test uses the full main window instead, to try an edit box's own menu.
enum class Opener { RightClick, MenuKey, ShiftF10 };

// Focus is waited for first, because the two key gestures are meant for the focused list. A failed
// wait returns from here alone, and the caller then fails while waiting for the popup.
void open(QAbstractItemView* list, Opener opener) {
    list->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(list->hasFocus());
    switch (opener) {
    case Opener::RightClick: {
        // Through the window, as the desktop delivers a click.
        QWidget* window = list->window();
        // The click is sent to the native window, so the centre of the list has to be given in the
        // window's coordinates, not the viewport's.
        const QPoint at = list->viewport()->mapTo(window, list->viewport()->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
        break;
    }
    case Opener::MenuKey:
        QTest::keyClick(list, Qt::Key_Menu);
        break;
    case Opener::ShiftF10:
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
}

// The names a screen reader reads for the open menu's items.
QStringList accessibleItems(QMenu* menu) {
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    if (!iface || iface->role() != QAccessible::PopupMenu) {
        // The text in angle brackets matches no caption, so a missing or wrong interface shows up
        // as a readable difference in the comparison.
        return {QStringLiteral("<no popup menu>")};
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        // A child of another role still adds an entry, which keeps the positions in step with
        // captions(). A separator would come out as "<not an item>" and fail the comparison.
        names << (item && item->role() == QAccessible::MenuItem ? item->text(QAccessible::Name)
                                                                : QStringLiteral("<not an item>"));
    }
    return names;
}

QStringList captions(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text();
    }
    return texts;
}

} // namespace

class ResultsMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainState> main_;
    std::unique_ptr<LotteryState> lottery_;
    // Owns whichever window the test built. Declared after the two states, it is destroyed before
    // them.
    std::unique_ptr<DialogOnDemand> holder_;
    QWidget* window_ = nullptr;

    // The simulation window after a run of a year for two members.
    QAbstractItemView* simulationList() {
        // A year for two members is 104 lines, which at 1 in 56.66 gives about 1.8 three-number
        // matches. The callable passed in returns a fixed 1, so nothing random enters through it.
        lottery_->Record.Weeks = 52;
        auto simulation =
            std::make_unique<SimulationWindow>(*lottery_, *main_, nullptr, [] { return 1u; });
        // The pointer is taken before ownership moves to holder_. The move hands over the same
        // object, so window_ stays valid.
        window_ = &simulation->form();
        holder_ = std::move(simulation);
        window_->show();
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        return window_->findChild<QAbstractItemView*>(QStringLiteral("ListBox1"));
    }

    // The draw window once the draw 1 to 6, bonus 7, has been checked.
    QAbstractItemView* drawList() {
        auto draw = std::make_unique<DrawWindow>(*lottery_, *main_);
        window_ = &draw->form();
        holder_ = std::move(draw);
        window_->show();
        for (int box = 1; box <= 7; ++box) {
            // Items count from zero: box 1 takes item 0, the number 1, and box 7 takes item 6, the
            // bonus number 7.
            window_->findChild<NumberBox*>(QStringLiteral("ComboBox%1").arg(box))
                ->setChosenItem(box - 1);
        }
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Button2")),
                          Qt::LeftButton);
        return window_->findChild<QAbstractItemView*>(QStringLiteral("ListBox1"));
    }

private slots:
    void initTestCase() { testing::setDesignDesktopFont(); }

    void init() {
        main_ = std::make_unique<MainState>();
        lottery_ = std::make_unique<LotteryState>();
        // Against the draw 1 to 6 Ann has three numbers, Bob none (numbers
        // are kept less one).
        main_->MemberNames[0] = "Ann";
        main_->MemberNumbers[0] = {0, 1, 2, 9, 10, 11};
        main_->MemberNames[1] = "Bob";
        main_->MemberNumbers[1] = {19, 20, 21, 22, 23, 24};
        main_->MemberCount = 2;
    }
    void cleanup() {
        // The borrowed pointer is cleared before its owner is reset, so it does not dangle between
        // tests.
        window_ = nullptr;
        holder_.reset();
    }

    void eachOpeningGivesTheSameMenuAndItsItems_data() {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<int>("opener");
        // Two windows by three gestures make six rows. The gesture travels as an int and is cast
        // back to Opener in the test.
        for (const bool simulation : {true, false}) {
            const char* window = simulation ? "simulation" : "draw";
            QTest::addRow("%s, right click", window)
                << simulation << static_cast<int>(Opener::RightClick);
            QTest::addRow("%s, Menu key", window)
                << simulation << static_cast<int>(Opener::MenuKey);
            QTest::addRow("%s, Shift+F10", window)
                << simulation << static_cast<int>(Opener::ShiftF10);
        }
    }

    void eachOpeningGivesTheSameMenuAndItsItems() {
        QFETCH(bool, simulation);
        QFETCH(int, opener);
        QAbstractItemView* list = simulation ? simulationList() : drawList();
        QVERIFY(list);
        // Ann's three matches provide a row in the draw window; the simulation has to have found
        // at least one winner in its year.
        QVERIFY(list->model()->rowCount() > 0);
        // A widget reports focus only while its window is active, and open() waits for exactly
        // that.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));

        QPointer<QMenu> first;
        for (int opening = 1; opening <= 3; ++opening) {
            open(list, static_cast<Opener>(opener));
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), 3000);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!first) {
                first = menu;
            }
            QCOMPARE(menu, first.data());
            QVERIFY(captions(menu).contains(QStringLiteral("Copy")));
            QVERIFY(captions(menu).contains(QStringLiteral("Save As…")));
            QCOMPARE(accessibleItems(menu), captions(menu));
            QTest::keyClick(menu, Qt::Key_Escape);
            // The closed menu has to be gone before the next round, or it could be taken for the
            // popup that round opens.
            QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 3000);
        }
    }

    // Shift+F10 and the Menu key in the list open its menu, and nothing else.
    void otherKeysOpenNoMenu() {
        QAbstractItemView* list = drawList();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        list->setFocus(Qt::OtherFocusReason);
        // These are near misses: F10 without Shift, F10 with Ctrl instead, and a plain movement
        // key.
        QTest::keyClick(list, Qt::Key_F10);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_F10, Qt::ControlModifier);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // With the program's main window up, Shift+F10 opens the menu of any
    // control that has one, as the Menu key does: here the name box's own.
    void shiftF10OpensAnEditBoxsOwnMenu() {
        testing::MainWindowHarness w;
        w.addMember({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
        auto* edit = w.child<QLineEdit>("Edit1");
        QVERIFY(edit->isVisible());
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(!QApplication::activePopupWidget());
        // Sent to the window and not to the box, so the key takes the route of a real key press
        // and reaches whichever control has the focus.
        QTest::keyClick(w.form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), 3000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(!accessibleItems(menu).isEmpty());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 3000);
    }
};

QTEST_MAIN(ResultsMenuTest)
#include "results_menu_test.moc"
