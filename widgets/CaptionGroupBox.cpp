/*
 * Paints a captioned group box directly in the widget and reserves room inside the frame through
 * its contents margins. Painting and margins both start from places(), which is computed afresh
 * from the current size, font, title and scale, so nothing cached can go stale. The margins do
 * have to be set again after a font or style change, and changeEvent does that.
 */
#include "widgets/CaptionGroupBox.h"

#include "widgets/Scaled.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace poolwise {

CaptionGroupBox::CaptionGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    placeContents();
}

void CaptionGroupBox::setScale(double scale) {
    if (scale_ != scale) {
        scale_ = scale;
        placeContents();
        update();
    }
}

CaptionGroupBox::Places CaptionGroupBox::places() const {
    Places places;
    places.frame = rect();
    if (title().isEmpty()) {
        return places;
    }
    const QFontMetrics metrics = fontMetrics();
    // The line stops 8 pixels in and the caption keeps 4 pixels clear of it
    // either side, at the design font.
    const int gap = 2 * Scaled(2, scale_);
    places.frame.setTop(rect().top() + (metrics.height() + 1) / 2);
    const QRect label(rect().left() + Scaled(8, scale_) + gap, rect().top(),
                      metrics.horizontalAdvance(title()), metrics.height());
    places.label = QStyle::visualRect(layoutDirection(), rect(), label);
    places.title = places.label.adjusted(-gap, 0, gap, 0);
    return places;
}

// Sets the margins by hand to match the lowered line: with a font 15 pixels high the frame's top
// is at 8, so the top margin is 9 and the others 1.
void CaptionGroupBox::placeContents() {
    if (title().isEmpty()) {
        return; // the style's own
    }
    const QRect frame = places().frame;
    // One pixel inside the frame's line.
    setContentsMargins(1, frame.top() - rect().top() + 1, 1, 1);
}

void CaptionGroupBox::changeEvent(QEvent* event) {
    // The base recomputes its margins from the style on these.
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        placeContents();
    }
}

void CaptionGroupBox::paintEvent(QPaintEvent* event) {
    if (title().isEmpty()) {
        QGroupBox::paintEvent(event);
        return;
    }
    const Places where = places();
    const int radius = Scaled(3, scale_);
    QPainter painter(this);
    painter.save();
    painter.setClipRegion(QRegion(rect()) - where.title);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(where.frame).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // Drops the clip before the text is drawn, since the clip excludes the caption's own strip.
    painter.restore();
    int alignment = Qt::AlignCenter;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) {
        alignment |= Qt::TextHideMnemonic;
    }
    style()->drawItemText(&painter, where.label, alignment, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

} // namespace poolwise
