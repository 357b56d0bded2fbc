#pragma once
// Topics of a compiled help file (poolwise.qch), read through Qt Help.

#include <QString>
#include <QUrl>

class QHelpEngineCore;

namespace poolwise::help {

// The page registered for a topic, or why it cannot be shown.
struct TopicPage {
    QHelpEngineCore* engine = nullptr; // null when the page cannot be shown
    QUrl url;
    QString problem; // plain text naming the file, when `engine` is null
};

// Finds the page registered for `topic` in the help file at `helpPath`.
// Each help file is opened once and stays open until the application ends.
TopicPage FindTopic(const QString& helpPath, int topic);

} // namespace poolwise::help
