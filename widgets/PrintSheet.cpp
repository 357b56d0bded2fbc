#include "widgets/PrintSheet.h"

#include "widgets/MessageBoxes.h"
#include "widgets/Module.h"
#include "widgets/QtText.h"
#include "widgets/SheetPrinter.h"

#include <QDate>
#include <QLocale>

namespace poolwise {

QPrinter* PrinterOf(QWidget* owner) {
    auto* printerOf = ModuleFunction<decltype(poolwise_printer_of)>(SheetPrinterModule,
                                                                    "poolwise_printer_of", nullptr);
    return printerOf ? printerOf(owner) : nullptr;
}

void PrintSheet(QWidget* owner, const PrintedSheet& sheet) {
    QString failure;
    auto* print = ModuleFunction<decltype(poolwise_print_sheet)>(SheetPrinterModule,
                                                                 "poolwise_print_sheet", &failure);
    if (print && print(owner, sheet, &failure)) {
        return;
    }
    ShowMessageBox(owner, {.title = toUtf8(sheet.title),
                           .text = "The sheet could not be printed.",
                           .detail = toUtf8(failure)});
}

QString PrintedDate() {
    return QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
}

} // namespace poolwise
