#pragma once
// Windows that make their controls when first polished: before they first
// show or are measured, rather than at start-up. Qt asks every new widget
// to polish itself at the first turn of the event loop; a window whose
// controls are not made yet lets that pass, and is polished when needed.

#include <QEvent>

namespace poolwise {

// For a window's event(): runs `make` on the window's first polish while
// `made` is false. True when the event is taken (the window's event() then
// returns true without passing it on).
template <typename Make> bool MakeControlsOnFirstPolish(QEvent* event, bool made, Make&& make) {
    if (made) {
        return false;
    }
    if (event->type() == QEvent::PolishRequest) {
        return true;
    }
    if (event->type() == QEvent::Polish) {
        make();
    }
    return false;
}

} // namespace poolwise
