// The About box on its own and as the main window opens it.

#include "DesktopTheme.h"
#include "MainWindowHarness.h"
#include "app/About.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

namespace poolwise {
namespace {

using testing::MainWindowHarness;

// Where the About box showed, with the screen area it was centred in.
struct Placement {
    QRect placed;
    QRect screenArea;
};

// Opens the About box with `opener` of the main window, notes where it shows
// and closes it with its OK button.
bool openAndCloseWithOk(MainWindowHarness& w, const char* opener, Placement* placement = nullptr) {
    return w.whileOpen(w.about, opener, [&w, placement] {
        if (placement) {
            placement->placed = w.about->frameGeometry();
            placement->screenArea = w.about->screen()->availableGeometry();
        }
        QTest::mouseClick(w.about->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        QVERIFY(!w.about->isVisible());
    });
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::setDesignDesktopFont(); }
    void isLaidOutAsDrawn();
    void textsAreNotCut();
    void showsInTheDesktopFontChosenWhileHidden();
    void isBlackWithABlueGroupAndTheLogo();
    void escapeDoesNotCloseIt();
    void opensCentredAndClosesWithOk_data();
    void opensCentredAndClosesWithOk();
    void closingGivesTheFocusBackToTheFailingBox();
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

// The box fits its logo and texts when it first shows: a desktop font
// chosen while it waited hidden gives it the same face as a box made at
// that font.
void AboutTest::showsInTheDesktopFontChosenWhileHidden() {
    TForm3 waiting;
    testing::setDesktopFont(12);
    const auto designFontAgain = qScopeGuard([] { testing::setDesignDesktopFont(); });
    QTest::qWait(50); // the box fits itself again once the change is complete
    TForm3 madeLater;
    for (TForm3* box : {&waiting, &madeLater}) {
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    QCOMPARE(waiting.size(), madeLater.size());
    const QPixmap logo = waiting.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
    QVERIFY(logo.width() > 150); // drawn larger than at the design font
    QCOMPARE(logo.size(), madeLater.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size());
    for (const char* name : {"Label1", "Label5", "Label3", "Label4", "Label2"}) {
        const auto* shown = waiting.findChild<QLabel*>(QLatin1String(name));
        const auto* made = madeLater.findChild<QLabel*>(QLatin1String(name));
        QCOMPARE(shown->font(), made->font());
        QCOMPARE(shown->geometry(), made->geometry());
    }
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
    int result = -1;
    QVERIFY(testing::runWhileOpen(
        &box, [&box, &result] { result = box.exec(); },
        [&box] {
            QTest::keyClick(box.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::Key_Escape);
            QVERIFY(box.isVisible());
            box.Button1Click();
            QVERIFY(!box.isVisible());
        }));
    QCOMPARE(result, int(QDialog::Rejected));
}

void AboutTest::opensCentredAndClosesWithOk_data() {
    QTest::addColumn<QString>("opener");
    QTest::newRow("About button") << QStringLiteral("Button9");
    QTest::newRow("Help > About") << QStringLiteral("About1");
}

void AboutTest::opensCentredAndClosesWithOk() {
    QFETCH(QString, opener);
    MainWindowHarness w{{.otherWindows = true}};
    Placement placement;
    QVERIFY(openAndCloseWithOk(w, opener.toLatin1().constData(), &placement));
    QCOMPARE(w.about->result(), int(QDialog::Rejected));
    const QPoint offCentre = placement.placed.center() - placement.screenArea.center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    // It opens again, as often as asked.
    QVERIFY(openAndCloseWithOk(w, "About1"));
}

void AboutTest::closingGivesTheFocusBackToTheFailingBox() {
    MainWindowHarness w{{.otherWindows = true}};
    testing::ModalAnswerer answerer;
    w.click("Button4");
    w.typeInto(1, QStringLiteral("0"));
    QTest::keyClick(w.box(1), Qt::Key_Tab);
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.seen().front().title, QStringLiteral("Whoops!"));
    w.activate();
    QTRY_COMPARE(QApplication::focusWidget(), w.box(1));

    QVERIFY(openAndCloseWithOk(w, "Button9")); // the click takes the focus, then opens the box
    w.activate();
    QTRY_COMPARE(QApplication::focusWidget(), w.box(1));
    QCOMPARE(w.box(1)->currentText(), QStringLiteral("0"));
    QCOMPARE(answerer.count(), 1); // leaving the box for About shows no message
}

} // namespace poolwise

QTEST_MAIN(poolwise::AboutTest)
#include "about_test.moc"
