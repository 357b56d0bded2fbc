// Every window as a screen reader meets it: each control that can take the
// keyboard focus has a name a person would say and a role, and no label's
// text is hidden behind a name of its own.

#include "DesktopTheme.h"
#include "MainWindowHarness.h"
#include "NextModal.h"
#include "core/FakeChangeStore.h"
#include "ledger/LedgerWindow.h"
#include "simulation/Fun.h"
#include "simulation/SimulationWindow.h"
#include "widgets/HelpBook.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace poolwise;
using namespace poolwise::testing;

namespace {

QString describe(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return QStringLiteral("%1 (%2 in %3)")
        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()),
             parent ? parent->objectName() : QString());
}

// Walks the window's accessibility tree through its widgets (not the rows
// of its lists) and names each focusable control without a name or a role.
void walk(const QWidget* top, QAccessibleInterface* iface, QStringList& faults, int& controls) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        auto* widget = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
        if (!widget || widget->isWindow()) {
            continue;
        }
        // A part that hands its focus to another (an editable box's edit) is
        // read as that other; a list in a popup of its own is read as a menu
        // of its items.
        const bool takesFocus = child->state().focusable && widget->focusPolicy() != Qt::NoFocus &&
                                !widget->focusProxy() && widget->window() == top;
        if (takesFocus) {
            ++controls;
            if (child->text(QAccessible::Name).trimmed().isEmpty()) {
                faults << describe(widget) + QStringLiteral(": no name");
            }
            const QAccessible::Role role = child->role();
            if (role == QAccessible::NoRole || role == QAccessible::Client) {
                faults << describe(widget) + QStringLiteral(": no role");
            }
        }
        walk(top, child, faults, controls);
    }
}

QString spokenName(QWidget* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The faults of `window`, after checking it has focusable controls at all.
QStringList faultsOf(QWidget* window) {
    QStringList faults;
    int controls = 0;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    if (!iface) {
        return {QStringLiteral("no accessible window")};
    }
    if (iface->text(QAccessible::Name).isEmpty()) {
        faults << QStringLiteral("the window has no title");
    }
    walk(window, iface, faults, controls);
    if (controls == 0) {
        faults << QStringLiteral("no focusable control found");
    }
    // A name on a label would replace its text; a picture alone may be named.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !label->accessibleName().isEmpty()) {
            faults << describe(label) + QStringLiteral(": a label with a name");
        }
    }
    return faults;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setDesignDesktopFont(); }

    void everyFocusableControlHasANameAndARole() {
        MainWindowHarness w{{.otherWindows = true}};
        w.addMember({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
        QVERIFY2(faultsOf(w.form.get()).isEmpty(), qPrintable(faultsOf(w.form.get()).join('\n')));
        QCOMPARE(spokenName(w.box(3)), QStringLiteral("Number 3"));

        for (QWidget* window : std::initializer_list<QWidget*>{w.simulation, w.draw, w.about}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QStringList faults = faultsOf(window);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(window->objectName() + QStringLiteral(":\n") + faults.join('\n')));
            window->hide();
        }
        QCOMPARE(spokenName(childOf(w.draw, "ComboBox2")), QStringLiteral("Number 2"));
        QCOMPARE(spokenName(childOf(w.draw, "ComboBox7")), QStringLiteral("Bonus number"));
        QCOMPARE(spokenName(childOf(w.simulation, "Edit1")),
                 QStringLiteral("Number of weeks to run"));

        // A help window, here over a help file that is not there.
        help::ShowHelpTopic(w.form.get(), QStringLiteral("/nonexistent/poolwise.qch"), 0);
        auto* helpWindow = w.form->findChild<QWidget*>(QStringLiteral("HelpWindow"));
        QVERIFY(helpWindow);
        QVERIFY2(faultsOf(helpWindow).isEmpty(), qPrintable(faultsOf(helpWindow).join('\n')));
        help::CloseAllHelp();
    }

    void theChartWindowToo() {
        MainState main;
        LotteryState lottery;
        main.MemberNames[0] = "Ann";
        main.MemberNumbers[0] = {0, 1, 2, 3, 4, 5};
        main.MemberCount = 1;
        lottery.Record.Weeks = 10;
        SimulationWindow window(lottery, main, nullptr, [] { return 1u; });
        TForm2& form = window.form();
        form.show();
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QStringList faults{QStringLiteral("the chart did not open")};
        onNextModal<QDialog>([&faults](QDialog* chart) {
            faults = faultsOf(chart);
            chart->accept();
        });
        form.findChild<QAction*>(QStringLiteral("ChartOfThisRun1"))->trigger();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void theLedgerAndItsDialogsToo() {
        MainState main;
        LotteryState lottery;
        LedgerWindow window(main, lottery);
        FakeChangeStore store;
        LedgerData data;
        data.draws.push_back({1, "2026-03-07", {1, 2, 3, 4, 5, 6}, 0, 100, {}, {{"Ann", -1, 0}}});
        data.payments.push_back({1, "Ann", "2026-03-01", 500, "cash"});
        window.logic().setBook(data, &store);
        window.logic().setSyndicate({{"Ann", {1, 2, 3, 10, 11, 12}}},
                                    {10, 80, 2000, 120000, 1500000});
        window.logic().refresh();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(faultsOf(&window).isEmpty(), qPrintable(faultsOf(&window).join('\n')));

        auto* draws = window.findChild<QTableWidget*>(QStringLiteral("DrawsTable"));
        QVERIFY(draws);
        draws->setFocus();
        draws->selectRow(0);
        for (const char* button :
             {"AddDrawButton", "BonusButton", "PaymentButton", "PayoutButton"}) {
            QStringList faults{QStringLiteral("no dialog opened")};
            onNextModal<QDialog>([&faults](QDialog* dialog) {
                faults = faultsOf(dialog);
                dialog->reject();
            });
            window.findChild<QPushButton*>(QLatin1String(button))->click();
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QLatin1String(button) + QStringLiteral(":\n") + faults.join('\n')));
        }
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
