#pragma once
// The real main window, shown and active, with helpers to type and click.

#include "ModalAnswerer.h"
#include "app/Main.h"
#include "widgets/TabStrip.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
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

struct MainWindowHarness {
    MainState state;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(state);

    MainWindowHarness() {
        form->show();
        activate();
    }

    void activate() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T = QWidget> T* child(const char* name) const {
        T* found = form->findChild<T*>(QLatin1String(name));
        if (!found) {
            qFatal("no child named %s", name);
        }
        return found;
    }

    QComboBox* box(int number) const {
        return child<QComboBox>(QByteArray("ComboBox").append(QByteArray::number(number)));
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QTabBar* tabs() const { return child<QTabBar>("TabControl1Tabs"); }
    QLabel* status() const { return child<QLabel>("Label2"); }

    // Replaces a box's text as a user would: select it all and type.
    void typeInto(int number, const QString& text) {
        QComboBox* combo = box(number);
        combo->setFocus(Qt::MouseFocusReason);
        combo->lineEdit()->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(combo, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(combo, text);
        }
    }

    void click(const char* buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }

    // A new member with the numbers given, made with Add and typed into the boxes.
    void addMember(const QStringList& numbers) {
        click("Button4");
        int number = 0;
        for (const QString& text : numbers) {
            typeInto(++number, text);
        }
        QTest::keyClick(box(number), Qt::Key_Tab);
    }
};

} // namespace poolwise::testing
