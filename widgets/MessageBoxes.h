#pragma once

#include "syndicate/Message.h"

#include <QString>
#include <exception>

class QWidget;

namespace poolwise {

// Shows a modal message box owned by `owner` and returns the button chosen.
MessageAnswer ShowMessageBox(QWidget* owner, const Message& message);

// `text` with a place to break a line at least every few characters, so a
// long file name without spaces wraps instead of widening the box past the
// screen. The breaks are zero-width spaces: nothing shows.
QString Wrappable(const QString& text);

// The application's error box: the text followed by a full stop, titled "Pool-Wise".
void ShowApplicationError(QWidget* owner, const QString& text);

// Runs a window handler so that nothing it throws reaches the event loop.
template <typename Handler> void RunHandler(QWidget* owner, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowApplicationError(owner, QString::fromUtf8(error.what()));
    } catch (...) {
        ShowApplicationError(owner, QStringLiteral("Unknown error"));
    }
}

} // namespace poolwise
