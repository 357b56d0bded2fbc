// A name pasted from another program: its line breaks and tabs become one
// space each, so the saved file reads back as the same members, each name
// ended where the file ends it.

#include "FileTestSupport.h"
#include "MainWindowHarness.h"
#include "syndicate/SyndicateFile.h"
#include "widgets/TabStrip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

namespace poolwise::testing {

// Drives the main window as a user would: text goes onto the clipboard, is pasted over a member's
// name, and is then followed through rename, save and load. One test runs once per data row and
// compares the box, the tab caption, the saved bytes and the reloaded members with the row's
// expected name. The other pastes one long text to fix the order in which spacing and cutting
// happen. Both need a member first, added through the harness.
class NamePasteTest : public QObject {
    Q_OBJECT

private slots:
    void aPastedLineBreakOrTabBecomesOneSpace_data();
    void aPastedLineBreakOrTabBecomesOneSpace();
    void aLongPasteIsCutAfterItsBreaksAreSpaced();
};

// A CR LF pair counts as one break, so "Cy\r\nDee" gains one space, not two. A break at the end is
// spaced like the others and not trimmed: "Flo\r\n" becomes "Flo " with its space kept.
void NamePasteTest::aPastedLineBreakOrTabBecomesOneSpace_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name");
    QTest::newRow("CR") << QStringLiteral("Ann\rSmith") << QStringLiteral("Ann Smith");
    QTest::newRow("CR LF") << QStringLiteral("Cy\r\nDee") << QStringLiteral("Cy Dee");
    QTest::newRow("TAB") << QStringLiteral("A\tB") << QStringLiteral("A B");
    QTest::newRow("LF") << QStringLiteral("Di\nEve") << QStringLiteral("Di Eve");
    QTest::newRow("trailing CR LF") << QStringLiteral("Flo\r\n") << QStringLiteral("Flo ");
}

void NamePasteTest::aPastedLineBreakOrTabBecomesOneSpace() {
    QFETCH(QString, pasted);
    QFETCH(QString, name);
    MainWindowHarness w;
    w.addMember(QStringLiteral("First"), {1, 2, 3, 4, 5, 6});
    w.addMember(QStringLiteral("Middle"), {7, 8, 9, 10, 11, 12});
    w.addMember(QStringLiteral("Last"), {13, 14, 15, 16, 17, 18});
    // A check that fails inside a helper returns from that helper alone, so the test has to look
    // for the failure itself and stop.
    if (QTest::currentTestFailed()) {
        return;
    }
    auto* tabs = w.child<TabStrip>("TabControl1");
    QCOMPARE(tabs->count(), 3);
    // The middle member is the one renamed, so a name that spilled over in the file would disturb
    // a neighbour.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(w.child<QLineEdit>("Edit1")->text(), QStringLiteral("Middle"));

    QGuiApplication::clipboard()->setText(pasted);
    auto* nameBox = w.child<QLineEdit>("Edit1");
    nameBox->setFocus();
    // Selecting the old name first makes the paste replace it; otherwise "Middle" would remain in
    // the text.
    QTest::keyClick(nameBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nameBox, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nameBox->text(), name);
    w.click("Button1"); // Rename
    QCOMPARE(QString::fromStdString(tabs->caption(1)), name);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("club.pwdf"));
    {
        FileDialogAnswerer dialogs;
        dialogs.choose(path);
        w.click("Button3"); // Save
    }
    QCOMPARE(w.state.Dirty, 0);
    // Numbers are kept less one, so the entered 1 to 6 are expected as 0 to 5. Row 50 belongs to
    // none of the three members and is taken from the window's state as it stands.
    NumberTable table{};
    table[0] = {0, 1, 2, 3, 4, 5};
    table[1] = {6, 7, 8, 9, 10, 11};
    table[2] = {12, 13, 14, 15, 16, 17};
    table[50] = w.state.MemberNumbers[50];
    QCOMPARE(readAll(path),
             bytesOf(WriteSyndicateFile({"First", name.toStdString(), "Last"}, table)));

    w.click("Button7"); // New
    QCOMPARE(tabs->count(), 0);
    {
        FileDialogAnswerer dialogs;
        dialogs.choose(path);
        w.click("Button2"); // Load
    }
    QCOMPARE(tabs->count(), 3);
    const QStringList loaded{QString::fromStdString(tabs->caption(0)),
                             QString::fromStdString(tabs->caption(1)),
                             QString::fromStdString(tabs->caption(2))};
    QCOMPARE(loaded, (QStringList{QStringLiteral("First"), name, QStringLiteral("Last")}));
    for (std::size_t m = 0; m < 3; ++m) {
        QCOMPARE(w.state.MemberNumbers[m], table[m]);
    }
}

// The 30-character rule counts the name as it will be: after the spacing.
void NamePasteTest::aLongPasteIsCutAfterItsBreaksAreSpaced() {
    MainWindowHarness w;
    w.addMember(QStringLiteral("Ann"), {1, 2, 3, 4, 5, 6});
    if (QTest::currentTestFailed()) {
        return;
    }
    auto* nameBox = w.child<QLineEdit>("Edit1");
    // The paste comes to 14 + 1 + 20 = 35 characters once CR LF is a space, and the cut to 30
    // leaves 15 of the b's. Cutting before spacing would leave 14 b's and 29 characters.
    QGuiApplication::clipboard()->setText(QString(14, QLatin1Char('a')) + QStringLiteral("\r\n") +
                                          QString(20, QLatin1Char('b')));
    nameBox->setFocus();
    QTest::keyClick(nameBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nameBox, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nameBox->text(),
             QString(14, QLatin1Char('a')) + QLatin1Char(' ') + QString(15, QLatin1Char('b')));
    // Typed, a tab moves on and Return does not reach the text.
    QTest::keyClick(nameBox, Qt::Key_Backspace);
    // The backspace has brought the name from 30 to 29 characters, so there is room for one more
    // and the length limit cannot be what keeps Return out.
    QTest::keyClick(nameBox, Qt::Key_Return);
    QVERIFY(!nameBox->text().contains(QLatin1Char('\r')));
    QCOMPARE(nameBox->text().size(), 29);
}

} // namespace poolwise::testing

QTEST_MAIN(poolwise::testing::NamePasteTest)
#include "name_paste_test.moc"
