#pragma once
// A tab strip with tabs only and a framed area under them, which holds the
// number boxes and the status line. Each tab keeps the member's name as the
// bytes it is filed in; the tab shows it as text.

#include <QTabBar>
#include <QWidget>
#include <string>

namespace poolwise {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent);

    QTabBar* tabBar() const { return tabs_; }

    int count() const { return tabs_->count(); }
    std::string caption(int index) const;
    void insert(int index, const std::string& caption);
    void remove(int index);
    void clear();
    int selected() const { return tabs_->currentIndex(); }
    void select(int index); // raises no change signal

signals:
    // The user chose another tab: first about to change, then changed.
    void userChanging();
    void userChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutTabs();

    QTabBar* tabs_;
};

} // namespace poolwise
