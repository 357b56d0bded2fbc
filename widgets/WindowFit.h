#pragma once
// Fitting a window to the desktop's font. Every control keeps the place its
// window gave it at the design font; a fit gives every widget of the window
// the dialog font and every control its place scaled by the window's scale.
// A platform theme may set the desktop's font, per widget class too, and
// its style at any time, also after the windows exist: each window then
// fits itself again.

#include "widgets/Scaled.h"

#include <QRect>
#include <functional>

class QWidget;

namespace poolwise {

// A control's place at the design font, in its parent. A label given no
// size is as wide and high as its text.
void SetDesignPlace(QWidget* control, QRect place);

// A widget whose window sets its font itself keeps that font through fits.
void KeepOwnFont(QWidget* widget);

// Fits the window's controls at `scale`: the dialog font on every widget of
// the window (its menus and drop-down lists too, not its other windows),
// every placed control at its scaled place, labels sized to their texts,
// buttons grown to their captions, group box captions on the frame line,
// and edit boxes drawn by a style that fits them in their place.
void FitControls(QWidget* window, double scale);

// Gives a window whose client area is `designClient` at the design font the
// dialog font of its scale before its controls are made: they are made in
// it, and its first fit need change no control's font.
void SetDialogFontFirst(QWidget* window, QSize designClient);

// Fits a window whose client area is `designClient` at the design font (the
// client is the window itself unless given): its controls as above and the
// client's fixed size. Returns the window's scale, for the window's own steps.
double FitWindow(QWidget* window, QSize designClient, QWidget* client = nullptr);

// Runs `fit` after the desktop's font or style has changed, once the change
// is complete (a theme sets the font for several widget classes in a row),
// and keeps a shown window centred where it was, on the screen.
void FollowDesktop(QWidget* window, std::function<void()> fit);

} // namespace poolwise
