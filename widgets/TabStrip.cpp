#include "widgets/TabStrip.h"

#include "widgets/QtText.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace poolwise {
namespace {
// QTabBar reads "&" as a mnemonic; a name shows it as typed.
QString tabText(const std::string& name) {
    return nameToQString(name).replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), tabs_(new QTabBar(this)) {
    tabs_->setObjectName(QStringLiteral("TabControl1Tabs"));
    tabs_->setFocusPolicy(Qt::StrongFocus); // a click moves the focus, so a box's exit runs
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setElideMode(Qt::ElideNone);
    // Program changes block the bar's signals, so only the user's choices get here.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) {
        emit userChanging();
        emit userChanged();
    });
}

std::string TabStrip::caption(int index) const {
    const QVariant name = tabs_->tabData(index);
    return name.toByteArray().toStdString();
}

void TabStrip::insert(int index, const std::string& caption) {
    const QSignalBlocker block(tabs_);
    const int at = tabs_->insertTab(index, tabText(caption));
    tabs_->setTabData(at, QByteArray::fromStdString(caption));
    // A bar that was empty selects its first tab by itself.
}

void TabStrip::remove(int index) {
    if (index < 0 || index >= tabs_->count()) {
        return;
    }
    const QSignalBlocker block(tabs_);
    tabs_->removeTab(index);
}

void TabStrip::clear() {
    const QSignalBlocker block(tabs_);
    while (tabs_->count() > 0) {
        tabs_->removeTab(tabs_->count() - 1);
    }
}

void TabStrip::select(int index) {
    if (index < 0 || index >= tabs_->count()) {
        return;
    }
    const QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(index);
    update();
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutTabs();
}

bool TabStrip::event(QEvent* event) {
    // The bar asks for another height when its font or style changes.
    if (event->type() == QEvent::LayoutRequest) {
        layOutTabs();
    }
    return QWidget::event(event);
}

void TabStrip::layOutTabs() {
    tabs_->setGeometry(0, 0, width(), tabs_->sizeHint().height());
    update();
}

void TabStrip::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int top = tabs_->sizeHint().height() - 1;
    frame.rect = QRect(0, top, width(), height() - top);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = tabs_->sizeHint();
    frame.tabBarRect = QRect(0, 0, tabs_->sizeHint().width(), top + 1);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace poolwise
