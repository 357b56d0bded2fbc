// A program whose modules are missing (an install cut short, a module
// deleted): help says so inside the help window, naming the module, and a
// ledger is refused with the module's name as the reason, its file never
// made. Run from a folder of its own, where no module folder lies beside it.

#include "ledger/LedgerStore.h"
#include "widgets/HelpBook.h"
#include "widgets/Module.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace poolwise;

class WithoutModulesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Beside a build's programs the modules are found, and nothing here
        // would be tested.
        QVERIFY2(!QFileInfo::exists(ModulePath("poolwise-help")), qPrintable(ModulePath("")));
    }

    void helpNamesTheMissingModuleInsideTheHelpWindow() {
        QWidget owner;
        help::ShowHelpTopic(&owner, QStringLiteral("/usr/share/poolwise/poolwise.qch"), 20);
        auto* window = owner.findChild<QWidget*>(QStringLiteral("HelpWindow"));
        QVERIFY(window && window->isVisible());
        const QString text =
            window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"))->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Help is not available")) &&
                     text.contains(QStringLiteral("The help module could not be loaded")) &&
                     text.contains(ModulePath("poolwise-help")),
                 qPrintable(text));
        help::CloseAllHelp();
        QVERIFY(!window->isVisible());
    }

    void aLedgerIsRefusedWithTheModulesNameAndNotMade() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("club.pwledger"));
        LedgerStore store;
        const LedgerStore::Opened opened = store.open(path);
        QVERIFY(!opened.ok);
        QCOMPARE(opened.message, QStringLiteral("The ledger “%1” could not be opened.").arg(path));
        QVERIFY2(opened.reason.contains(ModulePath("poolwise-ledger")), qPrintable(opened.reason));
        QVERIFY(!store.isOpen());
        QVERIFY(!QFileInfo::exists(path));
        StoreFailure failure;
        QVERIFY(!store.commit(LedgerChange{}, failure));
    }
};

QTEST_MAIN(WithoutModulesTest)
#include "WithoutModules.moc"
