/*
 * Draws captioned group boxes through one shared style object that works out the frame and caption
 * places itself and hands all other requests to the application's current style. SetCaptionFrame
 * stores the scale on the box as a property and then gives the box the style. Painting and the
 * contents rectangle both go through placesOf, so the line, the caption and the room for controls
 * agree. Because the style object is shared, whatever differs from box to box must come from the
 * widget or the style option, not from fields.
 */
#include "widgets/CaptionFrameStyle.h"

#include "widgets/WindowFit.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGroupBox>

namespace poolwise {
namespace {

// A dynamic property on the box itself, since a single style object serves boxes that may have
// different scales.
const char* const ScaleProperty = "poolwiseCaptionScale";

// Label and title stay null rectangles when there is no caption; drawing code tests for that
// before it clips.
struct CaptionPlaces {
    QRect frame;
    QRect label; // the caption's text
    QRect title; // the text and the gap either side, where the line breaks
};

// A missing widget or a box without the property counts as scale 1, the design size.
double scaleOf(const QWidget* widget) {
    const QVariant stored = widget ? widget->property(ScaleProperty) : QVariant();
    return stored.isValid() ? stored.toDouble() : 1.0;
}

// The one source of the geometry for both painting and subcontrol queries. Without a caption the
// frame fills the whole box.
CaptionPlaces placesOf(const QStyleOptionGroupBox& option, const QWidget* widget) {
    const double scale = scaleOf(widget);
    CaptionPlaces places;
    places.frame = option.rect;
    if (option.text.isEmpty()) {
        return places;
    }
    const QFontMetrics& metrics = option.fontMetrics;
    // The line stops 8 pixels in and the caption keeps 4 pixels clear of it
    // either side, at the design font.
    const int gap = 2 * Scaled(2, scale);
    // Lowers the frame's top to the middle of the caption, rounding up: a font 15 pixels high
    // moves it down 8, and so does one of 16.
    places.frame.setTop(option.rect.top() + (metrics.height() + 1) / 2);
    // At scale 1 in a box starting at 0, the label starts at 8 + 4 = 12 and the break in the line
    // at 8.
    const QRect label(option.rect.left() + Scaled(8, scale) + gap, option.rect.top(),
                      metrics.horizontalAdvance(option.text), metrics.height());
    // Mirrors the label for right-to-left layouts: in a box 200 wide, a 50-wide label at 12 moves
    // to 138. The gap is added afterwards and is the same on both sides, so it needs no mirroring.
    places.label = QStyle::visualRect(option.direction, option.rect, label);
    places.title = places.label.adjusted(-gap, 0, gap, 0);
    return places;
}

// Asks the application's style at each call, never a style of its own: the
// application's may be replaced (and deleted) while the windows are up.
class CaptionFrameStyle : public QStyle {
public:
    // This style must not itself become the application's style, or each forwarded call would come
    // back here without end.
    static QStyle* base() { return QApplication::style(); }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // The cast gives null for an option of another type, and such a call goes to the
        // application's style like any other control.
        if (control != CC_GroupBox || !group) {
            base()->drawComplexControl(control, option, painter, widget);
            return;
        }
        const CaptionPlaces places = placesOf(*group, widget);
        const int radius = Scaled(3, scaleOf(widget));
        painter->save();
        if (!places.title.isEmpty()) {
            // Leaves the caption's strip out of the clip, so the frame can be drawn as one whole
            // rounded rectangle and still be broken there. The background behind the caption is
            // not painted over.
            painter->setClipRegion(QRegion(group->rect) - places.title);
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(group->palette.color(QPalette::Mid), 1));
        painter->setBrush(Qt::NoBrush);
        // The half-pixel inset centres the 1-pixel pen on whole pixels; without it antialiasing
        // would smear the straight edges over two rows.
        painter->drawRoundedRect(QRectF(places.frame).adjusted(0.5, 0.5, -0.5, -0.5), radius,
                                 radius);
        // Must come before the caption is drawn: the clip shuts out the very strip the text goes
        // in.
        painter->restore();
        if (!group->text.isEmpty()) {
            int alignment = Qt::AlignCenter;
            if (!base()->styleHint(SH_UnderlineShortcut, option, widget)) {
                alignment |= Qt::TextHideMnemonic;
            }
            base()->drawItemText(painter, places.label, alignment, group->palette,
                                 group->state.testFlag(State_Enabled), group->text,
                                 QPalette::WindowText);
        }
    }

    // QGroupBox takes its contents margins from the contents rectangle given here, which keeps a
    // layout's controls clear of the lowered line.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control == CC_GroupBox && group) {
            const CaptionPlaces places = placesOf(*group, widget);
            switch (part) {
            case SC_GroupBoxFrame:
                return places.frame;
            case SC_GroupBoxLabel:
                return places.label;
            case SC_GroupBoxContents:
                // One pixel in from the frame, the width of its line: with the frame's top at 8
                // the contents start at 9.
                return places.frame.adjusted(1, 1, -1, -1);
            // Other parts, such as a check box, fall through to the application's style.
            default:
                break;
            }
        }
        return base()->subControlRect(control, option, part, widget);
    }

    // The rest as the application's style has it.
    void polish(QWidget* widget) override { base()->polish(widget); }
    void unpolish(QWidget* widget) override { base()->unpolish(widget); }
    void polish(QPalette& palette) override { base()->polish(palette); }
    QPalette standardPalette() const override { return base()->standardPalette(); }
    // QStyle has working versions of the item functions, so dropping one of these overrides would
    // still compile but lose the application style's own version.
    QRect itemTextRect(const QFontMetrics& metrics, const QRect& rect, int flags, bool enabled,
                       const QString& text) const override {
        return base()->itemTextRect(metrics, rect, flags, enabled, text);
    }
    QRect itemPixmapRect(const QRect& rect, int flags, const QPixmap& pixmap) const override {
        return base()->itemPixmapRect(rect, flags, pixmap);
    }
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text, QPalette::ColorRole role) const override {
        base()->drawItemText(painter, rect, flags, palette, enabled, text, role);
    }
    void drawItemPixmap(QPainter* painter, const QRect& rect, int flags,
                        const QPixmap& pixmap) const override {
        base()->drawItemPixmap(painter, rect, flags, pixmap);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        base()->drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        base()->drawControl(element, option, painter, widget);
    }
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        return base()->subElementRect(element, option, widget);
    }
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& point, const QWidget* widget) const override {
        return base()->hitTestComplexControl(control, option, point, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return base()->pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        return base()->sizeFromContents(type, option, size, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        return base()->styleHint(hint, option, widget, returned);
    }
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option,
                           const QWidget* widget) const override {
        return base()->standardPixmap(pixmap, option, widget);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        return base()->standardIcon(icon, option, widget);
    }
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override {
        return base()->generatedIconPixmap(mode, pixmap, option);
    }
    int layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second,
                      Qt::Orientation orientation, const QStyleOption* option,
                      const QWidget* widget) const override {
        return base()->layoutSpacing(first, second, orientation, option, widget);
    }
};

// Makes the style on first use and shares it after that. The QPointer turns null when the style is
// deleted, so a later call makes a new one instead of returning a dangling pointer.
QStyle* captionFrameStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CaptionFrameStyle;
        // QWidget::setStyle does not take ownership, so the application object is made the owner.
        style->setParent(qApp);
    }
    return style;
}

} // namespace

// May be called again whenever the scale changes; a call that changes nothing neither repaints nor
// sets the style again.
void SetCaptionFrame(QGroupBox* group, double scale) {
    // An unset property reads as 0, so the first call with a real scale, 1 included, stores it.
    if (group->property(ScaleProperty).toDouble() != scale) {
        group->setProperty(ScaleProperty, scale);
        // Setting a dynamic property does not repaint by itself. A repaint is enough here, as the
        // contents rectangle depends on the font's height and not on the scale.
        group->update();
    }
    QStyle* style = captionFrameStyle();
    // Setting a style polishes the widget again and sends a style change, so it is done only when
    // the style differs. The scale is stored first, ready for any question the style is asked
    // meanwhile.
    if (group->style() != style) {
        group->setStyle(style);
    }
}

} // namespace poolwise
