// Modules load by name from the program's module folder; a missing module
// or function is a null function and a reason, never a crash.

#include "simulation/RunChartWindow.h"
#include "widgets/Module.h"
#include "widgets/SheetPrinter.h"

#include <QApplication>
#include <QtTest>

using namespace poolwise;

class ModuleTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramsModulesLoad() {
        QString error;
        QVERIFY2(ModuleFunction<decltype(poolwise_print_sheet)>(SheetPrinterModule,
                                                                "poolwise_print_sheet", &error),
                 qPrintable(error));
        QVERIFY2(ModuleFunction<decltype(poolwise_printer_of)>(SheetPrinterModule,
                                                               "poolwise_printer_of", &error),
                 qPrintable(error));
        QVERIFY2(ModuleFunction<decltype(poolwise_show_run_chart)>(
                     RunChartModule, "poolwise_show_run_chart", &error),
                 qPrintable(error));
    }

    void aMissingModuleOrFunctionIsNullWithItsReason() {
        QString error;
        QVERIFY(!ModuleFunction<void()>("poolwise-nothing", "poolwise_nothing", &error));
        QVERIFY2(error.contains(QStringLiteral("poolwise-nothing.so")), qPrintable(error));
        error.clear();
        QVERIFY(!ModuleFunction<void()>(SheetPrinterModule, "poolwise_nothing", &error));
        QVERIFY2(error.contains(QStringLiteral("poolwise_nothing")), qPrintable(error));
        // Asked again, the module that loaded still answers.
        QVERIFY(ModuleFunction<decltype(poolwise_print_sheet)>(SheetPrinterModule,
                                                               "poolwise_print_sheet", nullptr));
    }

    void eachOwnerKeepsItsOwnPrinter() {
        QWidget first;
        QWidget second;
        auto* printerOf = ModuleFunction<decltype(poolwise_printer_of)>(
            SheetPrinterModule, "poolwise_printer_of", nullptr);
        QVERIFY(printerOf);
        QPrinter* kept = printerOf(&first);
        QVERIFY(kept);
        QCOMPARE(printerOf(&first), kept);
        QVERIFY(printerOf(&second) != kept);
    }
};

QTEST_MAIN(ModuleTest)
#include "module_test.moc"
