// The help module: the compiled help file (poolwise.qch) read through Qt
// Help.

#include "widgets/HelpBookReader.h"
#include "widgets/HelpBookScratch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QPointer>
#include <QTemporaryDir>

namespace poolwise::help {
namespace {

// A path as a problem page shows it. One too long to read keeps its start and
// its end, with the file's name: laid out whole as one word, a path of a
// megabyte holds the window up for minutes.
QString shownPath(const QString& path) {
    constexpr qsizetype Kept = 120; // characters at each end
    if (path.size() <= 2 * Kept + 1) {
        return path;
    }
    return path.left(Kept) + QChar(0x2026) + path.right(Kept);
}

// The open help files of the application. Qt Help keeps its register of
// help files in a collection file that it writes to; that file lives in a
// temporary directory, since the data directory may be read-only. Owned by
// the application object, so the engines close and the directory goes when
// the application ends (SIGTERM and SIGINT included: widgets/QuitOnSignals.h).
class Library : public QObject {
public:
    explicit Library(QObject* parent) : QObject(parent), collections_(ScratchFolderTemplate()) {}

    ~Library() override {
        // The engines hold their collection files open: close them before
        // the temporary directory is removed.
        qDeleteAll(engines_);
        engines_.clear();
    }

    // The engine reading `helpPath` when it is open already.
    QHelpEngineCore* openEngine(const QString& helpPath) const { return engines_.value(helpPath); }

    // The engine reading `helpPath`, or null with `problem` set.
    QHelpEngineCore* engineFor(const QString& helpPath, QString& problem) {
        if (QHelpEngineCore* engine = openEngine(helpPath)) {
            return engine;
        }
        if (helpPath.isEmpty()) {
            problem = QStringLiteral("No help file has been named.");
            return nullptr;
        }
        if (!QFileInfo(helpPath).isFile()) {
            problem =
                QStringLiteral("The help file could not be found:\n%1").arg(shownPath(helpPath));
            return nullptr;
        }
        if (!collections_.isValid()) {
            problem = QStringLiteral("A temporary folder for reading the help file could not be "
                                     "made (%1). The help file is:\n%2")
                          .arg(collections_.errorString(), shownPath(helpPath));
            return nullptr;
        }
        const QString collection =
            collections_.filePath(QStringLiteral("help-%1.qhc").arg(engines_.size()));
        auto* engine = new QHelpEngineCore(collection, nullptr);
        engine->setReadOnly(false); // a read-only engine cannot register the file
        if (!engine->setupData() || !engine->registerDocumentation(helpPath)) {
            problem = QStringLiteral("The help file could not be read (%1):\n%2")
                          .arg(engine->error(), shownPath(helpPath));
            delete engine;
            return nullptr;
        }
        engines_.insert(helpPath, engine);
        return engine;
    }

private:
    QTemporaryDir collections_;
    QHash<QString, QHelpEngineCore*> engines_;
};

QPointer<Library>& libraryInstance() {
    static QPointer<Library> instance;
    return instance;
}

Library& library() {
    QPointer<Library>& instance = libraryInstance();
    if (!instance) {
        instance = new Library(QCoreApplication::instance());
    }
    return *instance;
}

class HelpBookFiles : public QObject, public HelpBookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID POOLWISE_HELP_BOOK_READER_IID)
    Q_INTERFACES(poolwise::help::HelpBookReader)

public:
    TopicPage findTopic(const QString& helpPath, int topic) override {
        TopicPage page;
        QHelpEngineCore* engine = library().engineFor(helpPath, page.problem);
        if (!engine) {
            return page;
        }
        const QList<QHelpLink> links = engine->documentsForIdentifier(QString::number(topic));
        if (links.isEmpty()) {
            page.problem = QStringLiteral("The help file has no page for topic %1:\n%2")
                               .arg(topic)
                               .arg(shownPath(helpPath));
            return page;
        }
        page.found = true;
        page.url = links.constFirst().url;
        const QUrl contents = page.url.resolved(QUrl(QStringLiteral("index.html")));
        page.contents = engine->findFile(contents).isValid() ? contents : page.url;
        return page;
    }

    QByteArray fileData(const QString& helpPath, const QUrl& url) override {
        const Library* open = libraryInstance();
        QHelpEngineCore* engine = open ? open->openEngine(helpPath) : nullptr;
        return engine ? engine->fileData(url) : QByteArray();
    }
};

} // namespace
} // namespace poolwise::help

#include "HelpBookFiles.moc"
