#include "app/About.h"

#include "widgets/ControlFactory.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WindowFit.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <iterator>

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

// The texts: name, text, character height in pixels at the design font, place.
struct AboutText {
    const char* name;
    const char* text;
    int pixelSize;
    QPoint place;
};
const AboutText Texts[] = {
    {"Label1", "Poolwise", 40, {180, 13}},
    {"Label5", "Beta Version", 16, {239, 63}},
    {"Label3", "Keeping your syndicate", 16, {200, 85}},
    {"Label4", "in good order.", 16, {234, 106}},
    {"Label2", "© 2024–2025 Poolwise team", 16, {189, 135}},
};

// The label's own face at its size times the scale. A wider stand-in font
// gets a smaller size rather than a cut text.
void fitText(QLabel* label, int pixelSize, double scale, const QString& family) {
    const QWidget* group = label->parentWidget();
    QFont font = group->font();
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    const int room = group->width() - Scaled(FrameWidth, scale) - label->x();
    for (int size = Scaled(pixelSize, scale); size >= MinimumPixelSize; --size) {
        font.setPixelSize(size);
        label->setFont(font);
        label->adjustSize();
        if (label->width() <= room) {
            break;
        }
    }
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
    makeControls();
}

void TForm3::makeControls() {
    // A style sheet, so that the desktop's style draws neither a frame nor a
    // ground of its own over the blue. The box keeps its own colours on any
    // desktop palette, light or dark: its authorship line is in the window
    // colour of the desktop it was drawn on, white.
    setStyleSheet(
        QStringLiteral("QDialog#Form3 { background-color: black; }"
                       "QGroupBox#GroupBox1 { background-color: #123a8f; border: 1px solid #4f74c4;"
                       " border-radius: 2px; margin: 0px; padding: 0px; }"
                       "QLabel { background: transparent; color: white; }"
                       "QPushButton { color: black; background-color: #e1e1e1;"
                       " border: 1px solid #0b2560; border-radius: 3px; }"
                       "QPushButton:hover { background-color: #f2f2f2; }"
                       "QPushButton:pressed { background-color: #c4c4c4; }"
                       "QPushButton:focus { border: 2px solid white; }"));

    GroupBox1 = MakeGroup(this, "GroupBox1", QString(), GroupPlace);

    Image1 = new QLabel(GroupBox1);
    PlaceControl(Image1, "Image1", QRect(inGroup(8, 8), QSize(161, 65)));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setScaledContents(false);
    Image1->setAccessibleName(QStringLiteral("Poolwise logo"));

    QLabel** const labels[] = {&Label1, &Label5, &Label3, &Label4, &Label2};
    for (std::size_t i = 0; i < std::size(Texts); ++i) {
        const AboutText& text = Texts[i];
        *labels[i] = MakeLabel(GroupBox1, text.name, QString::fromUtf8(text.text),
                               inGroup(text.place.x(), text.place.y()));
        KeepOwnFont(*labels[i]);
    }

    Button1 = MakeButton(GroupBox1, "Button1", QStringLiteral("OK"),
                         QRect(inGroup(56, 109), QSize(75, 26)));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    fit();
    FollowDesktop(this, [this] { fit(); });
}

void TForm3::fit() {
    scale_ = FitWindow(this, {ClientWidth, ClientHeight});
    // The logo and the texts in their own face wait until the box first
    // shows: finding and loading that face is most of the box's cost.
    if (faceShown_) {
        fitFace();
    }
}

void TForm3::fitFace() {
    const QPixmap logo(QStringLiteral(":/about/logo.png"));
    // Drawn as it is at the design font, and as large as the box around it.
    Image1->setPixmap(scale_ > 1 ? logo.scaled(Scaled(logo.size(), scale_), Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)
                                 : logo);
    QLabel* const labels[] = {Label1, Label5, Label3, Label4, Label2};
    // Asking the font database costs a font configuration lookup: once a fit.
    const QString family = AboutFontFamily();
    for (std::size_t i = 0; i < std::size(Texts); ++i) {
        fitText(labels[i], Texts[i].pixelSize, scale_, family);
    }
}

void TForm3::showEvent(QShowEvent* event) {
    if (!faceShown_) {
        faceShown_ = true;
        fitFace();
    }
    QDialog::showEvent(event);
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
