#pragma once
// What the file-command window tests share: an answerer for the window's own
// file dialogs, and files read, written and made for them.

#include "syndicate/SyndicateFile.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

namespace poolwise::testing {

// Answers the window's file dialogs: the next scripted path is chosen, an
// empty one cancels; with nothing scripted a dialog is cancelled.
class FileDialogAnswerer : public QObject {
public:
    FileDialogAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

    void choose(const QString& path) { script_.push_back(path); }
    // Runs when the next dialog is first seen, before it is answered.
    void whileShown(std::function<void(QFileDialog*)> action) { action_ = std::move(action); }
    // Runs as each dialog is answered, once the choice is made.
    void onAnswer(std::function<void()> action) { onAnswer_ = std::move(action); }
    void cancel() { script_.push_back(QString()); }
    const QStringList& seen() const { return seen_; }

private:
    void poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (busy_ || !dialog || !dialog->isVisible()) {
            return;
        }
        if (action_) {
            auto action = std::move(action_);
            action_ = nullptr;
            action(dialog);
        }
        const QString path = script_.empty() ? QString() : script_.front();
        const QString selected = dialog->selectedFiles().value(0);
        // A relative name is taken in the folder the dialog shows.
        const bool settled = QDir::isAbsolutePath(path)
                                 ? selected.startsWith(path)
                                 : selected.endsWith(QLatin1Char('/') + path);
        if (!path.isEmpty() && !settled) {
            // Typed into the name box, as a user would; selectFile() leaves a
            // name box that has the focus alone. Checked on the next round, as
            // the folder being read may still change the choice.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name) {
                name->setText(path);
            } else {
                dialog->selectFile(path);
            }
            return;
        }
        busy_ = true; // accept() may run the overwrite question's own loop
        seen_ << dialog->objectName();
        if (!script_.empty()) {
            script_.pop_front();
        }
        if (onAnswer_) {
            onAnswer_();
        }
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept()
        }
        busy_ = false;
    }

    QTimer timer_;
    std::function<void(QFileDialog*)> action_;
    std::function<void()> onAnswer_;
    std::deque<QString> script_;
    QStringList seen_;
    bool busy_ = false;
};

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray bytesOf(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The one-member example file: Ann with 1 to 6.
inline QByteArray annFile() {
    NumberTable table{};
    table[0] = {0, 1, 2, 3, 4, 5};
    return bytesOf(WriteSyndicateFile({"Ann"}, table));
}

} // namespace poolwise::testing
