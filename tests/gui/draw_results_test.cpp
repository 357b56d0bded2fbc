// The draw window's results list taken out of the program: Copy, Save As
// and Print Results, offered once a check has passed.

#include "DesktopTheme.h"
#include "NextModal.h"
#include "PdfText.h"
#include "PrinterOf.h"
#include "draw_check/DrawWindow.h"
#include "draw_check/This_week.h"
#include "widgets/Look.h"
#include "widgets/NumberBox.h"
#include "widgets/PrintSheet.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace poolwise;
using namespace poolwise::testing;

// Runs the draw window's check on four known members and one known draw, then takes the results
// out through the actions on the list. Before each test `init` builds fresh state and a window on
// it. The tests call `check()` before they trigger an action, because the actions start out
// disabled. Where an action opens a dialog, its answer is set up before the trigger, which does
// not return until the dialog has closed. The expected texts all follow from the same figures, so
// changing a member or the draw changes them together.
class DrawResultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainState> main_;
    std::unique_ptr<LotteryState> lottery_;
    // Built on references to the two states above. Being declared after them, it is destroyed
    // before them.
    std::unique_ptr<DrawWindow> window_;
    // Not owned: it points into `window_` and is valid only between `init` and `cleanup`.
    TForm4* form_ = nullptr;

    // Null when the form has no action of that name. The callers use the result at once, so a
    // renamed action crashes the test instead of failing it.
    QAction* action(const char* name) const {
        return form_->findChild<QAction*>(QLatin1String(name));
    }
    QStringList lines() const {
        auto* list = form_->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QStringList out;
        for (int row = 0; row < list->count(); ++row) {
            out << list->item(row)->text();
        }
        return out;
    }
    QString total() const { return form_->findChild<QLabel*>(QStringLiteral("Label2"))->text(); }

    // The draw 1 2 3 4 5 6, bonus 7, chosen in the boxes, then checked.
    void check() {
        // Boxes are named from 1 but items count from 0, so box 7 gets item 6, which is the number
        // 7.
        for (int box = 1; box <= 7; ++box) {
            form_->findChild<NumberBox*>(QStringLiteral("ComboBox%1").arg(box))
                ->setChosenItem(box - 1);
        }
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Button2")),
                          Qt::LeftButton);
    }

private slots:
    void initTestCase() { testing::setDesignDesktopFont(); }

    void init() {
        main_ = std::make_unique<MainState>();
        lottery_ = std::make_unique<LotteryState>();
        // Ann three, Bob nothing, Cy four, Di three: a total of 10 + 80 + 10.
        const char* names[] = {"Ann", "Bob, the builder", "Cy", "Di \"Lucky\" Zoë"};
        // Written as a player reads them. The program keeps numbers from 0, so Ann's 1 2 3 10 11
        // 12 is stored as 0 1 2 9 10 11.
        const std::array<NumberRow, 4> numbers{{{1, 2, 3, 10, 11, 12},
                                                {20, 21, 22, 23, 24, 25},
                                                {1, 2, 3, 4, 30, 31},
                                                {4, 5, 6, 40, 41, 42}}};
        for (std::size_t m = 0; m < 4; ++m) {
            main_->MemberNames[m] = names[m];
            for (std::size_t k = 0; k < 6; ++k) {
                main_->MemberNumbers[m][k] = numbers[m][k] - 1;
            }
        }
        // Replaces the name the loop stored, so that ë is the single byte EB. The tests expect a
        // proper ë in the clipboard, the file and the print, which shows that each way out
        // converts it.
        main_->MemberNames[3] = "Di \"Lucky\" Zo\xEB"; // Windows-1252
        main_->MemberCount = 4;
        window_ = std::make_unique<DrawWindow>(*lottery_, *main_);
        form_ = &window_->form();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    // The window goes first, while the states it refers to still exist. Those are replaced only by
    // the next `init`.
    void cleanup() {
        form_ = nullptr;
        window_.reset();
    }

    void theMenuIsOfferedOnceACheckHasPassed() {
        auto* list = form_->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
        QStringList texts;
        for (QAction* a : list->actions()) {
            texts << a->text();
            QVERIFY(!a->isEnabled());
        }
        QCOMPARE(texts, (QStringList{"Copy", "Save As…", "Print Results…", "Record in Ledger…"}));
        check();
        // Four members but three lines: Bob has no match and gets none.
        QCOMPARE(lines().size(), 3);
        for (QAction* a : list->actions()) {
            QVERIFY(a->isEnabled());
        }
    }

    // The line for four matches shows £? because that prize varies, yet the total counts it as 80:
    // 10 + 80 + 10 = 100.
    void copyPutsTheLinesAndTheTotalOnTheClipboard() {
        check();
        action("CopyResults1")->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Ann has a 3 number match, winning £10\n"
                                "Cy has a 4 number match, winning £?\n"
                                "Di \"Lucky\" Zoë has a 3 number match, winning £10\n"
                                "Total winnings = £100\n"));
        QCOMPARE(total(), QStringLiteral("Total winnings = £100"));
    }

    void saveAsWritesACsvThatReadsBack() {
        check();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("week.csv"));
        onNextModal<QFileDialog>([path](QFileDialog* dialog) {
            dialog->selectFile(path);
            // Only Qt's own dialog has this edit, hence the null check. The path is written there
            // as well, so the name accepted is the full path.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(path);
            }
            // `accept` is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        action("SaveResults1")->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Unlike the list, the file gives the 80 for four matches as a plain figure. Di's quotes
        // are doubled and her field enclosed in quotes, and lines end in CR LF.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("member,tier,prize\r\n"
                                "Ann,3 matches,10\r\n"
                                "Cy,4 matches,80\r\n"
                                "\"Di \"\"Lucky\"\" Zoë\",3 matches,10\r\n"));
    }

    void saveAsReportsAFileThatCannotBeWritten() {
        check();
        const QString path = QStringLiteral("/nonexistent-folder/week.txt");
        onNextModal<QFileDialog>([path](QFileDialog* dialog) {
            dialog->selectFile(path);
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(path);
            }
            static_cast<QDialog*>(dialog)->accept();
        });
        QString reported;
        // Also set up before the trigger: the failed save shows this box before `trigger` returns.
        onNextModal<QMessageBox>([&reported](QMessageBox* box) {
            reported = box->text() + QLatin1Char('|') + box->informativeText();
            box->accept();
        });
        action("SaveResults1")->trigger();
        // The bar marks where the main text ends, so this pins that text exactly and the path
        // looked for next must come from the informative text.
        QVERIFY2(reported.startsWith(QStringLiteral("The results could not be saved.|")),
                 qPrintable(reported));
        QVERIFY(reported.contains(path));
    }

    void printResultsWritesTheDrawEveryMemberAndTheTotal() {
        check();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("week.pdf"));
        QPrinter* printer = PrinterOf(form_);
        QVERIFY(printer);
        // Set before the print dialog opens, so that accepting it unchanged prints to the file.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        onNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        action("PrintResults1")->trigger();
        QVERIFY(QFile::exists(path));
        const QString text = pdfText(path);
        QCOMPARE(pdfPages(text), 1);
        QVERIFY2(text.contains(QStringLiteral("Numbers drawn: 1 2 3 4 5 6")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Bonus: 7")));
        const QStringList members{"Ann", "Bob, the builder", "Cy", "Di \"Lucky\" Zoë"};
        const QStringList numbers{"1 2 3 10 11 12", "20 21 22 23 24 25", "1 2 3 4 30 31",
                                  "4 5 6 40 41 42"};
        // The sheet lists each member with the numbers, so Bob must be here although the results
        // list leaves him out.
        for (qsizetype m = 0; m < members.size(); ++m) {
            QVERIFY2(text.contains(members[m]), qPrintable(members[m]));
            QVERIFY2(text.contains(numbers[m]), qPrintable(numbers[m]));
        }
        QVERIFY(text.contains(QStringLiteral("4 matches")));
        QVERIFY(text.contains(QStringLiteral("Total winnings = £100")));
    }
};

QTEST_MAIN(DrawResultsTest)
#include "draw_results_test.moc"
