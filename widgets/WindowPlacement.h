#pragma once

class QWidget;

namespace poolwise {

// Places a top-level window at the centre of the screen it is on.
void CentreOnScreen(QWidget* window);

// No close, minimise or maximise box where the window manager honours the hint.
void SetTitleOnlyFrame(QWidget* window);

} // namespace poolwise
