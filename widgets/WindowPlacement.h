#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace poolwise {

// Places a top-level window at the centre of the screen it is on, at the
// size its layout asks for (the fixed-size windows).
void CentreOnScreen(QWidget* window);

// The same for a window the user may resize: at the size it has.
void CentreResizableOnScreen(QWidget* window);

// Moves a top-level window so that its frame's centre is at `centre`, as
// near as the screen's available area allows with the whole frame on it.
void KeepCentreOnScreen(QWidget* window, QPoint centre);

// The window's frame around its client area; before the window is first
// shown its frame is not known yet, and `like`'s (a shown window of the
// program, framed by the same window manager) stands in for it.
QMargins FrameMargins(const QWidget* window, const QWidget* like = nullptr);

// No close, minimise or maximise box where the window manager honours the hint.
void SetTitleOnlyFrame(QWidget* window);

} // namespace poolwise
