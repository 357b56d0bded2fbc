/*
 * Swaps in a Qt message handler for as long as a guard object lives. A fatal message ends the
 * process with a short text and status 1; the others are queued and replayed in order of arrival
 * by the destructor. The queue and the earlier handler are shared globals, so only one guard may
 * live at a time.
 */
#include "app/DisplayFailure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace poolwise {
namespace {

struct HeldMessage {
    QtMsgType type;
    // The context's texts are copied: they need not outlive the call.
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

QtMessageHandler previous = nullptr;
std::vector<HeldMessage> held;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Only the platform's start fails fatally here: no display to show on.
        const QByteArray display = qgetenv("DISPLAY");
        const std::string named =
            display.isEmpty() ? std::string() : " (DISPLAY=" + display.toStdString() + ")";
        std::fprintf(stderr,
                     "poolwise: cannot reach the display to show its windows on%s.\n"
                     "Run it from a desktop session, or under a virtual display:\n"
                     "    xvfb-run -a poolwise\n",
                     named.c_str());
        std::fflush(stderr);
        // Runs no destructors or atexit handlers and may leave streams unwritten, hence the flush
        // just before.
        std::_Exit(1);
    }
    held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

DisplayFailureExit::DisplayFailureExit() {
    held.clear();
    previous = qInstallMessageHandler(onMessage);
}

DisplayFailureExit::~DisplayFailureExit() {
    // Restored before the replay, or a message logged during it would be appended to the vector
    // being walked.
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        if (previous) {
            previous(message.type, context, message.text);
        } else {
            qt_message_output(message.type, context, message.text);
        }
    }
    held.clear();
}

} // namespace poolwise
