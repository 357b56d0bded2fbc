/*
 * Shows one help page at a time in a window of its own, or a generated page saying why there is
 * none. showTopic takes the result of a lookup and hands an address to the browser, which calls
 * back into loadResource for the page and what it refers to; qthelp addresses are answered there
 * through the reader. The reader, path or problem text must therefore be stored before an address
 * is opened. Geometry is handled apart from content: fit follows the font scale, and placed_ tells
 * whether the window still awaits its first placing.
 */
#include "widgets/HelpBookWindow.h"

#include "widgets/HelpBookReader.h"
#include "widgets/Look.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace poolwise::help {
namespace {

// A made-up address for the generated page, so that it goes through setSource, reload and the
// history as a page of the help file does.
const QUrl& problemUrl() {
    static const QUrl url(QStringLiteral("poolwise-help:problem"));
    return url;
}

// Escaping comes before the break tags go in; the other way round the tags would be escaped too
// and show as text.
QString problemPage(const QString& problem) {
    QString text = problem.toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<html><head><title>Help is not available</title></head>"
                          "<body style=\"font-family: sans-serif; font-size: 10pt;\">"
                          "<h2 style=\"color: #8a1c1c;\">Help is not available</h2>"
                          "<p>%1</p>"
                          "<p>Try re-installing Poolwise to correct this problem.</p>"
                          "</body></html>")
        .arg(text);
}

QToolButton* makeToolButton(QWidget* parent, const char* name, const QString& caption,
                            const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

} // namespace

HelpBookBrowser::HelpBookBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpBrowser"));
    setAccessibleName(QStringLiteral("Help page"));
    // QTextBrowser hands every link of a page that is not a local file to
    // the desktop; pages of the help book open here, only web links go out.
    setOpenLinks(false);
    // With openLinks off a click merely emits this signal, so all following of links happens here.
    // A relative link takes its scheme from the current page, and so must be resolved before the
    // scheme is tested.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl url = link.isRelative() ? source().resolved(link) : link;
        if (url.scheme() == QLatin1String("qthelp")) {
            setSource(url);
        } else {
            QDesktopServices::openUrl(url);
        }
    });
}

void HelpBookBrowser::showPage(HelpBookReader* reader, const QString& helpPath, const QUrl& url) {
    reader_ = reader;
    helpPath_ = helpPath;
    open(url);
}

// reader_ and helpPath_ keep their values, so Back can still load the help page shown before the
// problem.
void HelpBookBrowser::showProblem(const QString& html) {
    problemHtml_ = html;
    open(problemUrl());
}

void HelpBookBrowser::open(const QUrl& url) {
    // Asking for the page on show reloads it: the same address may now come
    // from another help file, or hold another problem.
    if (source() == url) {
        reload();
    } else {
        setSource(url);
    }
}

QVariant HelpBookBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    // Tested first: this address is not a qthelp one and would otherwise fall through to
    // QTextBrowser, which knows nothing of it.
    if (url == problemUrl()) {
        return problemHtml_;
    }
    if (url.scheme() == QLatin1String("qthelp")) {
        // Null until the first showPage, as when the window has shown nothing but problems.
        if (!reader_) {
            return {};
        }
        const QByteArray bytes = reader_->fileData(helpPath_, url);
        // Text is decoded here as UTF-8, so QTextBrowser has no encoding to guess; pictures stay
        // raw bytes for the document to decode.
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
            return QString::fromUtf8(bytes);
        }
        return bytes;
    }
    return QTextBrowser::loadResource(type, name);
}

// Qt::Window makes it a top-level window although it has a parent. Closing merely hides it, so the
// next request from the same owner finds its history and position again.
HelpBookWindow::HelpBookWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Poolwise Help"));

    back_ = makeToolButton(this, "HelpBack", QStringLiteral("Back"),
                           QStringLiteral("Back to the page shown before"));
    forward_ = makeToolButton(this, "HelpForward", QStringLiteral("Forward"),
                              QStringLiteral("Forward to the next page"));
    home_ = makeToolButton(this, "HelpContents", QStringLiteral("Contents"),
                           QStringLiteral("The list of help pages"));
    browser_ = new HelpBookBrowser(this);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(6, 4, 6, 0);
    tools->addWidget(back_);
    tools->addWidget(forward_);
    tools->addWidget(home_);
    tools->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(tools);
    layout->addWidget(browser_);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    home_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // homeUrl_ is read at the click, not now, so the button follows the latest topic's help file.
    connect(home_, &QToolButton::clicked, this, [this] { browser_->setSource(homeUrl_); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);

    // An action's shortcut works only once the action is added to a widget. The window context
    // lets it fire while the browser, a child, has the focus.
    auto addShortcut = [this](const QKeySequence& keys, auto&& slot) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    addShortcut(QKeySequence::Back, [this] { browser_->backward(); });
    addShortcut(QKeySequence::Forward, [this] { browser_->forward(); });
    addShortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });

    // ShowHelpTopic calls setFocus on the window; the proxy passes that on to the page.
    setFocusProxy(browser_);
    fit();
    FollowDesktop(this, [this] { fit(); });
}

void HelpBookWindow::fit() {
    const double scale = WindowScale(this, {});
    FitControls(this, scale);
    // scale_ starts at 0 and a scale is at least 1, so the first call sets the size. Later calls
    // at an unchanged scale leave a size the user chose alone.
    if (scale != scale_) {
        scale_ = scale;
        resize(Scaled(DesignSize, scale));
    }
    if (placed_) {
        keepOnScreen();
    }
}

void HelpBookWindow::showTopic(HelpBookReader* reader, const QString& helpPath,
                               const TopicPage& page) {
    // A page not found may come with a null reader, which this branch never touches.
    if (!page.found) {
        homeUrl_.clear();
        home_->setEnabled(false);
        browser_->showProblem(problemPage(page.problem));
    } else {
        homeUrl_ = page.contents;
        home_->setEnabled(true);
        browser_->showPage(reader, helpPath, page.url);
    }
    // Done once, so a window the user has moved stays put when another topic is asked for.
    if (!placed_) {
        placeBesideOwner();
        placed_ = true;
    }
}

// Beside the asking window where the screen allows, so both stay readable;
// the whole frame on the screen.
void HelpBookWindow::placeBesideOwner() {
    // The asking widget may be a control inside a window; the frame to stand beside is that of its
    // top-level window.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = availableArea();
    if (area.isEmpty()) {
        return;
    }
    const QMargins frame = FrameMargins(this, owner);
    // Shrinks the client area so that it fits with its frame. This must precede frameSize, which
    // reads the new size.
    resize(std::min(width(), area.width() - frame.left() - frame.right()),
           std::min(height(), area.height() - frame.top() - frame.bottom()));
    const QSize outer = frameSize(frame);
    const QRect ownerFrame = owner ? owner->frameGeometry() : area;
    // QRect::right() is the last pixel inside, hence the + 1. With an owner ending at 799 and a
    // frame 728 wide, x is 811 on an area 1920 wide; on one 1280 wide it is 552, overlapping the
    // owner.
    const int x = std::min(ownerFrame.right() + 12, area.right() + 1 - outer.width());
    const int y = std::min(ownerFrame.top(), area.bottom() + 1 - outer.height());
    // The left and top limits are applied last, so they win if a minimum size keeps the window
    // larger than the area.
    move(std::max(x, area.left()), std::max(y, area.top()));
}

// After a change of font the window may have grown past the screen's edge.
void HelpBookWindow::keepOnScreen() {
    const QRect area = availableArea();
    if (area.isEmpty()) {
        return;
    }
    const QMargins frame = FrameMargins(this, parentWidget() ? parentWidget()->window() : nullptr);
    resize(std::min(width(), area.width() - frame.left() - frame.right()),
           std::min(height(), area.height() - frame.top() - frame.bottom()));
    const QSize outer = frameSize(frame);
    const QPoint at = frameGeometry().topLeft();
    // Starts from the present position and moves no further than needed: on an area from 0 to
    // 1919, a frame 928 wide at 1100 goes to 992, while one at 500 stays.
    move(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())),
         std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
}

QRect HelpBookWindow::availableArea() const {
    const QWidget* owner = parentWidget();
    // The owner's screen is used, since before its first show this window has no position of its
    // own to go by. Without a screen the empty rectangle tells callers to leave the geometry
    // alone.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// size() leaves out the frame: 720 by 600 with margins of 4 left, right and bottom and 28 on top
// gives 728 by 632.
QSize HelpBookWindow::frameSize(const QMargins& frame) const {
    return size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

} // namespace poolwise::help
