// The About box on its own and as the main window opens it; and the Sort
// button on the real member tabs.

// The answerer needs QPushButton complete.
#include <QPushButton>

#include "DesktopTheme.h"
#include "ModalAnswerer.h"
#include "app/About.h"
#include "app/Main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <memory>

namespace poolwise {
namespace {

struct Program {
    MainState state;
    TForm3 about; // created before the main window is torn down, destroyed after it
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(state);

    Program() {
        form->setOtherWindows(nullptr, &about, nullptr);
        form->show();
    }

    bool activate() {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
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
    QTabBar* tabs() const { return child<QTabBar>("TabControl1Tabs"); }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    // Replaces a box's text as a user would: focus it, select all, type.
    void typeInto(int number, const QString& text) {
        QComboBox* combo = box(number);
        combo->setFocus(Qt::MouseFocusReason);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, text);
    }

    // Adds a member, types its six numbers, leaves the last box and renames it.
    void addMember(const QString& name, int firstNumber) {
        click("Button4");
        for (int number = 1; number <= NumbersPerLine; ++number) {
            typeInto(number, QString::number(firstNumber + number - 1));
        }
        QTest::keyClick(box(NumbersPerLine), Qt::Key_Tab);
        auto* nameBox = child<QLineEdit>("Edit1");
        nameBox->selectAll();
        QTest::keyClicks(nameBox, name);
        click("Button1");
    }

    QStringList boxTexts() const {
        QStringList texts;
        for (int number = 1; number <= NumbersPerLine; ++number) {
            texts << box(number)->currentText();
        }
        return texts;
    }
};

QStringList numbersFrom(int first) {
    QStringList texts;
    for (int k = 0; k < NumbersPerLine; ++k) {
        texts << QString::number(first + k);
    }
    return texts;
}

// While the About box runs modally, records how it showed and closes it
// with its OK button. A box that never shows is given up after a while.
class AboutCloser : public QObject {
public:
    explicit AboutCloser(TForm3* box) : box_(box) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

    bool shownModally = false;
    QRect placed;
    QRect screenArea;

private:
    void poll() {
        if (box_->isVisible() && QApplication::activeModalWidget() == box_) {
            timer_.stop();
            shownModally = true;
            placed = box_->frameGeometry();
            screenArea = box_->screen()->availableGeometry();
            QTest::mouseClick(box_->findChild<QPushButton*>(QStringLiteral("Button1")),
                              Qt::LeftButton);
        } else if (++polls_ > 500) {
            timer_.stop();
        }
    }

    TForm3* box_;
    QTimer timer_;
    int polls_ = 0;
};

} // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::setDesignDesktopFont(); }
    void isLaidOutAsDrawn();
    void textsAreNotCut();
    void isBlackWithABlueGroupAndTheLogo();
    void escapeDoesNotCloseIt();
    void opensCentredAndClosesWithOk_data();
    void opensCentredAndClosesWithOk();
    void closingGivesTheFocusBackToTheFailingBox();
    void sortButtonSortsTheTabsWithTheirNumbers();
};

void AboutTest::isLaidOutAsDrawn() {
    TForm3 box;
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(box.size(), QSize(405, 177));
    QCOMPARE(box.minimumSize(), box.maximumSize());

    struct Place {
        const char* name;
        QRect rect; // in the box's client area; an empty size: placed only
    };
    const Place places[] = {
        {"GroupBox1", {5, 1, 395, 170}}, {"Image1", {8, 8, 161, 65}},
        {"Label1", {180, 13, 0, 0}},     {"Label5", {239, 63, 0, 0}},
        {"Label3", {200, 85, 0, 0}},     {"Label4", {234, 106, 0, 0}},
        {"Label2", {189, 135, 0, 0}},    {"Button1", {56, 109, 75, 26}},
    };
    auto* group = box.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QVERIFY(group);
    QVERIFY(group->title().isEmpty());
    for (const Place& place : places) {
        auto* widget = box.findChild<QWidget*>(QLatin1String(place.name));
        QVERIFY2(widget, place.name);
        if (widget != group) {
            QVERIFY2(widget->parentWidget() == group, place.name);
        }
        QCOMPARE(widget->mapTo(&box, QPoint(0, 0)), place.rect.topLeft());
        if (!place.rect.size().isEmpty()) {
            QCOMPARE(widget->size(), place.rect.size());
        }
    }

    auto text = [&box](const char* name) {
        return box.findChild<QLabel*>(QLatin1String(name))->text();
    };
    QCOMPARE(text("Label1"), QStringLiteral("Poolwise"));
    QCOMPARE(text("Label5"), QStringLiteral("Beta Version"));
    for (const char* own : {"Label3", "Label4", "Label2"}) {
        QVERIFY2(!text(own).isEmpty(), own);
    }

    auto* ok = box.findChild<QPushButton*>(QStringLiteral("Button1"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(!ok->isDefault());
    QCOMPARE(ok->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(box.findChildren<QPushButton*>().size(), 1);
}

void AboutTest::textsAreNotCut() {
    TForm3 box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* group = box.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    const QString family = AboutFontFamily();
    for (QLabel* label : group->findChildren<QLabel*>()) {
        if (label->objectName() == QLatin1String("Image1")) {
            continue;
        }
        const QString name = label->objectName();
        // The whole text fits the label, and the label fits inside the frame.
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(label->width() >= needed.width(), qPrintable(name));
        QVERIFY2(label->height() >= needed.height(), qPrintable(name));
        QVERIFY2(group->rect().adjusted(1, 1, -1, -1).contains(label->geometry()),
                 qPrintable(name));
        if (!family.isEmpty()) {
            QCOMPARE(label->font().family(), family);
        }
    }
    auto pixels = [&box](const char* name) {
        return box.findChild<QLabel*>(QLatin1String(name))->font().pixelSize();
    };
    // The name is set much larger than the rest, even in a stand-in font.
    QVERIFY(pixels("Label1") >= 2 * pixels("Label5"));
}

void AboutTest::isBlackWithABlueGroupAndTheLogo() {
    TForm3 box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage shot = box.grab().toImage();
    const QColor outside = shot.pixelColor(2, 174);
    QCOMPARE(outside, QColor(Qt::black));
    const QColor inside = shot.pixelColor(150, 160); // group box, clear of every control
    QVERIFY2(inside.blue() > 2 * inside.red() && inside.blue() > 2 * inside.green(),
             qPrintable(inside.name()));

    auto* image = box.findChild<QLabel*>(QStringLiteral("Image1"));
    const QPixmap logo = image->pixmap();
    QCOMPARE(logo.size(), QSize(150, 62)); // drawn unscaled at the top left
    QVERIFY(image->alignment().testFlag(Qt::AlignLeft));
    QVERIFY(image->alignment().testFlag(Qt::AlignTop));
    QVERIFY(!image->hasScaledContents());
    // The logo's corner is its blue ground, shown where Image1 begins.
    const QColor ground = logo.toImage().pixelColor(0, 0);
    QCOMPARE(shot.pixelColor(8, 8), ground);
    QVERIFY(ground.blue() > 2 * ground.red());
}

void AboutTest::escapeDoesNotCloseIt() {
    TForm3 box;
    bool stillOpen = false;
    QTimer::singleShot(0, &box, [&box, &stillOpen] {
        QTest::keyClick(box.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::Key_Escape);
        stillOpen = box.isVisible();
        box.Button1Click();
    });
    const int result = box.exec();
    QVERIFY(stillOpen);
    QCOMPARE(result, int(QDialog::Rejected));
}

void AboutTest::opensCentredAndClosesWithOk_data() {
    QTest::addColumn<QString>("opener");
    QTest::newRow("About button") << QStringLiteral("Button9");
    QTest::newRow("Help > About") << QStringLiteral("About1");
}

void AboutTest::opensCentredAndClosesWithOk() {
    QFETCH(QString, opener);
    Program program;
    QVERIFY(program.activate());
    AboutCloser closer(&program.about);
    if (opener == QLatin1String("Button9")) {
        program.click("Button9");
    } else {
        program.form->findChild<QAction*>(opener)->trigger();
    }
    QVERIFY(closer.shownModally);
    QVERIFY(!program.about.isVisible());
    QCOMPARE(program.about.result(), int(QDialog::Rejected));
    const QPoint offCentre = closer.placed.center() - closer.screenArea.center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    // It opens again, as often as asked.
    AboutCloser again(&program.about);
    program.form->findChild<QAction*>(QStringLiteral("About1"))->trigger();
    QVERIFY(again.shownModally);
}

void AboutTest::closingGivesTheFocusBackToTheFailingBox() {
    Program program;
    testing::ModalAnswerer answerer;
    QVERIFY(program.activate());
    program.click("Button4");
    program.typeInto(1, QStringLiteral("0"));
    QTest::keyClick(program.box(1), Qt::Key_Tab);
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.seen().front().title, QStringLiteral("Whoops!"));
    QVERIFY(program.activate());
    QTRY_COMPARE(QApplication::focusWidget(), program.box(1));

    AboutCloser closer(&program.about);
    program.click("Button9"); // takes the focus, then opens the box
    QVERIFY(closer.shownModally);
    QVERIFY(program.activate());
    QTRY_COMPARE(QApplication::focusWidget(), program.box(1));
    QCOMPARE(program.box(1)->currentText(), QStringLiteral("0"));
    QCOMPARE(answerer.count(), 1); // leaving the box for About shows no message
}

void AboutTest::sortButtonSortsTheTabsWithTheirNumbers() {
    Program program;
    testing::ModalAnswerer answerer;
    QVERIFY(program.activate());
    program.addMember(QStringLiteral("Tom Brown"), 1);
    program.addMember(QStringLiteral("anna smith"), 11);
    program.addMember(QStringLiteral(" Bob  Adams "), 21);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(program.tabs()->count(), 3);

    program.state.Dirty = 0; // as just after a save
    program.click("Button11");
    const QStringList expected{QStringLiteral(" Bob  Adams "), QStringLiteral("Tom Brown"),
                               QStringLiteral("anna smith")};
    for (int tab = 0; tab < 3; ++tab) {
        QCOMPARE(program.tabs()->tabText(tab), expected[tab]);
    }
    QCOMPARE(program.tabs()->currentIndex(), 0);
    QCOMPARE(program.boxTexts(), numbersFrom(21));
    QCOMPARE(program.child<QLabel>("Label2")->text(), QStringLiteral("1 of 3 entries."));
    QCOMPARE(program.child<QLineEdit>("Edit1")->text(), QStringLiteral(" Bob  Adams "));
    QCOMPARE(program.state.MemberCount, 3);
    QCOMPARE(program.state.Dirty, 1);

    // Every member kept its numbers: choose the third tab.
    QTabBar* tabs = program.tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QTRY_COMPARE(tabs->currentIndex(), 2);
    QCOMPARE(program.boxTexts(), numbersFrom(11));
    QCOMPARE(program.child<QLabel>("Label2")->text(), QStringLiteral("3 of 3 entries."));

    // Sorting a sorted syndicate changes nothing, so leaves it saved.
    program.state.Dirty = 0;
    program.click("Button11");
    QCOMPARE(program.tabs()->currentIndex(), 0);
    QCOMPARE(program.boxTexts(), numbersFrom(21));
    QCOMPARE(program.state.Dirty, 0);
    QCOMPARE(answerer.count(), 0);
}

} // namespace poolwise

QTEST_MAIN(poolwise::AboutTest)
#include "about_test.moc"
