// Modules are Qt plugins loaded by name from the program's module folder. A
// missing module, one offering another version of its interface, or a file
// that is no module is refused with its reason, never a crash; a refused
// module is looked for again on the next use.

#include "ledger/LedgerDatabase.h"
#include "simulation/RunChartWindow.h"
#include "widgets/HelpBookReader.h"
#include "widgets/Module.h"
#include "widgets/SheetPrinter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace poolwise;

class ModuleTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramsModulesLoad() {
        QString error;
        QVERIFY2(ModuleInterface<SheetPrinterInterface>(SheetPrinterModule, &error),
                 qPrintable(error));
        QVERIFY2(ModuleInterface<RunChartInterface>(RunChartModule, &error), qPrintable(error));
        QVERIFY2(ModuleInterface<help::HelpBookReader>(help::HelpBookModule, &error),
                 qPrintable(error));
        QVERIFY2(ModuleInterface<LedgerDatabases>(LedgerDatabaseModule, &error), qPrintable(error));
    }

    void aMissingModuleIsNullWithItsReason() {
        QString error;
        QVERIFY(!ModuleObject("poolwise-nothing", POOLWISE_SHEET_PRINTER_IID, &error));
        QVERIFY2(error.contains(QStringLiteral("poolwise-nothing.so")), qPrintable(error));
    }

    // A module left from an install of another version offers its interface
    // under another IID: it is refused before any of its code runs.
    void aModuleOfAnotherVersionIsRefusedWithBothVersions() {
        QString error;
        // The module is of version 2; version 1 is asked for.
        QCOMPARE(QLatin1String(POOLWISE_SHEET_PRINTER_IID),
                 QLatin1String("org.poolwise.SheetPrinter/2"));
        QVERIFY(!ModuleObject(SheetPrinterModule, "org.poolwise.SheetPrinter/1", &error));
        QVERIFY2(error.contains(QStringLiteral("org.poolwise.SheetPrinter/1")) &&
                     error.contains(QStringLiteral("org.poolwise.SheetPrinter/2")),
                 qPrintable(error));
        // Asked for the interface it has, it still answers.
        QVERIFY(ModuleInterface<SheetPrinterInterface>(SheetPrinterModule, nullptr));
        QVERIFY(!ModuleObject(RunChartModule, POOLWISE_SHEET_PRINTER_IID, &error));
        QVERIFY2(error.contains(QStringLiteral(POOLWISE_RUN_CHART_IID)), qPrintable(error));
    }

    void aRefusedModuleIsLookedForAgain() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("poolwise-print.so"));
        QString error;
        QVERIFY(!ModuleObjectAt(path, POOLWISE_SHEET_PRINTER_IID, &error));
        QVERIFY2(error.startsWith(path), qPrintable(error));

        // A damaged file: refused with the loader's reason.
        {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            QVERIFY(damaged.write("not a module") > 0);
        }
        error.clear();
        QVERIFY(!ModuleObjectAt(path, POOLWISE_SHEET_PRINTER_IID, &error));
        QVERIFY2(error.size() > path.size() + 2, qPrintable(error));

        // The module installed meanwhile is found on the next use.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(ModulePath(SheetPrinterModule), path));
        error.clear();
        QObject* module = ModuleObjectAt(path, POOLWISE_SHEET_PRINTER_IID, &error);
        QVERIFY2(qobject_cast<SheetPrinterInterface*>(module), qPrintable(error));
    }

    void eachOwnerKeepsItsOwnPrinter() {
        QWidget first;
        QWidget second;
        auto* printer = ModuleInterface<SheetPrinterInterface>(SheetPrinterModule, nullptr);
        QVERIFY(printer);
        QPrinter* kept = printer->printerOf(&first);
        QVERIFY(kept);
        QCOMPARE(printer->printerOf(&first), kept);
        QVERIFY(printer->printerOf(&second) != kept);
    }
};

QTEST_MAIN(ModuleTest)
#include "module_test.moc"
