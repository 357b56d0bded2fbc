#pragma once
// The program's look. The windows are laid out in pixels for a design font
// of 8 points at 96 dots per inch. Where the desktop's font is larger, each
// window scales its places and its font by the same factor, as the original
// toolkit's scaled forms did; at the design font nothing moves.

#include <QFont>
#include <QSize>

class QWidget;

namespace poolwise {

inline constexpr double DesignPointSize = 8;

// How much larger than the design font the desktop's font (the application
// font, as the platform theme sets it) is: 1 at the design font or below. A
// window whose client area is `designClient` at the design font is never
// scaled past what the screen it is on can show.
double WindowScale(const QWidget* window, QSize designClient);

// The dialog font of a window at `scale`: the desktop's face at the design
// size times the scale, with every property set, so that no font a platform
// theme sets per widget class replaces any part of it.
QFont DialogFont(const QWidget* window, double scale);

} // namespace poolwise
