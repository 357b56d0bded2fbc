// Every window on desktops other than the bare one it was drawn on: the
// desktop's font at the design size and larger, set as a platform theme sets
// it (for the application and per widget class, while the windows exist), in
// a light and a dark palette, under each common style that is installed.
// Nothing cut, nothing overlapping, nothing off its window or the screen,
// every text in the dialog font and readable. The screen is 1280 x 1024.

#include "DesktopTheme.h"
#include "app/About.h"
#include "app/AboutWindow.h"
#include "app/Main.h"
#include "draw_check/DrawWindow.h"
#include "draw_check/This_week.h"
#include "simulation/Fun.h"
#include "simulation/SimulationWindow.h"
#include "widgets/CaptionGroupBox.h"
#include "widgets/HelpBook.h"
#include "widgets/HelpBookWindow.h"
#include "widgets/TabStrip.h"
#include "widgets/WindowPlacement.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>

using namespace poolwise;
using namespace poolwise::testing;

namespace {

const QString BuiltHelpFile = QStringLiteral(POOLWISE_BUILT_HELP_FILE);
constexpr QSize LargestScreen{1280, 1024};
// WCAG's least contrast for large text; antialiased small text reaches it
// only where it is readable.
constexpr double LeastContrast = 3.0;

double luminance(QColor colour) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast of any pixel in `area` against the area's most
// common colour, its ground: how readable what is drawn there is.
double strongestContrast(const QImage& image, QRect area) {
    QHash<QRgb, int> counts;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        strongest = std::max(strongest, contrast(QColor(ground), QColor(it.key())));
    }
    return strongest;
}

QString describe(const QWidget* widget) {
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

QRect onWindow(const QWidget* widget) {
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

bool isContainer(const QWidget* widget) {
    return qobject_cast<const QGroupBox*>(widget) || qobject_cast<const TabStrip*>(widget) ||
           qstrcmp(widget->metaObject()->className(), "QFrame") == 0;
}

// The window's controls as the user sees them: named, shown, in the window.
QList<QWidget*> controlsOf(QWidget* client) {
    QList<QWidget*> controls;
    for (QWidget* widget : client->findChildren<QWidget*>()) {
        if (widget->window() == client->window() && widget->isVisible() &&
            !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(QLatin1String("qt_"))) {
            controls << widget;
        }
    }
    return controls;
}

QRect groupCaption(QGroupBox* group) {
    // The program's group boxes draw their own captions.
    if (const auto* own = dynamic_cast<const CaptionGroupBox*>(group)) {
        return own->captionRect();
    }
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          group);
}

// True when the edit shows its whole text: with the cursor at the end, the
// first character is still where an empty edit starts its text (give or
// take the pixel the edit keeps for its cursor).
bool showsWholeText(QLineEdit* edit, const QString& text) {
    const QString kept = edit->text();
    const int keptCursor = edit->cursorPosition();
    edit->setText(QString());
    edit->grab();
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    edit->setText(text);
    edit->setCursorPosition(int(text.size()));
    edit->grab();
    edit->setCursorPosition(0);
    const int first = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    edit->setText(kept);
    edit->setCursorPosition(keptCursor);
    return first >= start - 1;
}

class Faults {
public:
    void add(const QString& fault) { faults_ << fault; }
    bool none() const { return faults_.isEmpty(); }
    QString report() const {
        return faults_.mid(0, 12).join(QLatin1Char('\n')) +
               (faults_.size() > 12 ? QStringLiteral("\n... %1 in all").arg(faults_.size())
                                    : QString());
    }

private:
    QStringList faults_;
};

void checkTexts(QWidget* control, Faults& faults, bool ownFonts) {
    const QString name = describe(control);
    QWidget* window = control->window();
    const bool ownFont = ownFonts && qobject_cast<QLabel*>(control);
    if (!ownFont && control->font() != window->font()) {
        faults.add(name + QStringLiteral(" is not in the dialog font: ") +
                   control->font().toString());
    }
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
        const QSize needed = label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height()) {
            faults.add(name + QStringLiteral(" cuts \"%1\"").arg(label->text()));
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (button->fontMetrics().horizontalAdvance(button->text()) >= room.width() ||
            button->fontMetrics().height() > room.height()) {
            faults.add(name + QStringLiteral(" cuts \"%1\"").arg(button->text()));
        }
    }
    if (auto* button = qobject_cast<QToolButton*>(control)) {
        if (button->width() < button->sizeHint().width()) {
            faults.add(name + QStringLiteral(" cuts \"%1\"").arg(button->text()));
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The widest item.
        if (!showsWholeText(combo->lineEdit(), QStringLiteral("49"))) {
            faults.add(name + QStringLiteral(" cannot show \"49\""));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !edit->text().isEmpty()) {
        if (!showsWholeText(edit, edit->text())) {
            faults.add(name + QStringLiteral(" cannot show \"%1\"").arg(edit->text()));
        }
    }
    if (auto* group = qobject_cast<QGroupBox*>(control); group && !group->title().isEmpty()) {
        const QRect caption = groupCaption(group);
        if (caption.width() < group->fontMetrics().horizontalAdvance(group->title()) ||
            !group->rect().contains(caption)) {
            faults.add(name + QStringLiteral(" cuts its caption"));
        }
        for (QWidget* inside : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (inside->isVisible() && inside->geometry().intersects(caption)) {
                faults.add(name + QStringLiteral("'s caption lies under ") + inside->objectName());
            }
        }
    }
    if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabRect(i).width() <=
                tabs->fontMetrics().horizontalAdvance(tabs->tabText(i))) {
                faults.add(name + QStringLiteral(" cuts tab \"%1\"").arg(tabs->tabText(i)));
            }
        }
    }
    if (auto* list = qobject_cast<QListView*>(control); list && list->model()->rowCount() > 0) {
        if (list->visualRect(list->model()->index(0, 0)).height() < list->fontMetrics().height()) {
            faults.add(name + QStringLiteral(" cuts its rows"));
        }
    }
}

void checkReadable(QWidget* control, Faults& faults) {
    QRect area;
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
        area = label->rect();
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        area = button->style()
                   ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                   .adjusted(2, 2, -2, -2);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !edit->text().isEmpty()) {
        area = edit->rect().adjusted(3, 3, -3, -3);
    } else if (auto* group = qobject_cast<QGroupBox*>(control);
               group && !group->title().isEmpty()) {
        area = groupCaption(group);
    } else {
        return;
    }
    const double seen = strongestContrast(control->grab().toImage(), area);
    if (seen < LeastContrast) {
        faults.add(describe(control) + QStringLiteral(" is hard to read (contrast %1)").arg(seen));
    }
}

// The frame's top line runs through the middle of the caption and breaks
// before it; the rest of the box is drawn as the application's style of the
// moment draws it.
void checkCaptionOnLine(QWidget* control, Faults& faults) {
    auto* group = qobject_cast<QGroupBox*>(control);
    if (!group || group->title().isEmpty()) {
        return;
    }
    const QString name = describe(group);
    const QRect caption = groupCaption(group);
    const QImage image = group->grab().toImage();
    // Right of the caption the line is the first row drawn on the ground.
    const int x = (caption.right() + group->width()) / 2;
    const QRgb ground = image.pixel(x, 0);
    int line = -1;
    for (int y = 0; y <= caption.bottom() && line < 0; ++y) {
        if (image.pixel(x, y) != ground) {
            line = y;
        }
    }
    if (line < 0 || std::abs(2 * line - (caption.top() + caption.bottom())) > 2) {
        faults.add(
            name +
            QStringLiteral("'s frame line (row %1) does not run through its caption").arg(line));
    } else if (image.pixel(caption.left() / 2, line) == ground ||
               image.pixel(caption.left() - 1, line) != ground) {
        faults.add(name + QStringLiteral("'s frame line is not broken before its caption"));
    }
    const int own = group->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, group);
    if (own != QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, group)) {
        faults.add(name + QStringLiteral(" does not follow the application's style"));
    }
}

// No widget of the window under a style sheet: a sheet puts every widget
// below it under the style-sheet style, polished and given its font again.
void checkNoStyleSheet(QWidget* window, Faults& faults) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->styleSheet().isEmpty() || widget->testAttribute(Qt::WA_StyleSheet)) {
            faults.add(describe(widget) + QStringLiteral(" (") + widget->metaObject()->className() +
                       QStringLiteral(") is under a style sheet"));
        }
    }
}

// No two controls overlap; a control lies either inside a container (group
// box, tab strip, panel) or clear of it, and so does a container.
void checkOverlaps(const QList<QWidget*>& controls, Faults& faults) {
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) {
                continue;
            }
            const QRect ra = onWindow(a);
            const QRect rb = onWindow(b);
            if (!ra.intersects(rb)) {
                continue;
            }
            // The File and Help group boxes' places share a frame line.
            const bool frames = isContainer(a) && isContainer(b);
            const bool nested =
                (isContainer(a) && ra.contains(rb)) || (isContainer(b) && rb.contains(ra));
            if (!nested && !frames) {
                faults.add(describe(a) + QStringLiteral(" overlaps ") + b->objectName());
            }
        }
    }
}

void checkInside(QWidget* client, const QList<QWidget*>& controls, Faults& faults) {
    const QRect clientArea(client->mapTo(client->window(), QPoint(0, 0)), client->size());
    for (QWidget* control : controls) {
        if (!control->parentWidget()->rect().contains(control->geometry()) ||
            !clientArea.contains(onWindow(control))) {
            faults.add(describe(control) + QStringLiteral(" lies outside its window"));
        }
    }
}

// On the screen, and centred where it was before the desktop changed.
void checkOnScreen(QWidget* window, std::optional<QPoint> centre, Faults& faults) {
    const QRect frame = window->frameGeometry();
    const QRect area = window->screen()->availableGeometry();
    if (frame.width() > LargestScreen.width() || frame.height() > LargestScreen.height() ||
        !area.contains(frame)) {
        faults.add(window->objectName() + QStringLiteral(" is not on the screen"));
    }
    if (centre && (frame.center() - *centre).manhattanLength() > 2) {
        faults.add(window->objectName() + QStringLiteral(" is no longer centred where it was"));
    }
}

// A drop-down list, made when first opened, in its box's font.
void checkDropDownList(QComboBox* box, Faults& faults) {
    box->showPopup();
    QAbstractItemView* list = box->view();
    if (!list->isVisible() || list->font() != box->font()) {
        faults.add(describe(box) + QStringLiteral("'s list is not in the box's font: ") +
                   list->font().toString());
    } else if (list->visualRect(list->model()->index(0, 0)).height() <
               list->fontMetrics().height()) {
        faults.add(describe(box) + QStringLiteral("'s list cuts its rows"));
    }
    box->hidePopup();
}

void checkWindow(QWidget* window, QWidget* client, std::optional<QPoint> centre, Faults& faults) {
    const QList<QWidget*> controls = controlsOf(client);
    const bool ownFonts = window->objectName() == QLatin1String("Form3");
    for (QWidget* control : controls) {
        checkTexts(control, faults, ownFonts);
        checkReadable(control, faults);
        checkCaptionOnLine(control, faults);
        if (auto* box = qobject_cast<QComboBox*>(control); box && box->isVisible()) {
            checkDropDownList(box, faults);
        }
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (menu->font() != window->font()) {
            faults.add(describe(menu) + QStringLiteral(" is not in the dialog font"));
        }
    }
    checkOverlaps(controls, faults);
    checkInside(client, controls, faults);
    checkOnScreen(window, centre, faults);
    // The About box keeps its own colours with a sheet of its own.
    if (!ownFonts) {
        checkNoStyleSheet(window, faults);
    }
}

} // namespace

class DesktopLookTest : public QObject {
    Q_OBJECT

    struct Program {
        MainState main;
        LotteryState lottery;
        SimulationWindow window2{lottery, main, nullptr, [] { return std::uint32_t{1718000000}; }};
        AboutWindow window3;
        DrawWindow window4{lottery, main};
        TForm2& form2 = window2.form();
        TForm3& form3 = window3.form();
        TForm4& form4 = window4.form();
        TForm1 form1{main}; // torn down first: it shows the others
        help::HelpBookWindow* help = nullptr;
    };
    std::unique_ptr<Program> program_;

    QList<QWidget*> centredWindows() const {
        return {&program_->form1, &program_->form2, &program_->form3, &program_->form4};
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowFitsTheDesktop_data();
    void everyWindowFitsTheDesktop();
};

void DesktopLookTest::initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), LargestScreen);
    setDesignDesktopFont();
    QApplication::setPalette(lightPalette());
    program_ = std::make_unique<Program>();
    Program& p = *program_;
    p.form1.setOtherWindows(&p.window2, &p.window3, &p.window4);

    // A member, so the tabs, the number boxes and the name box show.
    p.form1.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    // A run of ten years for three members: long totals and a full list.
    const char* const names[] = {"Ann Smith", "Bob Jones", "Chandra Patel"};
    p.main.MemberCount = 3;
    p.main.MemberNumbers[0] = {2, 11, 18, 26, 32, 40};
    p.main.MemberNumbers[1] = {0, 6, 13, 21, 35, 47};
    p.main.MemberNumbers[2] = {4, 9, 15, 28, 37, 44};
    for (std::size_t j = 0; j < 3; ++j) {
        p.main.MemberNames[j] = names[j];
    }
    p.lottery.Record.Weeks = 520;
    p.form2.Button1Click();

    for (QWidget* window : centredWindows()) {
        CentreOnScreen(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    help::ShowHelpTopic(&p.form1, BuiltHelpFile, 20);
    p.help = p.form1.findChild<help::HelpBookWindow*>();
    QVERIFY(p.help);
    QVERIFY(QTest::qWaitForWindowExposed(p.help));
}

void DesktopLookTest::cleanupTestCase() {
    help::CloseAllHelp();
    program_.reset();
}

void DesktopLookTest::everyWindowFitsTheDesktop_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("dark");
    QStringList styles{QStringLiteral("Fusion")};
    // The GNOME look, where it is installed (Debian's adwaita-qt6).
    for (const QString& style : {QStringLiteral("Adwaita"), QStringLiteral("Adwaita-Dark")}) {
        if (QStyleFactory::keys().contains(style)) {
            styles << style;
        }
    }
    for (const QString& style : styles) {
        for (double points : {DesignPointSize, 10.0, 12.0, 14.0}) {
            for (bool dark : {false, true}) {
                const QString row =
                    QStringLiteral("%1 %2pt %3")
                        .arg(style)
                        .arg(points)
                        .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
                QTest::newRow(qPrintable(row)) << style << points << dark;
            }
        }
    }
}

void DesktopLookTest::everyWindowFitsTheDesktop() {
    QFETCH(QString, style);
    QFETCH(double, points);
    QFETCH(bool, dark);
    Program& p = *program_;

    QHash<QWidget*, QPoint> centres;
    for (QWidget* window : centredWindows()) {
        centres[window] = window->frameGeometry().center();
    }

    // As a theme does it, while the windows are up.
    QApplication::setStyle(style);
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    // Menus and toolbars may have a font of their own on the desktop.
    setDesktopFont(points, points + 1);
    QTest::qWait(1);

    Faults faults;
    for (QWidget* window : centredWindows()) {
        QWidget* client = window == &p.form1 ? p.form1.centralWidget() : window;
        checkWindow(window, client, centres.value(window), faults);
    }
    checkWindow(p.help, p.help, std::nullopt, faults);
    QVERIFY2(faults.none(), qPrintable(faults.report()));

    // The font is the desktop's, at the design size or above.
    const double expected = std::max(points, DesignPointSize);
    QCOMPARE(p.form4.font().pointSizeF(), expected);
}

QTEST_MAIN(DesktopLookTest)
#include "desktop_look_test.moc"
