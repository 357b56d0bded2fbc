// Every write the program makes, made where it cannot finish: on a full disk
// and in a read-only folder. Each time the old file stays byte for byte, the
// message names the file and the system's reason, and the program goes on
// as it was.

#include "FailingFolder.h"
#include "FileTestSupport.h"
#include "MainWindowHarness.h"
#include "NextModal.h"
#include "widgets/NumberBox.h"
#include "widgets/PrintSheet.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace poolwise::testing {
// Chooses both how the test prepares (draw or no draw, print dialog or file dialog) and which
// control it sets off. The data table pairs the six values with two kinds of failure, which gives
// twelve runs.
enum class WritePath { Save, SaveOnQuit, ResultsText, ResultsCsv, PrintSyndicate, PrintResults };
} // namespace poolwise::testing

// QtTest keeps table cells as QVariant, so types used in addColumn and QFETCH must be declared to
// the meta-type system. The macro specialises a template of Qt's, hence its place outside the
// namespace.
Q_DECLARE_METATYPE(poolwise::testing::WritePath)
Q_DECLARE_METATYPE(poolwise::testing::FailingFolder::Kind)

namespace poolwise::testing {
namespace {

// The draw 1 2 3 4 5 6, bonus 7, checked in the draw window: Ann matches three.
void checkTheDraw(TForm4& draw) {
    // Items count from 0 while the boxes count from 1: ComboBox1 gets item 0 and ComboBox7, the
    // bonus, gets item 6, so the numbers drawn are 1 to 7 in order.
    for (int box = 1; box <= 7; ++box) {
        draw.findChild<NumberBox*>(QStringLiteral("ComboBox%1").arg(box))->setChosenItem(box - 1);
    }
    QTest::mouseClick(draw.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
}

// Copies the texts out, so a list taken before the failing write can be compared with one taken
// after it.
QStringList listLines(const TForm4& draw) {
    auto* list = draw.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        lines << list->item(row)->text();
    }
    return lines;
}

// Sends the owner's printer to a PDF file at `path`, so that printing ends in a file write the
// failing folder can stop. It has to run before the print action is triggered.
void printTo(QWidget* owner, const QString& path) {
    QPrinter* printer = PrinterOf(owner);
    QVERIFY(printer);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
}

} // namespace

class WritePathsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs the `_data` slot of the same name first, then the test once for each row it
    // added.
    void aWriteThatCannotFinishKeepsTheOldFile_data();
    void aWriteThatCannotFinishKeepsTheOldFile();
};

void WritePathsTest::aWriteThatCannotFinishKeepsTheOldFile_data() {
    QTest::addColumn<WritePath>("write");
    QTest::addColumn<FailingFolder::Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Both results rows use the same menu action later on; only the ending of the file name tells
    // text from CSV.
    const struct {
        const char* label;
        WritePath write;
        const char* name;
        const char* message;
    } paths[] = {
        {"Save", WritePath::Save, "club.pwdf", "There was an unforseen problem saving the file."},
        {"Save on Quit", WritePath::SaveOnQuit, "club.pwdf",
         "There was an unforseen problem saving the file."},
        {"results .txt", WritePath::ResultsText, "week.txt", "The results could not be saved."},
        {"results .csv", WritePath::ResultsCsv, "week.csv", "The results could not be saved."},
        {"Print Syndicate to PDF", WritePath::PrintSyndicate, "club.pdf",
         "The sheet could not be printed."},
        {"Print Results to PDF", WritePath::PrintResults, "week.pdf",
         "The sheet could not be printed."},
    };
    for (const auto& p : paths) {
        for (const auto& [kind, where] :
             {std::pair{FailingFolder::Kind::Full, "full disk"},
              std::pair{FailingFolder::Kind::ReadOnly, "read-only folder"}}) {
            // Rows are named after both halves, as in "Save, full disk", so a failure shows which
            // write met which fault.
            QTest::addRow("%s, %s", p.label, where)
                << p.write << kind << QString::fromLatin1(p.name) << QString::fromUtf8(p.message);
        }
    }
}

void WritePathsTest::aWriteThatCannotFinishKeepsTheOldFile() {
    QFETCH(WritePath, write);
    QFETCH(FailingFolder::Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Bigger than any new file, so that a cut-short copy cannot pass for it.
    FailingFolder failing(kind, dir.path(), name, QByteArray(2000, 'o') + "the old file");
    // Where this kind of failure cannot be set up, the row is skipped with its reason rather than
    // counted as passed.
    if (!failing.skipReason().isEmpty()) {
        QSKIP(qPrintable(failing.skipReason()));
    }
    const QString path = failing.path();
    const QStringList filesBefore = failing.files();

    HarnessOptions options;
    options.otherWindows = true;
    MainWindowHarness w(options);
    w.addMember(QStringLiteral("Ann"), {1, 2, 3, 10, 11, 12});
    w.addMember(QStringLiteral("Bob"), {20, 21, 22, 23, 24, 25});
    // A check that fails inside a helper returns only from that helper, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed()) {
        return;
    }
    // Caption and tab count are taken once the members are in and before the write is tried; they
    // are what the window must still show afterwards.
    const QString caption = w.form->windowTitle();
    const int tabs = w.child<TabStrip>("TabControl1")->count();
    QStringList resultLines;
    if (write == WritePath::ResultsText || write == WritePath::ResultsCsv ||
        write == WritePath::PrintResults) {
        // The draw window checks the members the main window hands it.
        w.state.MemberNames[0] = "Ann";
        w.state.MemberNames[1] = "Bob";
        // The state holds numbers counted from 0: Ann's 1 2 3 10 11 12 becomes 0 1 2 9 10 11.
        // Against the draw's 0 to 5 she matches three and Bob none.
        w.state.MemberNumbers[0] = {0, 1, 2, 9, 10, 11};
        w.state.MemberNumbers[1] = {19, 20, 21, 22, 23, 24};
        w.state.MemberCount = 2;
        w.draw->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.draw.get()));
        checkTheDraw(*w.draw);
        resultLines = listLines(*w.draw);
        // The lines must not be empty: they prove the draw was checked, and the last checks of
        // this test run only when there are some.
        QVERIFY(!resultLines.isEmpty());
    }

    ModalAnswerer messages;
    FileDialogAnswerer dialogs;
    if (write == WritePath::SaveOnQuit) {
        // Quitting asks whether to save before the file dialog opens, so this answer is given
        // ahead of the one for replacing the file.
        messages.answer(QMessageBox::Yes); // save first
    }
    if (write == WritePath::PrintSyndicate || write == WritePath::PrintResults) {
        // Each sheet prints through the printer of its own window, the main one for the syndicate
        // and the draw window for the results. The casts give both branches one pointer type.
        printTo(write == WritePath::PrintSyndicate ? static_cast<QWidget*>(w.form.get())
                                                   : static_cast<QWidget*>(w.draw.get()),
                path);
        // Set up before the action is triggered, because the print dialog is modal and the trigger
        // does not return until it is closed.
        onNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    } else {
        messages.answer(QMessageBox::Yes); // the file dialog's own "replace it?"
        dialogs.choose(path);
    }
    // Armed last, with the old file, the members and the answers in place, so that only the write
    // under test meets the failure.
    QVERIFY(failing.arm());
    switch (write) {
    case WritePath::Save:
        w.click("Button3");
        break;
    case WritePath::SaveOnQuit:
        w.click("Button6");
        break;
    case WritePath::ResultsText:
    case WritePath::ResultsCsv:
        w.draw->findChild<QAction*>(QStringLiteral("SaveResults1"))->trigger();
        break;
    case WritePath::PrintSyndicate:
        w.child<QAction>("PrintSyndicate1")->trigger();
        break;
    case WritePath::PrintResults:
        w.draw->findChild<QAction*>(QStringLiteral("PrintResults1"))->trigger();
        break;
    }
    // Lifted before the checks, which read the folder again.
    failing.disarm();

    // The number of messages differs by path, since questions may come before the error. The error
    // must be the last one seen.
    QVERIFY(messages.count() >= 1);
    const SeenMessage& error = messages.seen().back();
    QCOMPARE(error.text, message);
    // Zero-width spaces in the shown detail would split the path for a plain text search, so they
    // are taken out first.
    const QString detail = QString(error.detail).remove(QChar(0x200B));
    QVERIFY2(detail.contains(QStringLiteral("File: ") + path), qPrintable(detail));
    QVERIFY2(detail.contains(QStringLiteral("Reason: ") + failing.reason()), qPrintable(detail));
    // The old file is 2000 bytes of filler and 12 of text; all 2012 must still be there unchanged.
    QCOMPARE(failing.oldFileNow(), failing.oldBytes());
    QCOMPARE(failing.files(), filesBefore); // nothing left behind
    // The program goes on as it was.
    QCOMPARE(w.state.Dirty, 1);
    QCOMPARE(w.form->windowTitle(), caption);
    QCOMPARE(w.child<TabStrip>("TabControl1")->count(), tabs);
    // For Save on Quit this shows that a failed save also calls off the quit.
    QVERIFY(w.form->isVisible());
    if (!resultLines.isEmpty()) {
        QCOMPARE(listLines(*w.draw), resultLines);
        QVERIFY(w.draw->isVisible());
    }
}

} // namespace poolwise::testing

// The class is declared in a .cpp file, so its generated meta-object code has to be included here,
// after the class.
QTEST_MAIN(poolwise::testing::WritePathsTest)
#include "write_paths_test.moc"
