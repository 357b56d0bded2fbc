#include "app/About.h"

#include "widgets/MessageBoxes.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// The logo is compiled into the windows' static library, whose resources
// are registered only when something refers to them.
static void initAboutResources() {
    Q_INIT_RESOURCE(about);
}

namespace poolwise {
namespace {

constexpr int ClientWidth = 405;
constexpr int ClientHeight = 177;
const QRect GroupPlace{5, 1, 395, 170};
constexpr int MinimumPixelSize = 9;
constexpr int FrameWidth = 2; // the group box's line and a pixel of air

// Places are given in the box's client area; the controls live in the group box.
QPoint inGroup(int left, int top) {
    return QPoint(left, top) - GroupPlace.topLeft();
}

QLabel* makeLabel(QWidget* group, const char* name, const QString& text, int pixelSize,
                  QPoint clientPlace) {
    auto* label = new QLabel(text, group);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(inGroup(clientPlace.x(), clientPlace.y()));
    QFont font = label->font();
    const QString family = AboutFontFamily();
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    // A wider stand-in font gets a smaller size rather than a cut text.
    const int room = group->width() - FrameWidth - label->x();
    for (int size = pixelSize; size >= MinimumPixelSize; --size) {
        font.setPixelSize(size);
        label->setFont(font);
        label->adjustSize();
        if (label->width() <= room) {
            break;
        }
    }
    return label;
}

} // namespace

QStringList AboutFontFamilies() {
    // The box was drawn for Comic Sans MS. Comic Neue (Debian's
    // fonts-comic-neue) is its free look-alike; URW Gothic (fonts-urw-base35,
    // which comes with Ghostscript) is the roundest of the common stand-ins.
    // Failing all three, the application's font.
    return {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
            QStringLiteral("URW Gothic")};
}

QString AboutFontFamily() {
    for (const QString& family : AboutFontFamilies()) {
        if (QFontDatabase::hasFamily(family)) {
            return family;
        }
    }
    return {};
}

TForm3::TForm3(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    initAboutResources();
    setObjectName(QStringLiteral("Form3"));
    // Never shown (no caption bar), but read out by screen readers.
    setWindowTitle(QStringLiteral("About Poolwise"));
    setFixedSize(ClientWidth, ClientHeight);
    // A style sheet, so that the program's own group box look does not move
    // the frame or paint over the blue.
    setStyleSheet(
        QStringLiteral("QDialog#Form3 { background-color: black; }"
                       "QGroupBox#GroupBox1 { background-color: #123a8f; border: 1px solid #4f74c4;"
                       " border-radius: 2px; margin: 0px; padding: 0px; }"
                       "QLabel { background: transparent; color: white; }"
                       "QLabel#Label2 { color: palette(base); }"));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(GroupPlace);

    Image1 = new QLabel(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(inGroup(8, 8), QSize(161, 65)));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setScaledContents(false);
    Image1->setPixmap(QPixmap(QStringLiteral(":/about/logo.png")));
    Image1->setAccessibleName(QStringLiteral("Poolwise logo"));

    Label1 = makeLabel(GroupBox1, "Label1", QStringLiteral("Poolwise"), 40, {180, 13});
    Label5 = makeLabel(GroupBox1, "Label5", QStringLiteral("Beta Version"), 16, {239, 63});
    Label3 =
        makeLabel(GroupBox1, "Label3", QStringLiteral("Keeping your syndicate"), 16, {200, 85});
    Label4 = makeLabel(GroupBox1, "Label4", QStringLiteral("in good order."), 16, {234, 106});
    Label2 =
        makeLabel(GroupBox1, "Label2", QStringLiteral("© 2024–2025 Poolwise team"), 16, {189, 135});

    Button1 = new QPushButton(QStringLiteral("OK"), GroupBox1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(QRect(inGroup(56, 109), QSize(75, 26)));
    Button1->setFocusPolicy(Qt::StrongFocus);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::Button1Click() {
    RunHandler(this, [this] { reject(); });
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Escape does not close the box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace poolwise
