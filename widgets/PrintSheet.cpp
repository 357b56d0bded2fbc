/*
 * Hands sheets and documents to the printing module and reports failure in a message box. The
 * module is requested on each call, so one that could not be loaded before gets another chance.
 */
#include "widgets/PrintSheet.h"

#include "widgets/MessageBoxes.h"
#include "widgets/Module.h"
#include "widgets/QtText.h"
#include "widgets/SheetPrinter.h"

#include <QDate>
#include <QLocale>

namespace poolwise {

void PrintSheet(QWidget* owner, const PrintedSheet& sheet) {
    QString failure;
    auto* printer = ModuleInterface<SheetPrinterInterface>(SheetPrinterModule, &failure);
    // One failure text serves both steps: a module that cannot be had leaves its reason there, and
    // otherwise the printer receives the same string.
    if (printer && printer->printSheet(owner, sheet, &failure)) {
        return;
    }
    ShowMessageBox(owner, {.title = toUtf8(sheet.title),
                           .text = "The sheet could not be printed.",
                           .detail = toUtf8(failure)});
}

void PrintDocument(QWidget* owner, const PrintedDocument& document) {
    QString failure;
    auto* printer = ModuleInterface<SheetPrinterInterface>(SheetPrinterModule, &failure);
    if (printer && printer->printDocument(owner, document, &failure)) {
        return;
    }
    ShowMessageBox(owner, {.title = toUtf8(document.title),
                           .text = "The document could not be printed.",
                           .detail = toUtf8(failure)});
}

QString PrintedDate() {
    // Uses the application's default locale, with the date taken at the call.
    return QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
}

} // namespace poolwise
