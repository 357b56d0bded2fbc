// The help book on the main window: Contents from its button and its menu
// item, the topic chosen by the entry-check state, the focus afterwards, help
// windows of their own per owner, the help file missing or wrong, and
// CloseAllHelp.

#include "MainWindowHarness.h"
#include "syndicate/SharedState.h"
#include "widgets/HelpBook.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

using poolwise::testing::MainWindowHarness;
using poolwise::testing::ModalAnswerer;
namespace help = poolwise::help;

namespace {

// The macro has to expand to a string literal, because QStringLiteral works only on one. The
// directory of this file also serves as the data directory in the settings, so the built file must
// be called poolwise.qch for the program to find it there.
const QString BuiltHelpFile = QStringLiteral(POOLWISE_BUILT_HELP_FILE);

// Looks only at direct children, so a help window that belongs to a dialog below this owner is not
// mistaken for the owner's own. A closed window that still exists is found too, which lets the
// tests check that it is used again. Null means that none has been made yet.
QWidget* helpWindowOf(QWidget* owner) {
    return owner->findChild<QWidget*>(QStringLiteral("HelpWindow"), Qt::FindDirectChildrenOnly);
}

// Null as long as the owner has no help window, so the helpers below give an empty string instead
// of following a null pointer.
QTextBrowser* helpBrowserOf(QWidget* owner) {
    QWidget* window = helpWindowOf(owner);
    return window ? window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser")) : nullptr;
}

// The page a help window shows: its file name within the help book.
QString shownPage(QWidget* owner) {
    QTextBrowser* browser = helpBrowserOf(owner);
    return browser ? browser->source().fileName() : QString();
}

QString shownTitle(QWidget* owner) {
    QTextBrowser* browser = helpBrowserOf(owner);
    return browser ? browser->documentTitle() : QString();
}

// Gives the targets in reading order, each once. The document splits a link into several fragments
// where its formatting changes, and each fragment carries the same target, hence the check for one
// already listed.
QStringList linksOf(const QTextDocument* document) {
    QStringList links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href)) {
                links << href;
            }
        }
    }
    return links;
}

// A picture stands in the text as a fragment with an image format, and the name in that format is
// the key under which the document is asked for the picture.
QStringList imagesOf(const QTextDocument* document) {
    QStringList images;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                images << format.toImageFormat().name();
            }
        }
    }
    return images;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, a slot ending in _data first
// supplying the rows for the test it is named after. initTestCase runs once before them all and
// cleanup after each test and row, so the two settings directories are shared while the help
// windows are not.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // First, so that its window is the program's first help window.
    void theFirstHelpWindowTakesTheKeys();
    void contentsWithoutSettingsSaysHelpIsMissing_data();
    void contentsWithoutSettingsSaysHelpIsMissing();
    void contentsOpensTheMainWindowTopicInOneReusedWindow();
    void afterAFailedEntryContentsOpensTheEntryTopicAndRefocusesTheBox();
    void withoutEntryFaultOnlyTheButtonRefocuses();
    void everyTopicOpensItsPage_data();
    void everyTopicOpensItsPage();
    void linksStylesAndPicturesComeFromTheHelpFile();
    void keyboardFollowsALinkAndBackReturns();
    void problemsAreReportedInsideTheHelpWindow();
    void aLongPathIsShownShortened();
    void helpOwnedByAModalDialogTakesInput();
    void closeAllHelpClosesEveryHelpWindow();

private:
    // Kept out of the slots section, or Qt Test would take it for a test.
    void activate(QWidget* window);

    // Nothing may be written here: a program started on this directory must find no poolwise.ini.
    QTemporaryDir noSettings_;
    // Gets a poolwise.ini in initTestCase that names the directory of the built help file.
    QTemporaryDir withSettings_;
    QString startDir_;
};

void HelpTest::initTestCase() {
    // Checked first, since the later tests would otherwise fail with messages about windows and
    // pages. The path is printed to show which file has to be built.
    QVERIFY2(QFile::exists(BuiltHelpFile), qPrintable(BuiltHelpFile));
    QVERIFY(noSettings_.isValid());
    QVERIFY(withSettings_.isValid());
    QFile ini(withSettings_.filePath(QStringLiteral("poolwise.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    const QString dataDir = QFileInfo(BuiltHelpFile).absolutePath();
    ini.write(QStringLiteral("[Poolwise]\nDataDir=%1\n").arg(dataDir).toUtf8());
    // Closing writes out what is still buffered, so the programs started later read the whole
    // file.
    ini.close();
    startDir_ = QDir::currentPath();
}

void HelpTest::cleanup() {
    // Runs after a failed test as well, where the macros return early and would leave a help
    // window open to take the focus from the next test.
    help::CloseAllHelp();
    QDir::setCurrent(startDir_); // the settings make the data directory current
}

// A failed check returns from this helper only. The test is marked as failed, but the caller
// carries on with its next line.
void HelpTest::activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void HelpTest::theFirstHelpWindowTakesTheKeys() {
    MainWindowHarness w{{.settingsDir = withSettings_.path()}};
    const auto& form = w.form;
    // Sent to the native window rather than to a widget, so the key takes the way of a real key
    // press, through shortcuts and focus.
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(helpWindowOf(form.get()) && helpWindowOf(form.get())->isVisible());
    QWidget* window = helpWindowOf(form.get());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTextBrowser* browser = helpBrowserOf(form.get());
    // The browser has the focus without a click or a Tab, which is what makes the Page Down below
    // work.
    QCOMPARE(QApplication::focusWidget(), browser);

    // Low enough for the page to scroll.
    window->resize(window->width(), 160);
    QScrollBar* bar = browser->verticalScrollBar();
    // The range of the scroll bar follows only when the page has been laid out again for the new
    // height, so it is waited for.
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // The key goes to the window, not to the browser. The page moves only if the window passes its
    // keys on to the text.
    QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
    QTRY_VERIFY(bar->value() > 0);
}

void HelpTest::contentsWithoutSettingsSaysHelpIsMissing_data() {
    QTest::addColumn<bool>("fromButton");
    QTest::addColumn<QByteArray>("settings"); // empty: no settings file
    const QByteArray helpDir = QFile::encodeName(QFileInfo(BuiltHelpFile).absolutePath());
    QTest::newRow("Contents button") << true << QByteArray();
    QTest::newRow("Help > Contents") << false << QByteArray();
    // What no file system could hold is no data directory: as no settings.
    QTest::newRow("a 1 MB data directory") << true << "DataDir=/" + QByteArray(1 << 20, 'x') + "\n";
    // The part before the NUL is the real help directory, so a reader that stopped at the NUL
    // would find the help file and the test would fail. The length 12 is given because the text
    // starts with the NUL: one byte for it, ten for "/elsewhere" and one for the line end.
    QTest::newRow("a NUL in the data directory")
        << true << "DataDir=" + helpDir + QByteArray("\0/elsewhere\n", 12);
}

void HelpTest::contentsWithoutSettingsSaysHelpIsMissing() {
    QFETCH(bool, fromButton);
    QFETCH(QByteArray, settings);
    QTemporaryDir settingsDir;
    QVERIFY(settingsDir.isValid());
    // The file object lives only in this block, so its contents are on disk before the harness
    // below reads them.
    if (!settings.isEmpty()) {
        QFile ini(settingsDir.filePath(QStringLiteral("poolwise.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        QCOMPARE(ini.write(settings), settings.size());
    }
    MainWindowHarness w{
        {.settingsDir = settings.isEmpty() ? noSettings_.path() : settingsDir.path()}};
    const auto& form = w.form;
    // Tells a refused data directory from one that was taken and merely holds no help file: the
    // path must be empty, not just useless.
    QCOMPARE(QString::fromStdString(w.state.HelpPath), QString());

    // In place before the button or menu item is used, since the message comes up in answer to
    // that.
    ModalAnswerer answerer;
    if (fromButton) {
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button8")), Qt::LeftButton);
    } else {
        form->findChild<QAction*>(QStringLiteral("Contents1"))->trigger();
    }
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.seen().front().title, QStringLiteral("Whoops"));
    QCOMPARE(answerer.seen().front().text,
             QStringLiteral("There was a problem trying to open the help system.\n"
                            "Try re-installing Poolwise to correct this problem."));
    QCOMPARE(answerer.seen().front().icon, QMessageBox::Warning);
    // No window may have been made at all; a hidden one would fail here too.
    QVERIFY(!helpWindowOf(form.get()));
}

void HelpTest::contentsOpensTheMainWindowTopicInOneReusedWindow() {
    MainWindowHarness w{{.settingsDir = withSettings_.path()}};
    const auto& form = w.form;
    QCOMPARE(QString::fromStdString(w.state.HelpPath),
             QFileInfo(BuiltHelpFile).absolutePath() + QStringLiteral("/poolwise.qch"));

    form->findChild<QAction*>(QStringLiteral("Contents1"))->trigger();
    // The window must exist as soon as the action returns; only its appearing on screen is waited
    // for.
    QWidget* window = helpWindowOf(form.get());
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    // It is a child of the form by ownership, yet a window of its own on the screen.
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowTitle(), QStringLiteral("Poolwise Help"));
    QCOMPARE(shownPage(form.get()), QStringLiteral("main-window.html"));
    QCOMPARE(shownTitle(form.get()), QStringLiteral("The main window"));
    // The page is served out of the help file, not read from a loose file on disk.
    QCOMPARE(helpBrowserOf(form.get())->source().scheme(), QStringLiteral("qthelp"));

    // The pointer is used again after this, which works because closing only hides the window. The
    // same pointer and a count of one then show that the second opening made no new window.
    window->close();
    w.activate();
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button8")), Qt::LeftButton);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(helpWindowOf(form.get()), window);
    QCOMPARE(form->findChildren<QWidget*>(QStringLiteral("HelpWindow")).size(), 1);
    QCOMPARE(shownPage(form.get()), QStringLiteral("main-window.html"));
}

void HelpTest::afterAFailedEntryContentsOpensTheEntryTopicAndRefocusesTheBox() {
    MainWindowHarness w{{.settingsDir = withSettings_.path()}};
    const auto& form = w.form;
    w.click("Button4"); // a member, so that the number boxes show
    QTRY_VERIFY(w.child("TabControl1")->isVisible());
    QComboBox* box = w.box(1);
    QPushButton* about = w.button("Button9");
    QPushButton* contents = w.button("Button8");

    ModalAnswerer answerer;
    // The 0 is refused when Tab leaves the box. That gives one message and sets EntryFault to 1,
    // the number of the box.
    w.typeInto(1, QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.seen().front().title, QStringLiteral("Whoops!"));
    QCOMPARE(w.state.EntryFault, 1);
    w.activate();
    // Asks the form, not the application, for the focus. The form remembers its focus widget while
    // another window is active, so the same check works below when the help window has the keys.
    QCOMPARE(form->focusWidget(), box);

    // Going to the About button passes over the check, so the focus can leave
    // the failing box without a message; help then brings it back.
    about->setFocus();
    QCOMPARE(form->focusWidget(), about);
    form->findChild<QAction*>(QStringLiteral("Contents1"))->trigger();
    QTRY_VERIFY(helpWindowOf(form.get()) && helpWindowOf(form.get())->isVisible());
    QCOMPARE(shownPage(form.get()), QStringLiteral("entry-errors.html"));
    QCOMPARE(shownTitle(form.get()), QStringLiteral("Entry errors"));
    // The menu item has moved the focus from the About button back to the failing box, although
    // the help window is now in front.
    QCOMPARE(form->focusWidget(), box);

    w.activate();
    QTest::mouseClick(contents, Qt::LeftButton);
    QCOMPARE(shownPage(form.get()), QStringLiteral("entry-errors.html"));
    QCOMPARE(form->focusWidget(), box);
    QCOMPARE(answerer.count(), 1); // no further entry message on the way
}

// Separates the two state fields. EntryFault at 0 selects the main window topic even though
// EntryError names box 1, the menu item leaves the focus on the button that had it, and the
// Contents button sends it to box 1.
void HelpTest::withoutEntryFaultOnlyTheButtonRefocuses() {
    MainWindowHarness w{{.settingsDir = withSettings_.path()}};
    const auto& form = w.form;
    w.click("Button4"); // a member, so that the number boxes show
    QTRY_VERIFY(w.child("TabControl1")->isVisible());
    // A box was named by a check that showed nothing, so no fault is reported.
    w.state.EntryError = 1;
    w.state.EntryFault = 0;

    QPushButton* load = w.button("Button2");
    load->setFocus();
    w.use("Contents1");
    QTRY_VERIFY(helpWindowOf(form.get()) && helpWindowOf(form.get())->isVisible());
    QCOMPARE(shownPage(form.get()), QStringLiteral("main-window.html"));
    QCOMPARE(form->focusWidget(), load);

    w.activate();
    w.click("Button8");
    QCOMPARE(shownPage(form.get()), QStringLiteral("main-window.html"));
    QCOMPARE(form->focusWidget(), w.box(1));
}

// Pairs each topic number with its page and title. A page renamed in the help book has to be
// changed here and in the other tests that name it.
void HelpTest::everyTopicOpensItsPage_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("20") << 20 << "main-window.html"  << "The main window";
    QTest::newRow("21") << 21 << "draw-window.html"  << "Checking this week's draw";
    QTest::newRow("30") << 30 << "simulation.html"   << "The imaginary lottery";
    QTest::newRow("82") << 82 << "entry-errors.html" << "Entry errors";
    // clang-format on
}

void HelpTest::everyTopicOpensItsPage() {
    QFETCH(int, topic);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QWidget owner;
    help::ShowHelpTopic(&owner, BuiltHelpFile, topic);
    // Visible at once, without waiting, and although the owner itself is never shown.
    QVERIFY(helpWindowOf(&owner)->isVisible());
    QCOMPARE(shownPage(&owner), page);
    QCOMPARE(shownTitle(&owner), title);
}

void HelpTest::linksStylesAndPicturesComeFromTheHelpFile() {
    QWidget owner;
    help::ShowHelpTopic(&owner, BuiltHelpFile, 20);
    QTextBrowser* browser = helpBrowserOf(&owner);

    // Every page reached by a link shows, and its own links lead to pages too.
    QStringList toVisit{browser->source().toString()};
    QStringList visited;
    while (!toVisit.isEmpty()) {
        const QUrl url(toVisit.takeFirst());
        // Opened before the check for a visited page, so an address queued again with another
        // fragment is still opened. The checks of links, headings and pictures run once for each
        // page.
        browser->setSource(url);
        const QString page = url.adjusted(QUrl::RemoveFragment).toString();
        QVERIFY2(browser->source() == url, qPrintable(url.toString()));
        QVERIFY2(!browser->documentTitle().isEmpty(), qPrintable(page));
        QVERIFY2(browser->toPlainText().size() > 300, qPrintable(page));
        if (visited.contains(page)) {
            continue;
        }
        // Entered before the links are read, so a link to a place on the same page is not queued.
        visited << page;
        for (const QString& href : linksOf(browser->document())) {
            // Links are relative to the page they stand on. A target outside the help book would
            // have another scheme and fail the next line.
            const QUrl target = url.resolved(QUrl(href));
            QCOMPARE(target.scheme(), QStringLiteral("qthelp"));
            if (!visited.contains(target.adjusted(QUrl::RemoveFragment).toString())) {
                toVisit << target.toString();
            }
        }

        // The style sheet from the help file sets the heading's colour.
        bool sawHeading = false;
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            if (block.blockFormat().headingLevel() == 1) {
                QCOMPARE(block.charFormat().foreground().color(), QColor(0x17, 0x42, 0x7a));
                sawHeading = true;
            }
        }
        QVERIFY2(sawHeading, qPrintable(page));

        // The pictures come from the help file too.
        for (const QString& image : imagesOf(browser->document())) {
            // The document may hand back a picture already decoded or its raw bytes, depending on
            // how it was loaded, so each form is turned into an image before the test for null.
            const QVariant data =
                browser->document()->resource(QTextDocument::ImageResource, QUrl(image));
            QImage picture;
            if (data.userType() == QMetaType::QPixmap) {
                picture = data.value<QPixmap>().toImage();
            } else if (data.userType() == QMetaType::QImage) {
                picture = data.value<QImage>();
            } else {
                picture = QImage::fromData(data.toByteArray());
            }
            QVERIFY2(!picture.isNull(), qPrintable(page + QLatin1Char(' ') + image));
        }
    }
    // Six pages, and the odds, the chart, copying and printing, the ledger
    // and the ledger out and in.
    QCOMPARE(visited.size(), 11);
}

void HelpTest::keyboardFollowsALinkAndBackReturns() {
    QWidget owner;
    help::ShowHelpTopic(&owner, BuiltHelpFile, 82);
    QWidget* window = helpWindowOf(&owner);
    activate(window);
    QTextBrowser* browser = helpBrowserOf(&owner);
    browser->setFocus();

    // The first link of every page is Contents.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    QTRY_COMPARE(browser->source().fileName(), QStringLiteral("index.html"));
    auto* back = window->findChild<QToolButton*>(QStringLiteral("HelpBack"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser->source().fileName(), QStringLiteral("entry-errors.html"));

    // The Contents button inside the help window leads to the index page, whereas Contents on the
    // main window opens the main window topic.
    QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("HelpContents")),
                      Qt::LeftButton);
    QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
}

void HelpTest::problemsAreReportedInsideTheHelpWindow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "gone" is never made, so neither the file nor its directory exists.
    const QString missing = dir.filePath(QStringLiteral("gone/poolwise.qch"));
    const QString notHelp = dir.filePath(QStringLiteral("poolwise.qch"));
    QFile junk(notHelp);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a help file");
    junk.close();

    QWidget owner;
    struct Case {
        QString path;
        int topic;
        QString says;
    };
    const Case cases[] = {
        {missing, 20, QStringLiteral("could not be found")},
        {notHelp, 20, QStringLiteral("could not be read")},
        {BuiltHelpFile, 99, QStringLiteral("no page for topic 99")},
    };
    // One owner serves all cases, so each message also has to replace the one before it in the
    // same window.
    for (const Case& c : cases) {
        help::ShowHelpTopic(&owner, c.path, c.topic);
        QVERIFY(helpWindowOf(&owner)->isVisible());
        const QString text = helpBrowserOf(&owner)->toPlainText();
        QVERIFY2(text.contains(c.path), qPrintable(text));
        QVERIFY2(text.contains(c.says), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Help is not available")), qPrintable(text));
    }

    // The same window then shows a page again.
    help::ShowHelpTopic(&owner, BuiltHelpFile, 21);
    QCOMPARE(shownPage(&owner), QStringLiteral("draw-window.html"));
    QVERIFY(!helpBrowserOf(&owner)->toPlainText().contains(QStringLiteral("not available")));
    QCOMPARE(owner.findChildren<QWidget*>(QStringLiteral("HelpWindow")).size(), 1);
}

// Laid out whole, a path of a megabyte would hold the window up for minutes.
void HelpTest::aLongPathIsShownShortened() {
    const QString start = QStringLiteral("/poolwise-") + QString(100, QLatin1Char('a'));
    // The path has 110 + 1,048,576 + 13 characters, of which the shown text may keep fewer than
    // 1000 and must still hold the first 110 and the file name.
    const QString path =
        start + QString(1 << 20, QLatin1Char('x')) + QStringLiteral("/poolwise.qch");
    QWidget owner;
    QElapsedTimer timer;
    timer.start();
    help::ShowHelpTopic(&owner, path, 20);
    QVERIFY(helpWindowOf(&owner)->isVisible());
    const QString text = helpBrowserOf(&owner)->toPlainText();
    // Taken after the window is shown and its text read, so both count towards the five seconds.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(text.contains(QStringLiteral("could not be found")), qPrintable(text.left(500)));
    QVERIFY2(text.size() < 1000, qPrintable(QString::number(text.size())));
    // Its start and its file name are there to see.
    QVERIFY(text.contains(start));
    QVERIFY(text.contains(QStringLiteral("xxx/poolwise.qch")));
}

void HelpTest::helpOwnedByAModalDialogTakesInput() {
    QDialog dialog;
    bool checked = false;
    // Queued before exec, so it runs inside the dialog's own event loop, when the dialog is
    // already modal and blocks windows that do not belong to it.
    QTimer::singleShot(0, &dialog, [&] {
        help::ShowHelpTopic(&dialog, BuiltHelpFile, 21);
        QWidget* window = helpWindowOf(&dialog);
        if (window && QTest::qWaitForWindowActive(window)) {
            // Input through the window system, which drops it for a blocked window.
            QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
            // Recorded in a flag, since a failed check in here would return from the lambda alone
            // and skip the reject below. The page can still be read after Escape has hidden the
            // window.
            checked = !window->isVisible() && shownPage(&dialog) == "draw-window.html";
        }
        // Called whatever happened before, or exec would never return.
        dialog.reject();
    });
    dialog.exec();
    QVERIFY(checked);
}

void HelpTest::closeAllHelpClosesEveryHelpWindow() {
    MainWindowHarness w{{.settingsDir = withSettings_.path()}};
    const auto& form = w.form;
    QDialog other;
    form->findChild<QAction*>(QStringLiteral("Contents1"))->trigger();
    help::ShowHelpTopic(&other, BuiltHelpFile, 30);
    QWidget* mainHelp = helpWindowOf(form.get());
    QWidget* otherHelp = helpWindowOf(&other);
    QVERIFY(mainHelp && otherHelp && mainHelp != otherHelp);
    QVERIFY(mainHelp->isVisible() && otherHelp->isVisible());

    help::CloseAllHelp();
    QVERIFY(!mainHelp->isVisible());
    QVERIFY(!otherHelp->isVisible());

    // Closing everything leaves the windows usable: this owner gets its old window back, and the
    // main window's help stays hidden.
    help::ShowHelpTopic(&other, BuiltHelpFile, 30);
    QCOMPARE(helpWindowOf(&other), otherHelp);
    QVERIFY(otherHelp->isVisible());
    QVERIFY(!mainHelp->isVisible());
}

// Supplies main with an application object. The moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
