#pragma once
// The help window: one page of the help book at a time, with Back, Forward
// and Contents. It is a top-level child window of the window that asked for
// help, so it takes input while that window runs modally.

#include <QTextBrowser>
#include <QWidget>

class QToolButton;

namespace poolwise::help {

class HelpBookReader;
struct TopicPage;

// Shows pages of a help file: pages, style sheets and pictures all come
// from the help file, so links between pages work as they do on disk.
class HelpBookBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBookBrowser(QWidget* parent);

    void showPage(HelpBookReader* reader, const QString& helpPath, const QUrl& url);
    // Shows a page of our own that explains why help cannot be shown.
    void showProblem(const QString& html);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void open(const QUrl& url);

    HelpBookReader* reader_ = nullptr; // the module's, loaded for good
    QString helpPath_;
    QString problemHtml_;
};

class HelpBookWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpBookWindow(QWidget* owner);

    // Shows the topic's page of the help file at `helpPath`, as `reader`
    // found it, or the reason it cannot be shown.
    void showTopic(HelpBookReader* reader, const QString& helpPath, const TopicPage& page);

private:
    // The dialog font, and the size for the desktop's font.
    void fit();
    void placeBesideOwner();
    void keepOnScreen();
    QRect availableArea() const;
    QSize frameSize(const QMargins& frame) const;

    static constexpr QSize DesignSize{720, 600};

    HelpBookBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* home_ = nullptr;
    QUrl homeUrl_;
    bool placed_ = false;
    double scale_ = 0;
};

} // namespace poolwise::help
