#pragma once

#include "syndicate/Message.h"

#include <QString>
#include <exception>

class QWidget;

namespace poolwise {

// Shows a modal message box owned by `owner` and returns the button chosen.
MessageAnswer ShowMessageBox(QWidget* owner, const Message& message);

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
