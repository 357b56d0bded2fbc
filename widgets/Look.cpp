/*
 * Turns the desktop font's size into one scale factor for a window, then builds the font that
 * matches it. Both steps read the dots per inch of the window's screen, falling back to the
 * primary screen and then to 96. WindowScale comes first, since DialogFont takes its result.
 */
#include "widgets/Look.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace poolwise {
namespace {

constexpr double DesignDpi = 96;
constexpr double PointsPerInch = 72;
// Room kept on the screen for a window's frame, title bar and menu bar.
constexpr QSize FrameAllowance{24, 96};

QScreen* screenOf(const QWidget* window) {
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

double dpiOf(const QWidget* window) {
    const QScreen* screen = screenOf(window);
    return screen ? screen->logicalDotsPerInchY() : DesignDpi;
}

double pixelSize(const QFont& font, double dpi) {
    if (font.pointSizeF() > 0) {
        // A font set in pixels reports a point size of -1, so only a positive one is converted: 12
        // points at 96 dpi give 16 pixels, a scale of 1.5 against the design's 10.67.
        return font.pointSizeF() * dpi / PointsPerInch;
    }
    return font.pixelSize();
}

} // namespace

double WindowScale(const QWidget* window, QSize designClient) {
    const double dpi = dpiOf(window);
    const double design = DesignPointSize * DesignDpi / PointsPerInch;
    double scale = std::max(1.0, pixelSize(QApplication::font(), dpi) / design);
    if (const QScreen* screen = screenOf(window); screen && !designClient.isEmpty()) {
        const QSize room = screen->availableGeometry().size() - FrameAllowance;
        // The tighter direction wins.
        scale = std::min({scale, double(room.width()) / designClient.width(),
                          double(room.height()) / designClient.height()});
    }
    // A screen too small for the design size would give a factor below 1; the layout never
    // shrinks.
    return std::max(1.0, scale);
}

QFont DialogFont(const QWidget* window, double scale) {
    QFont font = QApplication::font();
    // Dividing by the real dpi cancels the conversion back to pixels: at 120 dpi and scale 1 this
    // is 6.4 points, again 10.67 pixels.
    font.setPointSizeF(DesignPointSize * scale * DesignDpi / dpiOf(window));
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace poolwise
