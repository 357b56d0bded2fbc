#pragma once
// The help module's interface, loaded when help is first asked for (see
// Module.h): the module alone links Qt Help, which reads the compiled help
// file (poolwise.qch), so that starting the program loads neither it nor
// the SQL library it reads the file with.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

namespace poolwise::help {

inline constexpr char HelpBookModule[] = "poolwise-help";

// The page registered for a topic, or why it cannot be shown.
struct TopicPage {
    bool found = false; // only a reader finds a page
    QUrl url;
    QUrl contents;   // the help file's list of pages, else the page itself
    QString problem; // plain text naming the file, when not found
};

class HelpBookReader {
public:
    virtual ~HelpBookReader() = default;
    // Finds the page registered for `topic` in the help file at `helpPath`.
    // Each help file is opened once and stays open until the application
    // ends.
    virtual TopicPage findTopic(const QString& helpPath, int topic) = 0;
    // A file of the help file at `helpPath` (a page, a style sheet, a
    // picture); empty when it has none or is not open.
    virtual QByteArray fileData(const QString& helpPath, const QUrl& url) = 0;

protected:
    HelpBookReader() = default;
    HelpBookReader(const HelpBookReader&) = default;
    HelpBookReader& operator=(const HelpBookReader&) = default;
};

} // namespace poolwise::help

// The version after the slash changes whenever the interface does.
#define POOLWISE_HELP_BOOK_READER_IID "org.poolwise.HelpBookReader/1"
Q_DECLARE_INTERFACE(poolwise::help::HelpBookReader, POOLWISE_HELP_BOOK_READER_IID)
