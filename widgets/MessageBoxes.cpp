/*
 * Shows the program's messages as modal Qt boxes. ShowMessageBox translates the message's icon and
 * buttons to Qt's, runs the box, and translates the pressed button back. ShowApplicationError is
 * the shorter path for a bare error text, with no answer to return. Both show their texts as plain
 * text.
 */
#include "widgets/MessageBoxes.h"

#include "widgets/QtText.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace poolwise {
namespace {

QMessageBox::Icon iconFor(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only by a value outside the enumerators; the box then has no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsFor(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MessageAnswer answerFor(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

QString Wrappable(const QString& text) {
    constexpr qsizetype LongestUnbroken = 40;
    QString wrappable;
    // Room for one break per 40 characters, the most the loop can add, so the string need not
    // grow.
    wrappable.reserve(text.size() + text.size() / LongestUnbroken);
    qsizetype run = 0;
    for (const QChar c : text) {
        // A space or slash restarts the count and is itself counted as 1 below. In an unbroken run
        // of 100 letters, breaks go in before the 41st and the 81st.
        if (c.isSpace() || c == QLatin1Char('/')) {
            run = 0;
        } else if (run == LongestUnbroken && !c.isLowSurrogate()) {
            wrappable += QChar(0x200B);
            run = 0;
        }
        wrappable += c;
        ++run;
    }
    return wrappable;
}

MessageAnswer ShowMessageBox(QWidget* owner, const Message& message) {
    QMessageBox box(iconFor(message.icon), fromUtf8(message.title), fromUtf8(message.text),
                    buttonsFor(message.buttons), owner);
    // Names in messages are the user's text, never markup.
    box.setTextFormat(Qt::PlainText);
    // Without a detail, no informative text is set and the box shows the main text alone.
    if (!message.detail.empty()) {
        box.setInformativeText(Wrappable(fromUtf8(message.detail)));
        // The detail names a file: the user's text as well.
        if (auto* detail = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            // The box's own text format is not relied on for this label, which exists only after
            // setInformativeText, hence the lookup here.
            detail->setTextFormat(Qt::PlainText);
        }
    }
    const int chosen = box.exec();
    // Closing a Yes/No question from outside gives No, as Escape does there.
    if (message.buttons == MessageButtons::YesNo && chosen != QMessageBox::Yes) {
        return MessageAnswer::No;
    }
    return answerFor(chosen);
}

void ShowApplicationError(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text + '.',
                    QMessageBox::Ok, owner);
    // Error texts may quote names or contain angle brackets, which automatic format detection
    // could take for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace poolwise
