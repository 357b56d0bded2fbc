// File > Print Syndicate: its place in the menu, its shortcut, the entry
// check it runs first, and the sheet it prints.

#include "DesktopTheme.h"
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "NextModal.h"
#include "PdfText.h"
#include "PrinterOf.h"
#include "widgets/Look.h"
#include "widgets/PrintSheet.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

using namespace poolwise;
using namespace poolwise::testing;

// Prints from the main window into a PDF file and reads the text back, so the sheet is checked by
// what it says. The tests build their own window, enter members through its boxes, and point its
// printer at a temporary path before asking for the print. The print dialog is modal, so its
// answer is arranged before the action that opens it. A bad entry has to stop the print before
// that dialog appears.
class PrintSyndicateTest : public QObject {
    Q_OBJECT

    static void rename(MainWindowHarness& w, const QString& name) {
        auto* box = w.child<QLineEdit>("Edit1");
        box->setFocus();
        box->selectAll();
        typeText(box, name);
        w.click("Button1");
    }

    // Redirects the printer that belongs to the form, so it has to run before the print is asked
    // for. A missing printer fails the test but returns from this helper alone.
    static void printTo(MainWindowHarness& w, const QString& path) {
        QPrinter* printer = PrinterOf(w.form.get());
        QVERIFY(printer);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
    }

private slots:
    void initTestCase() { testing::setDesignDesktopFont(); }

    void itSitsBetweenSaveAndTheSeparatorWithCtrlP() {
        MainWindowHarness w;
        auto* file = w.child<QMenu>("f1");
        QStringList items;
        // Separators are written as "-" so that their place in the menu can be compared along with
        // the captions.
        for (QAction* action : file->actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        QCOMPARE(items.mid(0, 3), (QStringList{"&New", "&Open", "&Save"}));
        QCOMPARE(items.at(3), QStringLiteral("&Print Syndicate…"));
        QCOMPARE(items.at(4), QStringLiteral("-"));
        QCOMPARE(items.last(), QStringLiteral("&Exit"));
        auto* print = w.child<QAction>("PrintSyndicate1");
        QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    }

    void aBadEntryShowsItsMessageAndPrintsNothing() {
        MainWindowHarness w;
        w.addMember({"1", "2", "3", "4", "5", "6"});
        // The numbers run from 1 to 49, so 50 is one too high.
        w.typeInto(3, QStringLiteral("50")); // typed, not left
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        printTo(w, path);
        ModalAnswerer answers;
        bool dialogShown = false;
        // If the dialog did open, rejecting it would let the test go on to fail at its checks
        // instead of waiting on a modal window.
        const QPointer<QTimer> watch = onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
            dialogShown = true;
            dialog->reject();
        });
        // The key goes to the box still being edited, so the shortcut meets an entry that has not
        // been committed.
        QTest::keyClick(w.box(3), Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(answers.seen().at(0).title, QStringLiteral("Whoops!"));
        // Gives a dialog that opened late the time to be noticed before its absence is checked.
        QTest::qWait(50);
        QVERIFY(!dialogShown);
        QVERIFY(!QFile::exists(path));
        // The watch may still be waiting, as no dialog is expected, and its callback refers to a
        // local of this test. It has to go before the test returns.
        delete watch.data();
    }

    void printsEveryMemberAndNumberOnOnePage() {
        MainWindowHarness w;
        const QStringList names{"Ann Smith", "Bob O'Brien", "Zoë Day"};
        const QList<QStringList> lines{{"1", "12", "23", "34", "45", "49"},
                                       {"2", "13", "24", "35", "46", "48"},
                                       {"7", "8", "9", "17", "27", "37"}};
        // Renaming acts on the member shown, so each member is named straight after being added.
        for (qsizetype m = 0; m < names.size(); ++m) {
            w.addMember(lines[m]);
            rename(w, names[m]);
        }
        // The last member's numbers changed in the boxes and never left:
        // the sheet must show them, as the entry check commits them first.
        w.typeInto(6, QStringLiteral("38"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        printTo(w, path);
        // The answer is set up first because the dialog runs inside trigger(); the file is looked
        // for as soon as that call returns.
        onNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        w.child<QAction>("PrintSyndicate1")->trigger();
        QVERIFY(QFile::exists(path));
        const QString text = pdfText(path);
        QCOMPARE(pdfPages(text), 1);
        QVERIFY2(text.contains(QStringLiteral("File: Untitled")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("3 members")));
        // The last row is expected as 7 8 9 17 27 38, with 38 in place of the 37 first entered.
        QStringList expected = lines.last();
        expected[5] = QStringLiteral("38");
        QList<QStringList> shown = lines;
        shown.last() = expected;
        for (qsizetype m = 0; m < names.size(); ++m) {
            QVERIFY2(text.contains(names[m]), qPrintable(names[m]));
            // The member's row: the name, then the six numbers in order.
            const QString row = text.section(names[m], 1).section(QLatin1Char('\n'), 0, 0);
            // Collapsing the white space removes the column gaps, so the first row compares as "1
            // 12 23 34 45 49".
            QCOMPARE(row.simplified(), shown[m].join(QLatin1Char(' ')));
        }
    }

    void fiftyMembersStillFitOnePage() {
        MainWindowHarness w;
        for (int m = 0; m < 50; ++m) {
            QStringList numbers;
            for (int k = 0; k < 6; ++k) {
                // Member 0 gets 1 to 6 and member 39 gets 40 to 45; member 40 starts again at 1.
                // The six stay distinct and below 49.
                numbers << QString::number(m % 40 + 1 + k);
            }
            w.addMember(numbers);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fifty.pdf"));
        printTo(w, path);
        onNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        w.child<QAction>("PrintSyndicate1")->trigger();
        const QString text = pdfText(path);
        QCOMPARE(pdfPages(text), 1);
        QVERIFY(text.contains(QStringLiteral("50 members")));
    }
};

QTEST_MAIN(PrintSyndicateTest)
#include "print_syndicate_test.moc"
