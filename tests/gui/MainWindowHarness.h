#pragma once
// The program's windows for a window test: the real main window, shown and
// active, and when asked the other windows as the program's start builds them;
// with helpers to type, click, add members, and run a scenario while a window
// that the main window opens is up (runWhileOpen). Message boxes are answered
// by ModalAnswerer.

#include "ModalAnswerer.h"
#include "app/About.h"
#include "app/AboutWindow.h"
#include "app/Main.h"
#include "draw_check/DrawWindow.h"
#include "draw_check/This_week.h"
#include "simulation/Fun.h"
#include "simulation/SimulationWindow.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace poolwise::testing {

// Types any text, one key event a character (QTest::keyClicks takes Latin-1 only).
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// The control of `window` named `name`; the test ends when there is none.
template <typename T = QWidget> T* childOf(const QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found) {
        qFatal("no child named %s", name);
    }
    return found;
}

// Replaces the text of an edit or an editable box as a user would: gives it
// the focus, selects it all and types; an empty text deletes it.
inline void typeInto(QWidget* box, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(box);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    QVERIFY2(edit, qPrintable(box->objectName()));
    box->setFocus(Qt::MouseFocusReason);
    if (box->window()->isActiveWindow()) {
        QTRY_VERIFY(box->hasFocus());
    }
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, text);
    }
}

// What a harness builds besides the main window.
struct HarnessOptions {
    // The simulation, About and draw windows, handed to the main window as
    // the program's start does.
    bool otherWindows = false;
    // When set, the only folder searched for poolwise.ini.
    QString settingsDir{};
};

struct MainWindowHarness {
    MainState state;
    LotteryState lottery;
    // Made after the main window, as the program makes them; torn down after it.
    std::unique_ptr<SimulationWindow> simulationWindow;
    std::unique_ptr<AboutWindow> aboutWindow;
    std::unique_ptr<DrawWindow> drawWindow;
    std::unique_ptr<TForm1> form;
    // Their dialogs, made at once so that a test can reach their controls
    // before it opens them; the main window's openers show these.
    TForm2* simulation = nullptr;
    TForm3* about = nullptr;
    TForm4* draw = nullptr;

    MainWindowHarness() : MainWindowHarness(HarnessOptions{}) {}

    explicit MainWindowHarness(const HarnessOptions& options) {
        if (!options.settingsDir.isEmpty()) {
            qputenv("XDG_CONFIG_HOME", options.settingsDir.toLocal8Bit());
            qputenv("XDG_CONFIG_DIRS", options.settingsDir.toLocal8Bit());
        }
        form = std::make_unique<TForm1>(state);
        if (options.otherWindows) {
            // Runs are seeded from a fixed time, so that every run draws the same.
            simulationWindow = std::make_unique<SimulationWindow>(lottery, state, nullptr,
                                                                  [] { return std::uint32_t{0}; });
            aboutWindow = std::make_unique<AboutWindow>();
            drawWindow = std::make_unique<DrawWindow>(lottery, state);
            form->setOtherWindows(simulationWindow.get(), aboutWindow.get(), drawWindow.get());
            simulation = &simulationWindow->form();
            about = &aboutWindow->form();
            draw = &drawWindow->form();
        }
        form->show();
        activate();
    }

    void activate() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T = QWidget> T* child(const char* name) const {
        return childOf<T>(form.get(), name);
    }

    QComboBox* box(int number) const {
        return child<QComboBox>(QByteArray("ComboBox").append(QByteArray::number(number)));
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QTabBar* tabs() const { return child<QTabBar>("TabControl1Tabs"); }
    QLabel* status() const { return child<QLabel>("Label2"); }

    // The six number boxes' texts.
    QStringList boxTexts() const {
        QStringList texts;
        for (int number = 1; number <= NumbersPerLine; ++number) {
            texts << box(number)->currentText();
        }
        return texts;
    }

    // Replaces a box's text as a user would: select it all and type.
    void typeInto(int number, const QString& text) { testing::typeInto(box(number), text); }

    void click(const char* buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }

    // Runs a menu item, or clicks a button, of the main window by name.
    void use(const char* name) {
        if (auto* action = form->findChild<QAction*>(QLatin1String(name))) {
            action->trigger();
        } else {
            click(name);
        }
    }

    // A new member with the numbers given, made with Add and typed into the boxes.
    void addMember(const QStringList& numbers) {
        click("Button4");
        int number = 0;
        for (const QString& text : numbers) {
            typeInto(++number, text);
        }
        QTest::keyClick(box(number), Qt::Key_Tab);
    }

    // The same, then named: typed into the name box and taken with Rename.
    void addMember(const QString& name, const QStringList& numbers) {
        addMember(numbers);
        rename(name);
    }
    void addMember(const QString& name, const std::array<int, NumbersPerLine>& numbers) {
        QStringList texts;
        for (const int number : numbers) {
            texts << QString::number(number);
        }
        addMember(name, texts);
    }

    // Types a new name for the member shown and takes it with Rename.
    void rename(const QString& name) {
        auto* nameBox = child<QLineEdit>("Edit1");
        nameBox->setFocus();
        nameBox->selectAll();
        typeText(nameBox, name);
        click("Button1");
    }

    // Opens `window` with the menu item or button `opener` and runs `scenario`
    // while it is up (runWhileOpen); the main window is active afterwards.
    bool whileOpen(QDialog* window, const char* opener, const std::function<void()>& scenario) {
        const bool ran = runWhileOpen(
            window, [this, opener] { use(opener); }, scenario);
        activate();
        return ran;
    }
};

} // namespace poolwise::testing
