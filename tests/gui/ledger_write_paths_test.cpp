// Every file the ledger window writes, written where it cannot finish: on a
// full disk and in a read-only folder. Each time the old file stays byte for
// byte, the message names the file and the system's reason, nothing is left
// behind, and the ledger is as it was.

#include "FailingFolder.h"
#include "FileTestSupport.h"
#include "ModalAnswerer.h"
#include "NextModal.h"
#include "PrinterOf.h"
#include "ledger/LedgerBook.h"
#include "ledger/LedgerStore.h"
#include "ledger/LedgerWindow.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace poolwise::testing {
// Declared in a namespace block of its own because Q_DECLARE_METATYPE needs the complete type and
// has to stand outside any namespace. Two of the ways save a CSV file through the file dialog, two
// print to PDF.
enum class LedgerWrite { ExportLedger, ExportStatement, PrintStatement, PrintSummary };
} // namespace poolwise::testing

Q_DECLARE_METATYPE(poolwise::testing::LedgerWrite)
Q_DECLARE_METATYPE(poolwise::testing::FailingFolder::Kind)

namespace poolwise::testing {

// Qt Test runs the second slot once for each row the _data slot builds.
class LedgerWritePathsTest : public QObject {
    Q_OBJECT

private slots:
    void aWriteThatCannotFinishKeepsTheOldFile_data();
    void aWriteThatCannotFinishKeepsTheOldFile();
};

void LedgerWritePathsTest::aWriteThatCannotFinishKeepsTheOldFile_data() {
    // Column names and types have to match the QFETCH lines in the test, or the row's values
    // cannot be fetched.
    QTest::addColumn<LedgerWrite>("write");
    QTest::addColumn<FailingFolder::Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const struct {
        const char* label;
        LedgerWrite write;
        const char* name;
        const char* message;
    } paths[] = {
        {"Export Ledger", LedgerWrite::ExportLedger, "club ledger.csv",
         "The file could not be saved."},
        {"Export Statement", LedgerWrite::ExportStatement, "ann.csv",
         "The file could not be saved."},
        {"Print Statement to PDF", LedgerWrite::PrintStatement, "ann.pdf",
         "The document could not be printed."},
        {"Print Summary to PDF", LedgerWrite::PrintSummary, "summary.pdf",
         "The document could not be printed."},
    };
    // Four ways of writing times two kinds of failure give eight rows, with names such as "Export
    // Ledger, full disk".
    for (const auto& p : paths) {
        for (const auto& [kind, where] :
             {std::pair{FailingFolder::Kind::Full, "full disk"},
              std::pair{FailingFolder::Kind::ReadOnly, "read-only folder"}}) {
            QTest::addRow("%s, %s", p.label, where)
                << p.write << kind << QString::fromLatin1(p.name) << QString::fromUtf8(p.message);
        }
    }
}

void LedgerWritePathsTest::aWriteThatCannotFinishKeepsTheOldFile() {
    QFETCH(LedgerWrite, write);
    QFETCH(FailingFolder::Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The old file is 2012 bytes of known content, 2000 times the letter o and twelve more
    // characters, so a truncation or partial overwrite shows when the bytes are compared.
    FailingFolder failing(kind, dir.path(), name, QByteArray(2000, 'o') + "the old file");
    // A machine that cannot provide this kind of folder skips the row instead of failing it.
    if (!failing.skipReason().isEmpty()) {
        QSKIP(qPrintable(failing.skipReason()));
    }
    const QString path = failing.path();
    // Listed before the write so that a temporary file left behind shows up as an extra name.
    const QStringList filesBefore = failing.files();

    // A ledger with a draw and a payment, beside a saved syndicate.
    MainState main;
    LotteryState lottery;
    // Only the path is set, which is all the ledger's place is worked out from; no syndicate file
    // is written here.
    main.OpenFile = dir.filePath(QStringLiteral("club.pwdf")).toStdString();
    main.MemberCount = 1;
    main.MemberNames[0] = "Ann";
    // Counted from 0, so these are 1 2 3 10 11 12, three of which are in the draw recorded below.
    main.MemberNumbers[0] = {0, 1, 2, 9, 10, 11};
    LedgerData before;
    {
        LedgerStore store;
        LedgerStore::Opened opened =
            store.open(LedgerStore::PathFor(QString::fromStdString(main.OpenFile)));
        QVERIFY2(opened.ok, qPrintable(opened.message));
        LedgerBook book(std::move(opened.data), &store);
        LedgerDraw draw;
        draw.date = "2026-12-16";
        draw.numbers = {1, 2, 3, 4, 5, 6};
        draw.bonus = 7;
        draw.participants = {{"Ann", 0, 1000}};
        QVERIFY(!book.recordDraw(draw));
        QVERIFY(!book.recordPayment({0, "Ann", "2026-12-01", 500, "cash"}));
        before = book.data();
    }

    LedgerWindow window(main, lottery);
    bool ran = false;
    const bool done = runWhileOpen(
        &window, [&] { window.showLedger(nullptr); },
        [&] {
            ran = true;
            ModalAnswerer messages;
            FileDialogAnswerer dialogs;
            auto button = [](QWidget* in, const char* buttonName) {
                return in->findChild<QPushButton*>(QLatin1String(buttonName));
            };
            const bool printing =
                write == LedgerWrite::PrintStatement || write == LedgerWrite::PrintSummary;
            auto act = [&](QWidget* owner, const char* buttonName) {
                if (printing) {
                    // The PDF path is set on the printer beforehand, so the print dialog only has
                    // to be accepted as it stands.
                    QPrinter* printer = PrinterOf(owner);
                    QVERIFY(printer);
                    printer->setOutputFormat(QPrinter::PdfFormat);
                    printer->setOutputFileName(path);
                    onNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
                } else {
                    messages.answer(QMessageBox::Yes); // the file dialog's "replace it?"
                    dialogs.choose(path);
                }
                // The folder is armed only around the click: the preparation comes before it, and
                // the checks come after it is disarmed. The click must thus finish the whole write
                // before it returns.
                QVERIFY(failing.arm());
                QTest::mouseClick(button(owner, buttonName), Qt::LeftButton);
                failing.disarm();
            };
            switch (write) {
            case LedgerWrite::ExportLedger:
                act(&window, "ExportLedgerButton");
                break;
            case LedgerWrite::PrintSummary:
                act(&window, "PrintSummaryButton");
                break;
            case LedgerWrite::ExportStatement:
            case LedgerWrite::PrintStatement: {
                auto* view = window.findChild<QDialog*>(QStringLiteral("StatementView"));
                bool shown = false;
                auto* timer = new QTimer(&window);
                timer->setInterval(5);
                // The click on StatementButton is held up while the statement is open, so this
                // timer does the work from inside it. The view is looked up on each tick because
                // it may not exist before the click.
                QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
                    view = window.findChild<QDialog*>(QStringLiteral("StatementView"));
                    if (!view || !view->isVisible() || QApplication::activeModalWidget() != view) {
                        return;
                    }
                    // Stopped first, since the dialogs act() answers run the event loop and
                    // another tick would start it again.
                    timer->stop();
                    shown = true;
                    const DrivenModal driven(view);
                    act(view, write == LedgerWrite::ExportStatement ? "ExportStatementButton"
                                                                    : "PrintStatementButton");
                    view->reject();
                });
                timer->start();
                QTest::mouseClick(button(&window, "StatementButton"), Qt::LeftButton);
                // Deleted here and not left to the window, because its slot refers to locals of
                // this case block.
                delete timer;
                QVERIFY(shown);
                break;
            }
            }
            QVERIFY(messages.count() >= 1);
            // An export may first have asked whether to replace the old file, so the failure is
            // the last message seen.
            const SeenMessage& error = messages.seen().back();
            QCOMPARE(error.text, message);
            // Zero-width spaces (U+200B) in the detail would break the search for the path as one
            // piece.
            const QString detail = QString(error.detail).remove(QChar(0x200B));
            QVERIFY2(detail.contains(QStringLiteral("File: ") + path), qPrintable(detail));
            QVERIFY2(detail.contains(QStringLiteral("Reason: ") + failing.reason()),
                     qPrintable(detail));
        });
    QVERIFY(ran);
    QVERIFY(done);
    QCOMPARE(failing.oldFileNow(), failing.oldBytes());
    QCOMPARE(failing.files(), filesBefore); // nothing left behind
    // A new store reads the ledger from disk, so the comparison does not rest on what the window
    // holds.
    LedgerStore store;
    const LedgerStore::Opened after =
        store.open(LedgerStore::PathFor(QString::fromStdString(main.OpenFile)));
    QVERIFY(after.ok);
    QCOMPARE(after.data, before);
}

} // namespace poolwise::testing

QTEST_MAIN(poolwise::testing::LedgerWritePathsTest)
#include "ledger_write_paths_test.moc"
